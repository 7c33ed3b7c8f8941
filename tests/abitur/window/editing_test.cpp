// Editing the grade grid and the examination fields: arrow keys, selection marks, level
// markers, and the lamps and the semester choice that follow the changes.

#include "ahr_fixture.h"

#include "platform/ui/key_state.h"
#include "support/click_orders.h"
#include "support/window_state.h"

namespace {

using Editing = AHRTest;

QString fokus()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

struct Pfeil {
    const char* von; // objectName of the field
    Qt::Key taste;
    const char* nach;
};

class EditingArrows : public AHRTest, public ::testing::WithParamInterface<Pfeil> {};

TEST_P(EditingArrows, MoveTheFocus)
{
    listeMit(10);
    AHRDaten& w = oeffnen();
    auto* von = w.findChild<QWidget*>(QString::fromUtf8(GetParam().von));
    ASSERT_NE(von, nullptr);
    von->setFocus();
    ASSERT_EQ(fokus(), QString::fromUtf8(GetParam().von));
    QTest::keyClick(von, GetParam().taste);
    EXPECT_EQ(fokus(), QString::fromUtf8(GetParam().nach));
}

INSTANTIATE_TEST_SUITE_P(Raster, EditingArrows,
                         ::testing::Values(Pfeil{"N1_3", Qt::Key_Left, "N1_2"}, Pfeil{"N1_0", Qt::Key_Left, "N1_0"},
                                           Pfeil{"N3_5", Qt::Key_Left, "N2_5"}, Pfeil{"N2_1", Qt::Key_Right, "N3_1"},
                                           Pfeil{"N4_4", Qt::Key_Right, "N1_5"}, Pfeil{"N4_9", Qt::Key_Right, "N1_0"},
                                           Pfeil{"N3_4", Qt::Key_Down, "N3_5"}, Pfeil{"N2_9", Qt::Key_Down, "N2_0"},
                                           Pfeil{"N4_6", Qt::Key_Up, "N4_5"}, Pfeil{"N1_0", Qt::Key_Up, "N1_0"},
                                           // The examination columns: up and down only; the written one wraps after its
                                           // third row, the practical parts lead into the oral column.
                                           Pfeil{"Ps_2", Qt::Key_Down, "Ps_0"}, Pfeil{"Ps_0", Qt::Key_Down, "Ps_1"},
                                           Pfeil{"Ps_0", Qt::Key_Up, "Ps_0"}, Pfeil{"Pm_3", Qt::Key_Down, "Pm_0"},
                                           Pfeil{"Pm_2", Qt::Key_Up, "Pm_1"}, Pfeil{"Pm_1", Qt::Key_Left, "Pm_1"},
                                           Pfeil{"prkt1_1", Qt::Key_Down, "Pm_2"},
                                           Pfeil{"prkt2_3", Qt::Key_Down, "Pm_0"}, Pfeil{"prkt1_2", Qt::Key_Up, "Pm_1"},
                                           Pfeil{"prkt2_0", Qt::Key_Right, "prkt2_0"}));

// Entering a grade, hours or examination field by an arrow key, Tab or a click selects what it
// holds, so that what is typed replaces it; a click still steps a grade field's mark.
TEST_F(Editing, EnteringAFieldSelectsItsTextSoTypingReplacesIt)
{
    listeMit(10);
    AHRDaten& w = oeffnen();
    w.BLLPunkte().setText(QStringLiteral("12"));
    w.prkt1(1).show();
    struct Fall {
        TextField* von; // nullptr: entered by a click
        Qt::Key taste;
        TextField* feld;
        const char* alt;
        const char* neu;
    };
    const Fall faelle[] = {
        {&w.N1(3), Qt::Key_Right, &w.N2(3), "11", "10"},
        {&w.N2(3), Qt::Key_Down, &w.N2(4), "1", "12"},
        {&w.N4(4), Qt::Key_Right, &w.N1(5), "1", "3"},
        {&w.N3(6), Qt::Key_Up, &w.N3(5), "7", "0"},
        {&w.Ps(0), Qt::Key_Down, &w.Ps(1), "11", "10"},
        {&w.prkt1(1), Qt::Key_Down, &w.Pm(2), "--", "9"},
        {&w.Pm(1), Qt::Key_Tab, nullptr, "", ""},
        {nullptr, Qt::Key_unknown, &w.N3(6), "11", "10"},
        {nullptr, Qt::Key_unknown, &w.wost(2), "4", "2"},
        {nullptr, Qt::Key_unknown, &w.Pm(0), "--", "5"},
        {nullptr, Qt::Key_unknown, &w.BLLPunkte(), "12", "9"},
    };
    for (const Fall& f : faelle) {
        TextField* feld = f.feld;
        if (f.taste == Qt::Key_Tab) {
            // Tab: whichever field comes next takes what is typed instead of its text.
            f.von->setFocus();
            QTest::keyClick(f.von, Qt::Key_Tab);
            feld = qobject_cast<TextField*>(QApplication::focusWidget());
            ASSERT_NE(feld, nullptr);
            feld->setText(QStringLiteral("11"));
            feld->clearFocus();
            f.von->setFocus();
            QTest::keyClick(f.von, Qt::Key_Tab);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
            EXPECT_EQ(feld->text(), QStringLiteral("10")) << feld->objectName().toStdString();
            continue;
        }
        SCOPED_TRACE(feld->objectName().toStdString());
        feld->setText(QString::fromLatin1(f.alt));
        const ColorValue marke = hinten(*feld);
        if (f.von) {
            f.von->setFocus();
            QTest::keyClick(f.von, f.taste);
        } else {
            w.SchName().setFocus();
            klick(*feld);
        }
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QTest::keyClicks(feld, QString::fromLatin1(f.neu));
        EXPECT_EQ(feld->text(), QString::fromLatin1(f.neu));
        // The arrow keys leave the mark; a click on a grade field steps it.
        const bool note = feld->objectName().startsWith(QLatin1Char('N'));
        EXPECT_EQ(hinten(*feld), f.von || !note ? marke : kGrau);
    }
}

// A further click into a field that has the focus selects its text too, however the click comes:
// "9" typed then replaces "10" instead of being refused by the two-digit limit, and each press
// still steps a grade field's mark.
TEST_F(Editing, EveryFurtherClickIntoAFocusedFieldSelectsIt)
{
    listeMit(10);
    AHRDaten& w = oeffnen();
    w.prkt1(1).show();
    w.prkt2(1).show();
    TextField* const felder[] = {&w.N1(3), &w.N4(6),    &w.wost(2),  &w.Ps(1),
                                 &w.Pm(0), &w.prkt1(1), &w.prkt2(1), &w.BLLPunkte()};
    for (TextField* feld : felder) {
        for (FurtherClick wie : {FurtherClick::ToTheField, FurtherClick::ThroughTheWindow, FurtherClick::DoubleClick,
                                 FurtherClick::Trembling}) {
            SCOPED_TRACE(feld->objectName().toStdString() + ", " + name(wie));
            feld->setText(QStringLiteral("10"));
            feld->setBackgroundColor(toQColor(kWeiss));
            w.SchName().setFocus();
            klick(*feld);
            ASSERT_EQ(QApplication::focusWidget(), feld);
            clickAgain(*feld, wie);
            QTest::keyClicks(feld, QStringLiteral("9"));
            EXPECT_EQ(feld->text(), QStringLiteral("9"));
            if (feld->objectName().startsWith(QLatin1Char('N'))) {
                static const ColorValue nachKlicks[] = {kWeiss, kGrau, kRose};
                EXPECT_EQ(hinten(*feld), nachKlicks[(1 + presses(wie)) % 3]);
            }
        }
    }
}

// A click into a field of a window that is not active selects the field's text as well, however
// it comes: right after a message, a question or the message window closed, or with another
// window in front; the window activated before the press, after it or not at all. "12" typed then
// replaces "10" instead of being refused by the two-digit limit.
TEST_F(Editing, AClickIntoAFieldOfAnInactiveWindowSelectsIt)
{
    listeMit(10);
    AHRDaten& w = oeffnen();
    const std::pair<TextField*, const char*> felder[] = {
        {&w.N2(zeile(QStringLiteral("Eng"))), "10"},
        {&w.N1(zeile(QStringLiteral("Deu"))), "9"},
        {&w.wost(2), "5"},
        {&w.Pm(0), "10"},
        {&w.BLLPunkte(), "15"},
        {&w.Ps(1), "1"},
        {&w.N4(6), "11"},
    };
    const std::vector<ClickOrder> orders = clickOrders();
    for (std::size_t i = 0; i < orders.size(); ++i) {
        TextField& feld = *felder[i % std::size(felder)].first;
        TextField& anderes = *felder[(i + 1) % std::size(felder)].first;
        SCOPED_TRACE(feld.objectName().toStdString() + ": " + orders[i].name());
        feld.setText(QString::fromLatin1(felder[i % std::size(felder)].second));
        clickInactive(w, feld, anderes, orders[i]);
        tippe(feld, QStringLiteral("12"));
        EXPECT_EQ(feld.text(), QStringLiteral("12"));
    }

    // The window given back without a click keeps the caret where the user left it.
    TextField& feld = w.N3(4);
    QApplication::setActiveWindow(&w);
    feld.setFocus();
    feld.setText(QStringLiteral("1"));
    feld.deselect();
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    ASSERT_EQ(QApplication::focusWidget(), &feld);
    tippe(feld, QStringLiteral("2"));
    EXPECT_EQ(feld.text(), QStringLiteral("12"));
    // A click a while later into the field that has the focus selects it as well (QTest dates
    // each click a double-click interval after the last one, so no clock needs to pass).
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&w);
    QTest::mouseClick(&feld, Qt::LeftButton, Qt::NoModifier, QPoint(feld.width() - 2, feld.height() / 2));
    tippe(feld, QStringLiteral("9"));
    EXPECT_EQ(feld.text(), QStringLiteral("9"));
}

