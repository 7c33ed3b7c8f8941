// Course marks and the semester pair, clicked on the window's real controls.

#include "fhr_window_fixture.h"

#include "support/click_orders.h"

namespace fhrwin {
namespace {

using Marks = FhrWindowTest;

TEST_F(Marks, AClickOnAGradeButtonMovesItsMarkOn)
{
    // Every column, in both blocks: white, grey, rose, white again.
    setzeJahrgang(30);
    FHRDaten& full = open();
    for (ControlArray<BevelButton>* column : {&full.NS1, &full.NS2, &full.NS3, &full.NS4}) {
        for (int r : {0, 18, 19, 29}) {
            BevelButton& b = (*column)(r);
            SCOPED_TRACE(b.objectName().toStdString());
            QStringList seen;
            for (int i = 0; i < 3; ++i) {
                click(b);
                seen << markOf(b);
            }
            EXPECT_EQ(seen, (QStringList{"grau", "rose", "weiss"}));
            EXPECT_TRUE(b.caption().isEmpty()); // a button without points takes marks like any other
        }
    }
    // No picture counts as white; any other picture starts again at white.
    full.NS2(3).setIcon(nullptr);
    click(full.NS2(3));
    EXPECT_EQ(markOf(full.NS2(3)), QStringLiteral("grau"));
    full.NS2(3).setIcon(pictures::Kugelblau1());
    click(full.NS2(3));
    EXPECT_EQ(markOf(full.NS2(3)), QStringLiteral("weiss"));
    // A right click is no press of the button.
    click(full.NS2(3), Qt::RightButton);
    EXPECT_EQ(markOf(full.NS2(3)), QStringLiteral("weiss"));
    // A click changes nothing else.
    EXPECT_TRUE(full.Kurse1().text().isEmpty());
    EXPECT_EQ(full.sem1, 0);
}

TEST_F(Marks, AClickOnAFirstPassFieldMovesItsColourOnAndFocusesIt)
{
    FHRDaten& w = open();
    clickBox(w.wiederholung());
    TextField& f = w.SW2(4);
    ASSERT_TRUE(shown(f));
    QStringList seen;
    for (int i = 0; i < 3; ++i) {
        click(f);
        seen << rgb(f);
    }
    EXPECT_EQ(seen, (QStringList{"a8a8a8", "ffcbcb", "ffffff"}));
    EXPECT_TRUE(f.hasFocus());
    f.setBackgroundColor(QColor(0xFF, 0xCB, 0xCA));
    click(f);
    EXPECT_EQ(rgb(f), QStringLiteral("ffffff"));

    // The field drops no key: a letter and the keys beyond two stay, to be refused as no grade.
    f.clear();
    QTest::keyClicks(&f, QStringLiteral("1a-23"));
    EXPECT_EQ(f.text(), QStringLiteral("1a-23"));
}

// A click into a first-pass field of the window when it is not active selects its text however
// the click comes (see click_orders.h): the digits typed replace it.
TEST_F(Marks, AClickIntoAFirstPassFieldOfAnInactiveWindowSelectsIt)
{
    FHRDaten& w = open();
    clickBox(w.wiederholung());
    TextField* const fields[] = {&w.SW1(0), &w.SW2(4), &w.SW1(3), &w.SW2(1)};
    for (TextField* f : fields)
        ASSERT_TRUE(shown(*f)) << f->objectName().toStdString();
    const std::vector<ClickOrder> orders = clickOrders();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        TextField& f = *fields[i % std::size(fields)];
        SCOPED_TRACE(f.objectName().toStdString() + ": " + orders[i].name());
        f.setText(i % 2 ? QStringLiteral("10") : QStringLiteral("5"));
        clickInactive(w, f, *fields[(i + 1) % std::size(fields)], orders[i]);
        QTest::keyClicks(&f, QStringLiteral("12"));
        EXPECT_EQ(f.text(), QStringLiteral("12"));
    }
}

// A further click into a first-pass field that has the focus selects its text as well, however it
// comes (see click_orders.h): "9" replaces "10", and each press moves the mark on.
TEST_F(Marks, EveryFurtherClickIntoAFocusedFirstPassFieldSelectsIt)
{
    FHRDaten& w = open();
    clickBox(w.wiederholung());
    for (TextField* f : {&w.SW1(0), &w.SW2(4)}) {
        for (FurtherClick how : {FurtherClick::ToTheField, FurtherClick::ThroughTheWindow, FurtherClick::DoubleClick,
                                 FurtherClick::Trembling}) {
            SCOPED_TRACE(f->objectName().toStdString() + ", " + name(how));
            f->setText(QStringLiteral("10"));
            f->setBackgroundColor(Qt::white);
            click(*f);
            ASSERT_TRUE(f->hasFocus());
            clickAgain(*f, how);
            QTest::keyClicks(f, QStringLiteral("9"));
            EXPECT_EQ(f->text(), QStringLiteral("9"));
            static const char* const marks[] = {"ffffff", "a8a8a8", "ffcbcb"};
            EXPECT_EQ(rgb(*f), QString::fromLatin1(marks[(1 + presses(how)) % 3]));
        }
    }
}

struct PairCase {
    std::vector<int> clicked;
    const char* ticked;
    Integer sem1;
};

TEST_F(Marks, AClickOnASemesterBoxTicksItsPair)
{
    const PairCase cases[] = {
        {{0}, "01", 1}, {{1}, "12", 2},    {{2}, "23", 3},    {{3}, "23", 3},    {{4}, "45", 5},
        {{5}, "45", 5}, {{3, 4}, "45", 5}, {{0, 0}, "01", 1}, {{1, 0}, "01", 1}, {{4, 1, 3}, "23", 3},
    };
    for (const PairCase& c : cases) {
        FHRDaten& w = open();
        for (int b : c.clicked)
            clickBox(w.FHRSem(b));
        EXPECT_EQ(ticked(w), QString::fromLatin1(c.ticked)) << c.clicked.back();
        EXPECT_EQ(w.sem1, c.sem1);
        closeWindows();
    }
    // Boxes 4 and 5 work whether or not the first pass is shown, and a click moves no mark.
    FHRDaten& w = open();
    w.NS1(0).setIcon(pictures::rose());
    clickBox(w.FHRSem(5));
    EXPECT_EQ(ticked(w), QStringLiteral("45"));
    EXPECT_EQ(markOf(w.NS1(0)), QStringLiteral("rose"));
    // Clearing and loading leave the pair.
    w.ClearNoten();
    EXPECT_EQ(ticked(w), QStringLiteral("45"));
    EXPECT_EQ(w.sem1, 5);
}

} // namespace
} // namespace fhrwin
