// The catalogue window: how it is built, how it opens and fills itself, and the subject editing,
// driven through its widgets on a real catalogue file.

#include "fenster_fixture.h"
#include "shell/year_group.h"
#include "support/event_loop.h"
#include "support/key_answers.h"

#include <QHeaderView>
#include <QImage>
#include <QPainter>

using FaecherFenster = FensterTest;

namespace {

// Position and size in the window's content area (below the menu bar).
QRect lage(const Faecher&, Control& c)
{
    return c.widget()->geometry();
}

// Tries in turn the four control classes whose text the layout test compares; a list, rectangle,
// canvas, pop-up or picture button falls through to a null QString. The caller skips rows without
// an expected text, so that null is not compared there.
QString beschriftung(Control& c)
{
    if (auto* l = dynamic_cast<Label*>(&c))
        return l->text();
    if (auto* t = dynamic_cast<TextField*>(&c))
        return t->text();
    if (auto* a = dynamic_cast<TextArea*>(&c))
        return a->text();
    if (auto* b = dynamic_cast<BevelButton*>(&c))
        return b->caption();
    return {};
}

} // namespace

// Walks f.controls() and the table side by side, so the order of the controls is checked as
// strictly as their names, rectangles and texts. Inserting or moving a control in the window means
// moving its row here as well.
TEST_F(FaecherFenster, EveryControlStandsWhereTheLayoutPutsIt)
{
    Faecher& f = oeffneFaecher();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Fächerdatei / Jahrgangsfächer"));
    // The 500 pixels are the content height alone; the menu bar's height comes on top and is asked
    // of the window, because it can differ between styles and fonts.
    EXPECT_EQ(f.size(), QSize(786, 500 + f.menuBarHeight()));
    // Equal minimum and maximum sizes are what makes the window fixed in size; the missing
    // maximize button fits that.
    EXPECT_EQ(f.minimumSize(), f.maximumSize());
    EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
    ASSERT_NE(f.menuBar(), nullptr);
    EXPECT_GT(f.menuBarHeight(), 0);
    EXPECT_EQ(f.menuBar()->actions().first()->menu(), MenuBar1::instance().menu(QStringLiteral("FileMenu")));

    struct Soll {
        const char* name;
        int index;
        const char* klasse;
        QRect lage;
        // Null and empty mean different things here: {} leaves the text unchecked, as for
        // FaecherList, while "" demands that the control show nothing, as for Fachlist. Only a
        // null string is skipped in the loop below.
        QString text;
    };
    // Marks controls that stand alone under their name. The "St" labels share one name and are
    // told apart by their index, so their rows carry a number instead.
    const int S = kSingleControlIndex;
    const Soll soll[] = {
        {"FaecherList", S, "ListBox", {20, 13, 205, 449}, {}},
        {"St", 23, "Label", {256, 182, 252, 23}, "1. Fächerliste importieren !  2."},
        {"St", 24, "Label", {511, 182, 237, 23}, "Neuen Jahrgang einrichten !"},
        {"Rectangle1", S, "Rectangle", {238, 207, 534, 252}, {}},
        {"Canvas3", S, "Canvas", {727, 329, 25, 25}, {}},
        {"Fachlist", S, "TextArea", {245, 327, 475, 59}, ""},
        {"St",
         22,
         "Label",
         {246, 248, 516, 81},
         "Die Fächer sind nach Aufgabenfeldern geordnet. Bitte löschen Sie keines der oben ge-\nnannten Fächer, "
         "auch wenn es für Sie nicht zutreffen sollte. Fügen Sie fehlende Fächer an der richtigen Stelle ein. An "
         "Stelle von 'Spn' kann eine andere neu aufgenommene Fremd-\nsprache stehen. Musikpraktische Fächer müssen "
         "den Zusatz 'Musikpraxis' haben. Sport und Sporttheorie bitte gegebenenfalls zu einem Fach und einer Note "
         "zusammenfassen."},
        {"St",
         21,
         "Label",
         {245, 233, 517, 13},
         "Deu, Eng, ... Spn, ... Kun, Mus, ... PGW, Geo, Ges,... Rel, Phi,..., Mat, Bio, Che, Phy, ... , Spo, Sem"},
        {"StaticText3", S, "Label", {245, 211, 156, 17}, "Fächer des Jahrgangs"},
        {"St", 25, "Label", {514, 395, 210, 20}, "neuen Jahrgang bzw. Fächer speichern:"},
        {"Canvas2", S, "Canvas", {444, 391, 36, 36}, {}},
        {"St", 20, "Label", {348, 421, 93, 37}, "neuer Jahrgang\n(Bezeichnung)"},
        {"JgBezeichnung", S, "TextField", {354, 395, 83, 22}, ""},
        {"PopupJahrg", S, "PopupMenu", {249, 396, 92, 20}, {}},
        {"St", 26, "Label", {616, 431, 104, 20}, "Jahrgang löschen:"},
        {"Speichern", S, "AutoButton", {729, 392, 26, 26}, {}},
        {"Speichern1", S, "AutoButton", {731, 427, 26, 26}, {}},
        {"Rectangle2", S, "Rectangle", {238, 13, 534, 167}, {}},
        {"FachKuerzel", S, "TextField", {358, 101, 47, 22}, ""},
        {"St", 17, "Label", {245, 103, 100, 20}, "Fachkürzel"},
        {"FachAufgfeld", S, "TextArea", {358, 72, 22, 22}, ""},
        {"St", 18, "Label", {245, 73, 100, 20}, "Aufgabenfeld"},
        {"FachZusatz", S, "TextField", {358, 45, 184, 22}, ""},
        {"St", 16, "Label", {245, 46, 100, 20}, "Zusatz"},
        {"FachName", S, "TextField", {358, 21, 184, 22}, ""},
        {"St", 15, "Label", {245, 22, 100, 20}, "Fachname"},
        {"FachNummer", S, "Label", {550, 22, 61, 20}, "Fach ID"},
        {"ZuFach", S, "BevelButton", {677, 45, 60, 22}, " "},
        {"St", 29, "Label", {563, 47, 95, 20}, "ersetzt das Fach:"},
        {"PopAufgf", S, "PopupMenu", {392, 72, 345, 20}, {}},
        {"St", 27, "Label", {693, 103, 72, 32}, "Fach speichern"},
        {"St", 28, "Label", {425, 103, 51, 28}, "Fach löschen"},
        {"PopCode", S, "PopupMenu", {547, 141, 80, 22}, {}},
        {"StaticText2", S, "Label", {474, 145, 67, 17}, "Codierung:"},
        {"St", 19, "Label", {282, 142, 71, 20}, "Fächerliste"},
        {"Canvas1", S, "Canvas", {243, 135, 36, 36}, {}},
        {"BevelButton1", S, "BevelButton", {547, 105, 105, 22}, "neues Fach"},
        {"BevelButton2", S, "BevelButton", {358, 141, 107, 22}, "importieren"},
        {"BevelButton3", S, "BevelButton", {650, 141, 107, 22}, "exportieren"},
        {"FachSpeichern", S, "AutoButton", {670, 105, 26, 26}, {}},
        {"Fachloeschen", S, "AutoButton", {492, 105, 26, 26}, {}},
        {"Ausg", S, "AutoButton", {737, 471, 29, 22}, {}},
    };
    const std::vector<Control*> alle = f.controls();
    // Has to stop the test rather than just record a failure: the loop runs over the window's
    // controls and uses the same position in soll, so a surplus control would read past the end of
    // the table.
    ASSERT_EQ(alle.size(), std::size(soll));
    for (std::size_t i = 0; i < alle.size(); ++i) {
        const Soll& s = soll[i];
        Control& c = *alle[i];
        SCOPED_TRACE(std::string(s.name) + "(" + std::to_string(s.index) + ")");
        EXPECT_EQ(c.name(), QString::fromLatin1(s.name));
        EXPECT_EQ(c.Index(), s.index);
        EXPECT_EQ(c.className(), QString::fromLatin1(s.klasse));
        EXPECT_EQ(lage(f, c), s.lage);
        if (!s.text.isNull()) {
            EXPECT_EQ(beschriftung(c), s.text);
        }
        // The comparison works in both directions. An AutoButton must be locked to the right and
        // bottom edges and to no other, and a control of another class must not have exactly that
        // combination, though it may have different locks.
        const bool bild = c.className() == QStringLiteral("AutoButton");
        EXPECT_EQ(c.lockRight() && c.lockBottom() && !c.lockLeft() && !c.lockTop(), bild);
        // FachNummer is the one control expected to be disabled. Wrapping the name in std::string
        // makes this a comparison of characters; two const char pointers would be compared by
        // address.
        EXPECT_EQ(c.widget()->isEnabled(), s.name != std::string("FachNummer"));
    }
    EXPECT_EQ(f.St.indices(), (std::vector<int>{15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    // An index just below the lowest label must give a null pointer, not a neighbouring label or a
    // new one.
    EXPECT_EQ(f.St.find(14), nullptr);

    // Pictures, pop-ups, list settings.
    EXPECT_EQ(f.Canvas3().backdrop(), pictures::Infomini());
    EXPECT_EQ(f.Canvas1().backdrop(), pictures::Alertmini1());
    EXPECT_EQ(f.Canvas2().backdrop(), pictures::Alertmini1());
    EXPECT_EQ(f.Speichern().enabledIcon(), pictures::DataIn());
    EXPECT_EQ(f.FachSpeichern().enabledIcon(), pictures::DataIn());
    EXPECT_EQ(f.Speichern1().enabledIcon(), pictures::DataDel());
    EXPECT_EQ(f.Fachloeschen().enabledIcon(), pictures::DataDel());
    EXPECT_EQ(f.Ausg().enabledIcon(), pictures::Exit1());
    EXPECT_EQ(popupZeilen(f.PopCode()), (QStringList{"UTF-8", "WindowsLatin2", "ANSI"}));
    EXPECT_EQ(f.PopCode().text(), QStringLiteral("UTF-8"));
    // The blank first entry makes an entry's position equal to the task field number: "Sport"
    // stands at position 4, and a subject with task field "4" is a sport subject. Reordering the
    // entries would change what stored numbers mean.
    EXPECT_EQ(popupZeilen(f.PopAufgf()),
              (QStringList{"", "sprachlich-literarisch-künstlerisch", "gesellschaftswissenschaftlich",
                           "mathematisch-naturwissenschaftlich-technisch", "Sport", "Seminar"}));
    EXPECT_EQ(f.PopAufgf().listIndex(), 0);
    EXPECT_EQ(f.PopupJahrg().listCount(), 0);
    ListBox& list = f.FaecherList();
    EXPECT_EQ(list.columnCount(), 3);
    EXPECT_EQ((QStringList{list.heading(0), list.heading(1), list.heading(2)}),
              (QStringList{"Kürzel", "Fachname", "AF"}));
    EXPECT_EQ(list.columnWidth(0), 45);
    EXPECT_EQ(list.columnWidth(1), 120);
    EXPECT_EQ(list.selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_EQ(f.Fachlist().toolTip(), QStringLiteral("Kürzel aller Fächer, die im Jahrgang benotet werden."));
    // Tests only the Tab bit of the focus policy, so the button may still accept focus by a click.
    // The Tab order test relies on these buttons being passed over.
    EXPECT_FALSE(f.ZuFach().focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(f.BevelButton2().focusPolicy() & Qt::TabFocus);

    // The code takes three characters; the other inputs have no limit.
    tippe(f.FachKuerzel(), QStringLiteral("Pädx"));
    // Four characters are typed and the fourth is dropped. The umlaut counts as one character, so
    // the limit is on characters and not on UTF-8 bytes.
    EXPECT_EQ(f.FachKuerzel().text(), QStringLiteral("Päd"));
    const QString lang(300, u'x');
    tippe(f.FachName(), lang);
    EXPECT_EQ(f.FachName().text(), lang);
}

TEST_F(FaecherFenster, LabelsKeepTheirFontsColoursAndAlignment)
{
    Faecher& f = oeffneFaecher();
    struct Soll {
        Label* label;
        int pixel;
        bool fett;
        bool unterstrichen;
        // Red, green and blue without the alpha byte; the comparison below masks the label's
        // colour to match.
        QRgb farbe;
        Qt::Alignment ausrichtung;
    };
    const Qt::Alignment L = Qt::AlignLeft, C = Qt::AlignHCenter, R = Qt::AlignRight;
    const Soll soll[] = {
        {&f.St(15), 13, false, false, 0x0000FF, L},       {&f.St(16), 13, false, false, 0x0000FF, L},
        {&f.St(17), 13, false, false, 0x0000FF, L},       {&f.St(18), 13, false, false, 0x0000FF, L},
        {&f.St(19), 13, false, false, 0x008080, R},       {&f.St(20), 11, true, false, 0xFF0000, C},
        {&f.St(21), 11, false, false, 0x800000, L},       {&f.St(22), 10, true, false, 0x800000, L},
        {&f.St(23), 16, true, false, 0xFF0000, R},        {&f.St(24), 16, true, false, 0xFF0000, C},
        {&f.St(25), 11, false, false, 0x0000FF, L},       {&f.St(26), 11, false, false, 0xFF0000, R},
        {&f.St(27), 10, true, false, 0x008040, C},        {&f.St(28), 11, false, false, 0xFF0000, C},
        {&f.St(29), 11, false, false, 0x0000FF, C},       {&f.StaticText3(), 13, true, true, 0xFF0000, L},
        {&f.StaticText2(), 11, true, false, 0x008080, C}, {&f.FachNummer(), 13, false, false, 0x909090, L},
    };
    // The table holds pointers into the open window, so the window has to stay open until the loop
    // is done.
    for (const Soll& s : soll) {
        SCOPED_TRACE(s.label->name().toStdString() + " " + std::to_string(s.label->Index()));
        EXPECT_EQ(s.label->font().pixelSize(), s.pixel);
        EXPECT_EQ(s.label->font().bold(), s.fett);
        EXPECT_EQ(s.label->font().underline(), s.unterstrichen);
        // QColor::rgb() returns the alpha in the top byte: opaque blue comes back as 0xFF0000FF,
        // and the mask reduces it to the 0x0000FF of the table.
        EXPECT_EQ(s.label->textColor().rgb() & 0xFFFFFF, s.farbe);
        // Qt keeps horizontal and vertical alignment in one set of flags. The mask drops the
        // vertical part, which the table doesn't state.
        EXPECT_EQ(s.label->alignment() & Qt::AlignHorizontal_Mask, s.ausrichtung);
    }
    EXPECT_EQ(f.ZuFach().font().pixelSize(), 12);
    EXPECT_TRUE(f.St(22).wordWrap());
    EXPECT_FALSE(f.St(25).wordWrap());
    EXPECT_TRUE(f.St(23).autoFillBackground());
    EXPECT_TRUE(f.FachNummer().autoFillBackground());
    EXPECT_FALSE(f.St(15).autoFillBackground());
}

TEST_F(FaecherFenster, TabGoesThroughTheYearGroupInputsThenTheSubjectInputs)
{
    Faecher& f = oeffneFaecher();
    // Qt reports a focus widget only while a window of the application is active. Without this
    // wait the key presses below could have no widget to go to.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, kHangMs));
    f.FaecherList().setFocus();
    QStringList folge;
    // Ten presses are one full round: nine stops and then FaecherList again, where it started.
    // Fachlist and FachAufgfeld are text areas, so this also shows that Tab moves on from them
    // instead of being typed in; a swallowed Tab would repeat a name in the list.
    for (int i = 0; i < 10; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The focus widget is a plain QWidget to Qt, and the cast finds the Control side of the
        // same object. A widget that is no Control is noted as "?", so it appears in the failure
        // output instead of crashing the test.
        const auto* c = dynamic_cast<Control*>(QApplication::focusWidget());
        folge << (c ? c->name() : QStringLiteral("?"));
    }
    EXPECT_EQ(folge, (QStringList{"Fachlist", "JgBezeichnung", "PopupJahrg", "FachKuerzel", "FachAufgfeld",
                                  "FachZusatz", "FachName", "PopAufgf", "PopCode", "FaecherList"}));
}

// With neither subjects nor year groups stored, both hints must be visible: St(23) with Canvas1
// for the missing subject list, St(24) with Canvas2 for the missing year group. An empty catalogue
// is a normal start, so no dialog may appear.
TEST_F(FaecherFenster, OpensEmptyWithBothHintsAndCentred)
{
    Faecher& f = oeffneFaecher();
    EXPECT_FALSE(f.St(23).isHidden());
    EXPECT_FALSE(f.Canvas1().isHidden());
    EXPECT_FALSE(f.St(24).isHidden());
    EXPECT_FALSE(f.Canvas2().isHidden());
    EXPECT_EQ(f.FaecherList().listCount(), 0);
    EXPECT_EQ(f.PopupJahrg().listCount(), 0);
    EXPECT_EQ(f.Fachlist().text(), QString());
    EXPECT_EQ(menuZeilen(f.ZuFach()), QStringList{""});
    EXPECT_EQ(globalsModule.fachanzahl, 0);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // Centred on the whole screen, menu bar included in the height. The division is in integers:
    // on a screen 1920 wide the left edge is at (1920 - 786) / 2 = 567.
    EXPECT_EQ(f.pos(), QPoint((screen.width() - f.width()) / 2, (screen.height() - f.height()) / 2));
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(FaecherFenster, OpeningChoosesTheCurrentYearGroupOrTheFirst)
{
    beispielKatalog();
    // The two lists are written differently on purpose of the check: S1 has a blank after each
    // comma, S2 has none but ends in a comma. The text area must show each as stored, while the
    // menu must hold clean codes for both.
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu, Eng, Kun, PGW, Mat, Spo'), "
                       "(2, 'S2', 'Deu,Spn,Kun,PGW,Mat,Phy,Spo,Sem,')"));
    struct Fall {
        QString jhrg;
        int zeile;
        QString liste;
        QStringList zuFach;
    };
    // The first case makes S2 current before opening, so the second pop-up row must be chosen. The
    // second case leaves no current year group, and the window has to fall back to row 0.
    const Fall faelle[] = {
        {"S2", 1, "Deu,Spn,Kun,PGW,Mat,Phy,Spo,Sem,", {"", "Deu", "Spn", "Kun", "PGW", "Mat", "Phy", "Spo", "Sem"}},
        {"", 0, "Deu, Eng, Kun, PGW, Mat, Spo", {"", "Deu", "Eng", "Kun", "PGW", "Mat", "Spo"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.jhrg.toStdString());
        // Clears what the round before left behind, above all the current year group; otherwise
        // the second case would open with S2 still current. The names in jg are lost as well and
        // must be set again.
        globalsModule = GlobalsModule{};
        globalsModule.jg = QStringList{"S1", "S2"};
        if (!fall.jhrg.isEmpty()) {
            ASSERT_EQ(makeYearGroupCurrent(fall.jhrg), YearGroupResult::Loaded);
        }
        Faecher& f = oeffneFaecher();
        EXPECT_EQ(popupZeilen(f.PopupJahrg()), (QStringList{"S1", "S2"}));
        EXPECT_EQ(f.PopupJahrg().listIndex(), fall.zeile);
        EXPECT_EQ(globalsModule.Jhrg, f.PopupJahrg().text());
        EXPECT_EQ(f.Fachlist().text(), fall.liste);
        EXPECT_EQ(globalsModule.Fachfolge, fall.liste);
        // The menu is the stored list split at its commas, with blanks trimmed, no entry for a
        // trailing comma, and one blank entry in front. That entry shifts each code by one: "Mat"
        // is fifth in both lists, so GSW, counted from zero, is 4 and the menu row is 5.
        EXPECT_EQ(menuZeilen(f.ZuFach()), fall.zuFach);
        // The year group shown is the current one; without one, the first became current.
        EXPECT_EQ(globalsModule.GSW + 1, fall.zuFach.indexOf(QStringLiteral("Mat")));
        EXPECT_TRUE(globalsModule.ok_faecher);
        EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang ") + f.PopupJahrg().text());
        EXPECT_TRUE(f.St(24).isHidden());
        EXPECT_TRUE(f.Canvas2().isHidden());
        EXPECT_TRUE(f.St(23).isHidden());
        EXPECT_EQ(zeilen(f.FaecherList()).size(), 23);
        // Without closing, the next round would get the same window back, still filled for the
        // year group before.
        schliesseAlle();
    }
}

// The current year group is missing from the pop-up's names and from the table. The pop-up then
// chooses nothing, and the window must neither switch to S1 nor clear the subject list already
// held in the globals.
TEST_F(FaecherFenster, AYearGroupNoLongerStoredKeepsTheListLoadedBefore)
{
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu'), (2, 'Weg', 'Deu, Mat')"));
    globalsModule.jg = QStringList{"S1"};
    // Must come before the DELETE, because the list is loaded from the row that is about to go.
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("Weg")), YearGroupResult::Loaded);
    sql(QStringLiteral("DELETE FROM Jahrgaenge WHERE Jahrgang = 'Weg'"));
    Faecher& f = oeffneFaecher();
    EXPECT_EQ(f.PopupJahrg().listIndex(), -1);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Weg"));
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu, Mat"));
    EXPECT_EQ(menuZeilen(f.ZuFach()), (QStringList{"", "Deu", "Mat"}));
}

TEST_F(FaecherFenster, AYearGroupQueryTheDatabaseRefusesFinishesTheOpeningAsWithNoRows)
{
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu, Eng, Mat')"));
    globalsModule.jg = QStringList{"S1"};
    ASSERT_EQ(makeYearGroupCurrent(QStringLiteral("S1")), YearGroupResult::Loaded);
    // Dropping the table makes the query fail outright, unlike the test before, where it merely
    // finds no row. The name in jg is still in memory, so the pop-up can still choose S1.
    sql(QStringLiteral("DROP TABLE Jahrgaenge"));
    // Forgets calls from the preparation, so that the final check speaks only of the opening: the
    // refused query must raise no dialog.
    rec.clear();
    Faecher& f = oeffneFaecher();
    EXPECT_EQ(f.PopupJahrg().listIndex(), 0);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("S1"));
    EXPECT_EQ(f.Fachlist().text(), QStringLiteral("Deu, Eng, Mat"));
    EXPECT_EQ(globalsModule.fachanzahl, 3);
    EXPECT_EQ(menuZeilen(f.ZuFach()), (QStringList{"", "Deu", "Eng", "Mat"}));
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(FaecherFenster, ExistsOnceAndOpensAnewAfterClosing)
{
    Faecher& f = oeffneFaecher();
    tippe(f.FachName(), QStringLiteral("Halb getippt"));
    fach(1, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    // Opening while the window exists must hand back the same object untouched. The typed text
    // stays, and the subject stored in between does not show, because the list is not loaded
    // again.
    Faecher& wieder = oeffneFaecher();
    EXPECT_EQ(&wieder, &f);
    EXPECT_EQ(wieder.FachName().text(), QStringLiteral("Halb getippt"));
    EXPECT_EQ(wieder.FaecherList().listCount(), 0);

    // The typed name is given up when the exit button asks for it.
    rec.answers = {DialogButton::Alternate};
    klick(f.Ausg());
    // The window must count as gone as soon as it is closed, before any deferred deletion has run;
    // otherwise the next opening would return the closed one.
    EXPECT_EQ(Faecher::existing(), nullptr);
    Faecher& neu = oeffneFaecher();
    EXPECT_EQ(neu.FachName().text(), QString());
    EXPECT_EQ(zeilen(neu.FaecherList()), QStringList{"Deu|Deutsch|1"});
    // Runs deletions still pending after the new window was opened. Destroying the old window this
    // late must not reset the pointer that existing() returns for the new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Faecher::existing(), &neu);
}

TEST_F(FaecherFenster, ListIsOrderedByTaskFieldThenNameAndEveryOtherRowIsTinted)
{
    // The rows are stored in exactly the reverse of the order expected, so a list in order of
    // number would fail. The subject without a task field comes first, and the three with "1" are
    // sorted by name.
    fach(1, QStringLiteral("Sport"), QStringLiteral("Spo"), QString(), QStringLiteral("4"));
    fach(2, QStringLiteral("Übung"), QStringLiteral("Übu"), QString(), QStringLiteral("1"));
    fach(3, QStringLiteral("kunst"), QStringLiteral("kun"), QString(), QStringLiteral("1"));
    fach(4, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    fach(5, QStringLiteral("Ohne"), QStringLiteral("Ohn"), QString(), QString());
    Faecher& f = oeffneFaecher();
    ListBox& list = f.FaecherList();
    EXPECT_EQ(zeilen(list), (QStringList{"Ohn|Ohne|", "Deu|Deutsch|1", "kun|kunst|1", "Übu|Übung|1", "Spo|Sport|4"}));

    zeileWaehlen(list, 2);
    // Lets the list paint one cell background into a small image and reads a pixel from its
    // middle. The black fill shows up if the handler paints nothing, and the mask removes the
    // alpha byte before the comparison.
    auto farbe = [&](int row) {
        QImage bild(30, 10, QImage::Format_RGB32);
        bild.fill(Qt::black);
        QPainter g(&bild);
        EXPECT_FALSE(list.raiseCellPaint(QStringLiteral("CellBackgroundPaint"), g, row, 1));
        return bild.pixel(5, 5) & 0xFFFFFF;
    };
    // Even rows are tinted and odd rows white. Row 2 would be tinted but is selected, so it stays
    // white. The pattern goes on below the five entries: row 6 is tinted and row 7 is not.
    EXPECT_EQ(farbe(0), 0xE5FCFFu);
    EXPECT_EQ(farbe(1), 0xFFFFFFu);
    EXPECT_EQ(farbe(2), 0xFFFFFFu); // selected
    EXPECT_EQ(farbe(4), 0xE5FCFFu);
    EXPECT_EQ(farbe(6), 0xE5FCFFu); // below the last entry
    EXPECT_EQ(farbe(7), 0xFFFFFFu);

    // Drawn on screen: the first row is tinted in every column.
    QApplication::processEvents();
    // The last column must end exactly at the right edge of the visible area, with no untinted gap
    // beside it and nothing cut off.
    EXPECT_EQ(list.columnViewportPosition(2) + list.columnWidth(2), list.viewport()->width());
    const QImage schirm = list.viewport()->grab().toImage();
    // Samples the last column just inside its right edge. The first row belongs to the subject
    // without a task field, so no text can cover the background there.
    const QRect r = list.visualRect(list.model()->index(0, 2));
    EXPECT_EQ(schirm.pixel(r.right() - 2, r.center().y()) & 0xFFFFFF, 0xE5FCFFu);
}

TEST_F(FaecherFenster, ChoosingASubjectLoadsItAndShowsItsReplacedSubject)
{
    fach(7, QStringLiteral("Kunstpraxis"), QStringLiteral("Kup"), QStringLiteral("(Kun) Zusatz"), QStringLiteral("1"));
    fach(8, QStringLiteral("Leer"), QStringLiteral("Lee"), QStringLiteral("()"), QString());
    fach(9, QStringLiteral("Fremd"), QStringLiteral("Fre"), QString(), QStringLiteral("7"));
    Faecher& f = oeffneFaecher();
    struct Fall {
        int zeile;
        QStringList felder; // number, code, note, name, task field, caption
        int popup;
    };
    // The caption is the text between brackets in the note: "(Kun) Zusatz" gives "Kun", while "()"
    // and an empty note give nothing. The pop-up follows the task field: empty is row 0, "1" is
    // row 1, and "7" has no entry, so nothing is chosen while the field still shows the 7.
    const Fall faelle[] = {
        {0, {"8", "Lee", "()", "Leer", "", ""}, 0},
        {1, {"7", "Kup", "(Kun) Zusatz", "Kunstpraxis", "1", "Kun"}, 1},
        {2, {"9", "Fre", "", "Fremd", "7", ""}, -1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        zeileWaehlen(f.FaecherList(), fall.zeile);
        EXPECT_EQ((QStringList{f.FachNummer().text(), f.FachKuerzel().text(), f.FachZusatz().text(),
                               f.FachName().text(), f.FachAufgfeld().text(), f.ZuFach().caption()}),
                  fall.felder);
        // Showing the stored task field does not rewrite it.
        EXPECT_EQ(f.PopAufgf().listIndex(), fall.popup);
        EXPECT_TRUE(f.FachSpeichern().isEnabled());
        EXPECT_TRUE(f.Fachloeschen().isEnabled());
    }

    // Choosing an entry writes its position; the menu of the button sets the caption.
    popupWaehlen(f.PopAufgf(), 3);
    EXPECT_EQ(f.FachAufgfeld().text(), QStringLiteral("3"));
    popupWaehlen(f.PopAufgf(), 0);
    // The blank entry writes its position like the others, so the field holds "0" afterwards and
    // not an empty text. That differs from a subject stored without a task field, though both show
    // row 0.
    EXPECT_EQ(f.FachAufgfeld().text(), QStringLiteral("0"));

    // Clearing the selection empties the fields, once the chosen task field is given up.
    rec.answers = {DialogButton::Alternate};
    // The pop-up choices above count as unsaved input, so losing the selection asks first. The
    // Alternate answer prepared above discards them, and only then are the fields emptied.
    f.FaecherList().clearSelection();
    EXPECT_EQ((QStringList{f.FachNummer().text(), f.FachKuerzel().text(), f.FachZusatz().text(), f.FachName().text(),
                           f.FachAufgfeld().text()}),
              (QStringList{"", "", "", "", ""}));
}

TEST_F(FaecherFenster, NewSubjectIsInsertedWithTheNextNumber)
{
    // Starts at number 3 so that the next number, 4, is seen to follow the highest stored one and
    // not the count of rows, which would give 2.
    fach(3, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    Faecher& f = oeffneFaecher();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, kHangMs));
    zeileWaehlen(f.FaecherList(), 0);
    klick(f.BevelButton1());
    EXPECT_EQ(f.FachNummer().text(), QString());
    EXPECT_EQ(f.FachName().text(), QString());
    EXPECT_EQ(QApplication::focusWidget(), &f.FachKuerzel());
    // A subject that has not been stored has nothing to delete, so this button is off while saving
    // stays possible. The picture must change with it.
    EXPECT_FALSE(f.Fachloeschen().isEnabled());
    EXPECT_EQ(f.Fachloeschen().backdrop(), f.Fachloeschen().disabledIcon());
    EXPECT_TRUE(f.FachSpeichern().isEnabled());
    // A press on the disabled button does nothing.
    klick(f.Fachloeschen());
    EXPECT_TRUE(aufrufe(QStringLiteral("ask")).isEmpty());

    tippe(f.FachKuerzel(), QStringLiteral("Spn"));
    tippe(f.FachName(), QStringLiteral("Spanisch"));
    tippe(f.FachZusatz(), QStringLiteral("neu aufgenommen"));
    // The pop-up still shows the task field of the subject chosen before; the field is empty
    // until an entry is chosen.
    EXPECT_EQ(f.PopAufgf().listIndex(), 1);
    EXPECT_EQ(f.FachAufgfeld().text(), QString());
    popupWaehlen(f.PopAufgf(), 2);
    // Row 0 is the blank entry, meaning that no subject is replaced. The note must therefore be
    // stored as typed, without a bracketed mark.
    menuWaehlen(f.ZuFach(), 0);
    klick(f.FachSpeichern());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(faecher(), (QStringList{"3|Deutsch|Deu||1", "4|Spanisch|Spn|neu aufgenommen|2"}));
    EXPECT_EQ(zeilen(f.FaecherList()), (QStringList{"Deu|Deutsch|1", "Spn|Spanisch|2"}));
    // The reloaded list lost the row chosen before, and with it the fields.
    EXPECT_EQ(f.FaecherList().listIndex(), -1);
    EXPECT_EQ(f.FachName().text(), QString());

    // Saved twice without choosing a row in between: two rows.
    klick(f.BevelButton1());
    tippe(f.FachKuerzel(), QStringLiteral("Kun"));
    tippe(f.FachName(), QStringLiteral("Kunst"));
    klick(f.FachSpeichern());
    // No row was chosen this time, so the reload after the first save takes no selection away and
    // the fields stay filled. The window is still in the state for a new subject, and the second
    // press inserts again, with number 6 after 5.
    klick(f.FachSpeichern());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(faecher().mid(2), (QStringList{"5|Kunst|Kun||", "6|Kunst|Kun||"}));
}

TEST_F(FaecherFenster, SavingRightAfterOpeningAddsNoEmptyReplacedSubject)
{
    Faecher& f = oeffneFaecher();
    // The caption is a single blank here, not an empty text. It must not be taken for a code and
    // end up in brackets in the note, which the stored row below confirms with its empty note.
    EXPECT_EQ(f.ZuFach().caption(), QStringLiteral(" "));
    // Straight after opening the number label still reads "Fach ID": that is no subject.
    tippe(f.FachKuerzel(), QStringLiteral("Deu"));
    // With "Fach ID" in the number label, the save looks for an existing record instead of
    // inserting one. It finds none, so the user gets the database message and the table stays
    // empty.
    tippe(f.FachName(), QStringLiteral("Deutsch"));
    klick(f.FachSpeichern());
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{"Database Error\n\nCould not find the selected record in the database."});
    EXPECT_TRUE(faecher().isEmpty());

    // The refused subject is still typed: "neues Fach" asks for it, and it is let go.
    rec.clear();
    rec.answers = {DialogButton::Alternate};
    klick(f.BevelButton1());
    // Exactly one call: the question about the unsaved input. Recording starts afresh after it, so
    // the save that follows is judged alone.
    EXPECT_EQ(rec.calls.size(), 1u);
    rec.clear();
    tippe(f.FachKuerzel(), QStringLiteral("Deu"));
    tippe(f.FachName(), QStringLiteral("Deutsch"));
    klick(f.FachSpeichern());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(faecher(), QStringList{"1|Deutsch|Deu||"});
    // The import hint goes as soon as a save has put a first subject in the list, without the
    // window being opened again.
    EXPECT_TRUE(f.St(23).isHidden());
    EXPECT_TRUE(f.Canvas1().isHidden());
}

TEST_F(FaecherFenster, EveryCheckOfTheSaveShowsItsMessageAndWritesNothing)
{
    Faecher& f = oeffneFaecher();
    struct Fall {
        QString kuerzel, name, zusatz;
        QStringList meldungen;
        QString gespeichert; // the stored row, or empty when nothing is written
    };
    // The order of the checks shows in the cases: "A/" is reported as too short, and only "A/b",
    // with three characters, reaches the check for the slash. A trailing blank counts, so "Ab "
    // passes and is stored with it. "Theater" is the exception among the messages: the row is
    // still written, with the code "The" in place of "Ab".
    const Fall faelle[] = {
        {"Ab", "Name", "", {"Fachkürzel muss dreistellig sein."}, ""},
        {"A/", "Name", "", {"Fachkürzel muss dreistellig sein."}, ""},
        {"A/b", "Name", "", {"Fehler: Das Fachkürzel darf nicht das Zeichen '/' enthalten."}, ""},
        {"Frz", "Französisch", "neu aufgenommen", {"Neu aufgenommene Fremdsprache: Kürzel muss auf 'n' enden"}, ""},
        {"Ab", "Theater", "", {"Das Fachkürzel zu 'Theater' muss 'The' sein."}, "Theater|The|"},
        {"Ab ", "Leer am Ende", "", {}, "Leer am Ende|Ab |"},
        {"Frn", "Französisch", "neu aufgenommen", {}, "Französisch|Frn|neu aufgenommen"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.kuerzel.toStdString() + " " + fall.name.toStdString());
        // Emptying the table for each case means a stored subject always gets number 1, which the
        // expected row below relies on.
        sql(QStringLiteral("DELETE FROM Faecher"));
        // The case before is typed, and no longer stored: "neues Fach" asks for it, and it is let go.
        rec.answers = {DialogButton::Alternate};
        klick(f.BevelButton1());
        // Drops an answer that was not used, as can happen in the first round, where nothing has
        // been typed yet. Left in place, it could answer a dialog of the save under test.
        rec.answers.clear();
        rec.clear();
        tippe(f.FachKuerzel(), fall.kuerzel);
        tippe(f.FachName(), fall.name);
        tippe(f.FachZusatz(), fall.zusatz);
        klick(f.FachSpeichern());
        const std::vector<QString> meldungen = rec.messages();
        EXPECT_EQ(QStringList(meldungen.begin(), meldungen.end()), fall.meldungen);
        if (fall.gespeichert.isEmpty()) {
            EXPECT_TRUE(faecher().isEmpty());
        } else {
            // Number, name, code, note and task field; the last is empty because no case chooses
            // one.
            EXPECT_EQ(faecher(), QStringList{"1|" + fall.gespeichert + "|"});
        }
        // The fields keep what the user typed.
        EXPECT_EQ(f.FachKuerzel().text(), fall.kuerzel);
    }

    // Both required fields empty: one dialog, listing the name first.
    sql(QStringLiteral("DELETE FROM Faecher"));
    rec.answers = {DialogButton::Alternate};
    klick(f.BevelButton1());
    rec.answers.clear();
    rec.clear();
    klick(f.FachSpeichern());
    ASSERT_EQ(rec.calls.size(), 1u);
    // Refers to an element inside rec.calls, so it may be used only until the rec.clear() below.
    const MessageDialog& d = rec.calls[0].dialog;
    EXPECT_EQ(d.message, QStringLiteral("Es fehlen notwendige Eingaben"));
    EXPECT_EQ(d.explanation, QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Fachname\n     - Fachkürzel"));
    EXPECT_EQ(d.actionCaption, QStringLiteral("OK"));
    // An empty cancel caption means that the dialog offers only OK: there is nothing to decide,
    // only input to add.
    EXPECT_TRUE(d.cancelCaption.isEmpty());
    rec.clear();
    tippe(f.FachName(), QStringLiteral("Nur Name"));
    klick(f.FachSpeichern());
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.explanation,
              QStringLiteral("Eine Eingabe ist erforderlich bei: \n     - Fachkürzel"));
    EXPECT_TRUE(faecher().isEmpty());
}

TEST_F(FaecherFenster, EditingKeepsTheNumberAndMarksTheReplacedSubjectOnce)
{
    fach(1, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    sql(QStringLiteral("INSERT INTO Jahrgaenge VALUES (1, 'S1', 'Deu, Kun, Mus, PGW, Mat, Spo')"));
    globalsModule.jg = QStringList{"S1"};
    Faecher& f = oeffneFaecher();
    // The window made S1 current while opening, which is where these codes come from. "Mus" is in
    // row 3, the row chosen twice below.
    EXPECT_EQ(menuZeilen(f.ZuFach()), (QStringList{"", "Deu", "Kun", "Mus", "PGW", "Mat", "Spo"}));

    // A new subject replacing "Mus" with an empty note: " (Mus)" with its leading blank.
    klick(f.BevelButton1());
    tippe(f.FachKuerzel(), QStringLiteral("Mpr"));
    tippe(f.FachName(), QStringLiteral("Musikpraxis"));
    menuWaehlen(f.ZuFach(), 3);
    EXPECT_EQ(f.ZuFach().caption(), QStringLiteral("Mus"));
    klick(f.FachSpeichern());
    EXPECT_EQ(faecher().last(), QStringLiteral("2|Musikpraxis|Mpr| (Mus)|"));

    // Chosen again: no caption yet; saved once more the note is trimmed and holds the mark once.
    ASSERT_EQ(zeilen(f.FaecherList()), (QStringList{"Mpr|Musikpraxis|", "Deu|Deutsch|1"}));
    zeileWaehlen(f.FaecherList(), 0);
    EXPECT_EQ(f.FachNummer().text(), QStringLiteral("2"));
    // The stored note starts with a blank, and its mark is not read back as long as the bracket is
    // not the first character. The subject to be replaced therefore has to be chosen again.
    EXPECT_EQ(f.ZuFach().caption(), QString());
    menuWaehlen(f.ZuFach(), 3);
    ersetze(f.FachKuerzel(), QStringLiteral("MPr"));
    klick(f.FachSpeichern());
    // The old mark is replaced and not added to: " (Mus)" becomes "(Mus)" and not "(Mus) (Mus)".
    // The number stays 2, so the row was updated and not inserted anew.
    EXPECT_EQ(faecher().last(), QStringLiteral("2|Musikpraxis|MPr|(Mus)|"));
    // The list reloaded and lost its selection, which clears the fields.
    EXPECT_EQ(f.FachNummer().text(), QString());
    EXPECT_EQ(zeilen(f.FaecherList()), (QStringList{"MPr|Musikpraxis|", "Deu|Deutsch|1"}));
    zeileWaehlen(f.FaecherList(), 0);
    // Now that the bracket comes first, the caption is read from the note. Saving in this state
    // must leave the note as it is, which the next two lines check.
    EXPECT_EQ(f.ZuFach().caption(), QStringLiteral("Mus"));
    klick(f.FachSpeichern());
    EXPECT_EQ(faecher().last(), QStringLiteral("2|Musikpraxis|MPr|(Mus)|"));

    // The edited subject was deleted meanwhile.
    zeileWaehlen(f.FaecherList(), 1);
    // Removes the row behind the window's back, while the list still shows it and the fields still
    // hold its number.
    sql(QStringLiteral("DELETE FROM Faecher WHERE FachNummer = 1"));
    rec.clear();
    ersetze(f.FachName(), QStringLiteral("Deutsch neu"));
    klick(f.FachSpeichern());
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{"Database Error\n\nCould not find the selected record in the database."});
    // The failed update must not bring the deleted subject back as a new row, nor touch the other
    // one.
    EXPECT_EQ(faecher(), QStringList{"2|Musikpraxis|MPr|(Mus)|"});
}

TEST_F(FaecherFenster, AFailedWriteShowsTheDatabaseErrorAndAMissingMaximumBeeps)
{
    Faecher& f = oeffneFaecher();
    // Makes the database itself refuse this code. "Bad" passes the window's own checks, with three
    // characters and no slash, so the failure comes from the write.
    sperreKuerzel(QStringLiteral("Faecher"), QStringLiteral("FachKuerzel"), QStringLiteral("Bad"));
    klick(f.BevelButton1());
    tippe(f.FachKuerzel(), QStringLiteral("Bad"));
    tippe(f.FachName(), QStringLiteral("Kaputt"));
    klick(f.FachSpeichern());
    ASSERT_EQ(rec.messages().size(), 1u);
    // Only the beginning and end of the message are compared; the part between them is left open.
    EXPECT_TRUE(rec.messages()[0].startsWith(QStringLiteral("Datenbankfehler: ")));
    EXPECT_TRUE(rec.messages()[0].endsWith(QStringLiteral("\n\ngesperrt")));
    EXPECT_TRUE(faecher().isEmpty());
    EXPECT_FALSE(f.St(23).isHidden());

    rec.clear();
    // With the table gone under its old name, the next number cannot be determined. The save then
    // stops before the insert, so there is a beep instead of the database dialog.
    sql(QStringLiteral("ALTER TABLE Faecher RENAME TO Weg"));
    klick(f.FachSpeichern());
    EXPECT_EQ(dialoge.count(QStringLiteral("beep")), 1);
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(FaecherFenster, DeletingRemovesEveryRowOfExactlyTheChosenCode)
{
    // Each row guards against a different slip: an apostrophe would end an SQL string early, two
    // rows share the code "Deu", and "deu" differs from it only in case and must survive.
    fach(1, QStringLiteral("Apostroph"), QStringLiteral("A'b"), QString(), QStringLiteral("1"));
    fach(2, QStringLiteral("Deutsch"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    fach(3, QStringLiteral("Deutsch 2"), QStringLiteral("Deu"), QString(), QStringLiteral("1"));
    fach(4, QStringLiteral("Klein"), QStringLiteral("deu"), QString(), QStringLiteral("1"));
    Faecher& f = oeffneFaecher();
    ASSERT_EQ(zeilen(f.FaecherList()),
              (QStringList{"A'b|Apostroph|1", "Deu|Deutsch|1", "Deu|Deutsch 2|1", "deu|Klein|1"}));

    // Without a chosen row the button deletes nothing and asks nothing.
    klick(f.Fachloeschen());
    EXPECT_TRUE(rec.calls.empty());

    // Cancelled: nothing happens.
    zeileWaehlen(f.FaecherList(), 0);
    // No answer is prepared, and the rows still being there afterwards shows that the recorder
    // then answers as a cancel.
    klick(f.Fachloeschen());
    ASSERT_EQ(rec.calls.size(), 1u);
    // The question names the subject, as the year group's names its group.
    EXPECT_EQ(rec.calls[0].dialog.message, QStringLiteral("Soll das Fach „Apostroph“ wirklich gelöscht werden?"));
    EXPECT_EQ(rec.calls[0].dialog.explanation, QStringLiteral("Dieser Vorgang kann nicht rückgängig gemacht werden."));
    EXPECT_EQ(rec.calls[0].dialog.actionCaption, QStringLiteral("Löschen"));
    EXPECT_EQ(rec.calls[0].dialog.cancelCaption, QStringLiteral("Abbruch"));
    EXPECT_EQ(faecher().size(), 4);

    // Return, pressed by habit at the real question, deletes nothing either.
    {
        KeyAnsweringUi taste(Qt::Key_Return);
        // Puts the key-pressing dialogs in place of the recorder for this block only. It is
        // declared after taste and so ends before it, and the recorder's answers count again from
        // the closing brace on.
        const ScopedUi mitTaste(taste);
        klick(f.Fachloeschen());
        // Proves that the question really appeared and got the key; otherwise the four remaining
        // rows would prove nothing.
        ASSERT_EQ(taste.calls.size(), 1u);
        EXPECT_EQ(faecher().size(), 4);
    }

    // A code with an apostrophe deletes its own row and no other.
    rec.answers = {DialogButton::Action};
    // The row chosen earlier is still selected after both refusals, so the button asks about the
    // same subject again.
    klick(f.Fachloeschen());
    EXPECT_EQ(faecher(), (QStringList{"2|Deutsch|Deu||1", "3|Deutsch 2|Deu||1", "4|Klein|deu||1"}));
    EXPECT_EQ(f.FachName().text(), QString());

    // The chosen row's code counts, not the edited code field; both rows of it go, and the question
    // names both.
    zeileWaehlen(f.FaecherList(), 1);
    // "deu" is the code of another stored subject. If the delete used this field instead of the
    // chosen row, "Klein" would be lost and both "Deu" rows would stay.
    ersetze(f.FachKuerzel(), QStringLiteral("deu"));
    rec.clear();
    rec.answers = {DialogButton::Action};
    klick(f.Fachloeschen());
    // One question in all: the edited code field is dropped together with the deleted subject,
    // with no extra question about unsaved input.
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].dialog.message,
              QStringLiteral("Sollen die Fächer „Deutsch“ und „Deutsch 2“ wirklich gelöscht werden?"));
    EXPECT_EQ(faecher(), QStringList{"4|Klein|deu||1"});
    EXPECT_EQ(zeilen(f.FaecherList()), QStringList{"deu|Klein|1"});
    EXPECT_EQ(f.FachKuerzel().text(), QString());
}
