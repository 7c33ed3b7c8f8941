// A resizable window's menu bar above its controls: anchoring works on the area below the bar,
// and a window made fixed-size keeps that area's size under the bar.

#include "controls/layout_builder.h"
#include "platform/ui/controls.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

const char* kLayout = R"(window Width=300 Height=200 Title="Mit Menü" Resizeable=True
Oben Label Left=10 Top=5 Width=80 Height=20 Value="oben"
Liste ListBox Left=10 Top=30 Width=100 Height=150 LockBottom=True
Knopf PushButton Left=250 Top=170 Width=40 Height=20 LockLeft=False LockTop=False LockRight=True LockBottom=True Caption="OK"
)";

QMenuBar* leiste(QWidget* fenster)
{
    auto* bar = new QMenuBar(fenster);
    bar->setNativeMenuBar(false);
    bar->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Ende"));
    return bar;
}

} // namespace

TEST(FormMenuBar, AnchoringWorksOnTheAreaBelowTheBar)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kLayout), QStringLiteral("probe")));
    EXPECT_EQ(form.menuBarHeight(), 0);
    QMenuBar* bar = leiste(&form);
    form.setMenuBar(bar);
    const int h = form.menuBarHeight();
    ASSERT_GT(h, 0);
    EXPECT_EQ(form.menuBar(), bar);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, h));
    EXPECT_EQ(form.size(), QSize(300, 200 + h));
    EXPECT_EQ(form.control<Label>(QStringLiteral("Oben")).geometry(), QRect(10, 5, 80, 20));
    EXPECT_EQ(form.control<ListBox>(QStringLiteral("Liste")).geometry(), QRect(10, 30, 100, 150));
    EXPECT_EQ(form.control<PushButton>(QStringLiteral("Knopf")).geometry(), QRect(250, 170, 40, 20));

    // A content size is the area below the bar; anchored controls follow it.
    form.setContentSize(400, 250);
    EXPECT_EQ(form.size(), QSize(400, 250 + h));
    EXPECT_EQ(bar->width(), 400);
    EXPECT_EQ(form.control<ListBox>(QStringLiteral("Liste")).geometry(), QRect(10, 30, 100, 200));
    EXPECT_EQ(form.control<PushButton>(QStringLiteral("Knopf")).geometry(), QRect(350, 220, 40, 20));
    EXPECT_EQ(form.control<Label>(QStringLiteral("Oben")).geometry(), QRect(10, 5, 80, 20));

    // A fixed-size window keeps the area's size under the bar.
    form.applyProperty(QStringLiteral("Resizeable"), PropertyValue(false));
    EXPECT_EQ(form.minimumSize(), QSize(400, 250 + h));
    EXPECT_EQ(form.maximumSize(), QSize(400, 250 + h));
}
