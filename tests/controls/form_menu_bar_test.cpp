// A window that carries a menu bar: its controls keep their layout positions in the content
// area below the bar, hidden controls stay hidden, the window grows by the bar's height, and
// resizing the content still moves the controls locked to the bottom edge.

#include "controls/layout_builder.h"
#include "platform/ui/controls.h"

#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

const char* kWindow = R"(window Width=300 Height=200 Title="Probe" Resizeable=False
Oben Label Left=10 Top=0 Width=80 Height=20 Value="oben"
Versteckt Label Left=10 Top=30 Width=80 Height=20 Value="weg" Visible=False
Unten PushButton Left=200 Top=170 Width=80 Height=20 Caption="OK" LockTop=False LockBottom=True
)";

TEST(FormMenuBar, ControlsKeepTheirPositionsBelowTheBar)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kWindow), QStringLiteral("probe.txt")));
    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("Datei"));
    form.setMenuBar(bar);
    const int barHeight = bar->sizeHint().height();
    ASSERT_GT(barHeight, 0);

    EXPECT_EQ(form.menuBar(), bar);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 300, barHeight));
    EXPECT_EQ(form.size(), QSize(300, 200 + barHeight));
    EXPECT_EQ(form.contentSize(), QSize(300, 200));
    QWidget* content = form.contentArea();
    ASSERT_NE(content, &form);
    EXPECT_EQ(content->geometry(), QRect(0, barHeight, 300, 200));

    Label& oben = form.control<Label>(QStringLiteral("Oben"));
    EXPECT_EQ(oben.parentWidget(), content);
    EXPECT_EQ(oben.geometry(), QRect(10, 0, 80, 20));
    EXPECT_FALSE(oben.isHidden());
    EXPECT_TRUE(form.control<Label>(QStringLiteral("Versteckt")).isHidden());

    form.setContentSize(300, 250);
    EXPECT_EQ(form.size(), QSize(300, 250 + barHeight));
    EXPECT_EQ(form.control<PushButton>(QStringLiteral("Unten")).geometry(), QRect(200, 220, 80, 20));
    EXPECT_EQ(oben.geometry(), QRect(10, 0, 80, 20));
    EXPECT_EQ(content->geometry(), QRect(0, barHeight, 300, 250));
}

TEST(FormMenuBar, AWindowWithoutBarIsItsOwnContentArea)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kWindow), QStringLiteral("probe.txt")));
    EXPECT_EQ(form.contentArea(), &form);
    EXPECT_EQ(form.contentSize(), form.size());
    EXPECT_EQ(form.menuBar(), nullptr);
}

} // namespace
