// A window that carries a menu bar: its controls keep their layout positions in the content
// area below the bar, hidden controls stay hidden, the window grows by the bar's height,
// anchoring works on the area below the bar, and a fixed-size window keeps that area's size.

#include "controls/layout_builder.h"
#include "platform/ui/controls.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// Builds forms from layout text, puts a QMenuBar on them after the build, and compares the
// geometry of window, bar, content area and controls. Outer heights are expected as content height
// plus the measured bar height, while control positions stay relative to the content area and so
// contain no bar height. In this layout Unten ends 10 pixels above the bottom (200 - 170 - 20),
// the distance the later resize must preserve.
const char* kWindow = R"(window Width=300 Height=200 Title="Probe" Resizeable=False
Oben Label Left=10 Top=0 Width=80 Height=20 Value="oben"
Versteckt Label Left=10 Top=30 Width=80 Height=20 Value="weg" Visible=False
Unten PushButton Left=200 Top=170 Width=80 Height=20 Caption="OK" LockTop=False LockBottom=True
)";

// Liste keeps its top lock and adds a bottom lock, so it stretches. Knopf gives up left and top
// for right and bottom, so it moves at a constant size.
const char* kResizable = R"(window Width=300 Height=200 Title="Mit Menü" Resizeable=True
Oben Label Left=10 Top=5 Width=80 Height=20 Value="oben"
Liste ListBox Left=10 Top=30 Width=100 Height=150 LockBottom=True
Knopf PushButton Left=250 Top=170 Width=40 Height=20 LockLeft=False LockTop=False LockRight=True LockBottom=True Caption="OK"
)";

QMenuBar* leiste(QWidget* fenster)
{
    auto* bar = new QMenuBar(fenster);
    // A native menu bar would leave the window on platforms that have a global one, and then take
    // up no height inside it.
    bar->setNativeMenuBar(false);
    bar->addMenu(QStringLiteral("Datei"))->addAction(QStringLiteral("Ende"));
    return bar;
}

TEST(FormMenuBar, ControlsKeepTheirPositionsBelowTheBar)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kWindow), QStringLiteral("probe.txt")));
    auto* bar = new QMenuBar;
    bar->addMenu(QStringLiteral("Datei"));
    form.setMenuBar(bar);
    // The height depends on style and font, so it is measured instead of written as a number.
    const int barHeight = bar->sizeHint().height();
    // With a height of 0 the checks below would pass even if the bar took no space.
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
    // Qt hides a widget when its parent changes, so Oben must be shown again and Versteckt must
    // not be. The form itself is not shown here, which is why isHidden() is asked and not
    // isVisible().
    EXPECT_FALSE(oben.isHidden());
    EXPECT_TRUE(form.control<Label>(QStringLiteral("Versteckt")).isHidden());

    form.setContentSize(300, 250);
    EXPECT_EQ(form.size(), QSize(300, 250 + barHeight));
    // The gap of 10 below Unten is kept: 250 - 20 - 10 = 220.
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

TEST(FormMenuBar, AnchoringWorksOnTheAreaBelowTheBar)
{
    Form form;
    LayoutBuilder::build(form, layout::parse(QString::fromUtf8(kResizable), QStringLiteral("probe")));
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
    // Liste keeps its top at 30 and its bottom gap of 20 (200 - 30 - 150), so its height becomes
    // 250 - 30 - 20 = 200.
    EXPECT_EQ(form.control<ListBox>(QStringLiteral("Liste")).geometry(), QRect(10, 30, 100, 200));
    // Both gaps of Knopf are 10, which gives 400 - 40 - 10 = 350 and 250 - 20 - 10 = 220.
    EXPECT_EQ(form.control<PushButton>(QStringLiteral("Knopf")).geometry(), QRect(350, 220, 40, 20));
    EXPECT_EQ(form.control<Label>(QStringLiteral("Oben")).geometry(), QRect(10, 5, 80, 20));

    // A fixed-size window keeps the area's size under the bar.
    form.applyProperty(QStringLiteral("Resizeable"), PropertyValue(false));
    // The limits freeze the current size of 400 by 250, not the 300 by 200 of the layout, and
    // include the bar because they apply to the outer window.
    EXPECT_EQ(form.minimumSize(), QSize(400, 250 + h));
    EXPECT_EQ(form.maximumSize(), QSize(400, 250 + h));
}

} // namespace