TEST_F(Editing, HeldArrowKeysMoveFromTheSameFieldAndTheKeyStillReachesIt)
{
    listeMit(10);
    AHRDaten& w = oeffnen();
    // Left and down held while a digit is typed in semester 2 of row 5: the moves go one after
    // the other from that field, the last stands; the digit goes into the field as usual.
    FixedKeyState keys;
    keys.held = {kKeyCodeLeft, kKeyCodeDown};
    {
        ScopedKeyState scoped(keys);
        w.N2(5).setFocus();
        QTest::keyClick(&w.N2(5), Qt::Key_7);
    }
    EXPECT_EQ(fokus(), QStringLiteral("N2_6"));
    EXPECT_EQ(w.N2(5).text(), QStringLiteral("7"));
}

TEST_F(Editing, WithASingleSubjectDownStaysInTheRow)
{
    listeMit(1);
    AHRDaten& w = oeffnen();
    w.N3(0).setFocus();
    QTest::keyClick(&w.N3(0), Qt::Key_Down);
    EXPECT_EQ(fokus(), QStringLiteral("N3_0"));
}

struct Semester {
    int feld; // semester of the grade field
    const char* text;
    int vorher; // Seme's row before
    int nachher;
};

class EditingSemester : public AHRTest, public ::testing::WithParamInterface<Semester> {};

TEST_P(EditingSemester, AnEntryMovesTheSemesterChoiceUp)
{
    AHRDaten& w = oeffnen();
    w.Seme().setListIndex(GetParam().vorher);
    tippe(w.N(4, GetParam().feld), QString::fromUtf8(GetParam().text));
    EXPECT_EQ(w.Seme().listIndex(), GetParam().nachher);
}

INSTANTIATE_TEST_SUITE_P(Eintraege, EditingSemester,
                         ::testing::Values(Semester{1, "0", 0, 1}, Semester{2, "0", 0, 0}, Semester{2, "7", 4, 4},
                                           Semester{3, "7", 1, 3}, Semester{4, "12", 3, 4}, Semester{1, "9", 2, 2}));

TEST_F(Editing, AnEmptiedGradeTurnsTheLampRedAndLeavesTheSemesterChoice)
{
    AHRDaten& w = oeffnen();
    tippe(w.N3(2), QStringLiteral("8"));
    ASSERT_EQ(w.Seme().listIndex(), 3);
    AHRDaten::setLampe(w.Canvas22(), LampeGruen);
    leere(w.N3(2));
    EXPECT_EQ(w.N3(2).text(), QString());
    EXPECT_EQ(w.Seme().listIndex(), 3);
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
}

TEST_F(Editing, ClicksStepTheSelectionMarkAndTheLevelMarker)
{
    AHRDaten& w = oeffnen();
    TextField& field = w.N2(3); // empty: marked like a filled one
    std::vector<ColorValue> marks;
    for (int i = 0; i < 3; ++i) {
        klick(field);
        marks.push_back(hinten(field));
    }
    EXPECT_EQ(marks, (std::vector<ColorValue>{kGrau, kRose, kWeiss}));
    // A colour that is no mark becomes white.
    field.setBackgroundColor(QColor(0xA8, 0xA8, 0xA9));
    klick(field);
    EXPECT_EQ(hinten(field), kWeiss);

    Canvas& marker = w.Niv(12); // registered as "niv"
    // Without a ball the marker stays as it is.
    marker.setBackdrop(nullptr);
    klick(marker);
    EXPECT_EQ(marker.backdrop(), nullptr);
    marker.setBackdrop(pictures::Kugelweiss1());
    klick(marker);
    EXPECT_TRUE(blau(marker));
    klick(marker);
    EXPECT_EQ(marker.backdrop(), pictures::Kugelweiss1());
}

} // namespace

// A click where no field takes the focus (the place of the result field of the special learning
// achievement while it is hidden, its label "Ergebn.") leaves no field focused: the keys typed
// next change nothing, not the name typed before.
TEST_F(Editing, AClickWhereNoFieldTakesTheFocusSendsTheKeysNowhere)
{
    listeMit(10);
    AHRDaten& w = oeffnen();
    ASSERT_TRUE(w.BLLPunkte1().isHidden());
    for (QWidget* ziel : {static_cast<QWidget*>(&w.BLLPunkte1()), static_cast<QWidget*>(&w.at(10))}) {
        klick(w.SchName());
        tippe(w.SchName(), QStringLiteral("Lena"));
        const QStringList vorher = windowState(w);
        // Through the window, as the pointer reaches it: the press goes to what lies there.
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, Qt::NoModifier, ziel->mapTo(&w, ziel->rect().center()));
        for (const char c : {'9', '9', '9', '9'})
            QTest::keyClick(w.windowHandle(), c);
        EXPECT_EQ(fokus(), QString()) << ziel->objectName().toStdString();
        EXPECT_EQ(windowState(w), vorher) << ziel->objectName().toStdString();
        w.SchName().setText(QString());
    }
}
