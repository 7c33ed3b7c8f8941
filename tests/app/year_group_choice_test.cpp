// Making a year group current as the user does it: by clicking a row of the start window's list
// and by choosing a member of the year-group menu. Both derive the subject areas and title the
// file menu; the start window's buttons follow its list only.

#include "app_fixture.h"

#include "abitur/window/ahr_daten.h"
#include "catalogue/faecher_fenster.h"
#include "catalogue/fenster.h"
#include "shell/year_group.h"
#include "support/catalogue_lock.h"
#include "support/event_loop.h"

namespace {

class YearGroupChoice : public AppTest {
protected:
    // Starts on a catalogue with these year groups and the default subjects.
    Startfenster& startWith(const std::vector<std::pair<QString, QString>>& yearGroups)
    {
        catalogue(yearGroups, kDefaultSubjects);
        prefsWithPageSetup();
        EXPECT_EQ(start(), App::Start::Run);
        rec.clear();
        Startfenster* w = Startfenster::existing();
        EXPECT_NE(w, nullptr);
        return *w;
    }

    static bool calculationButtons(const Startfenster& w)
    {
        const bool on = w.ZensEingab1().isEnabled();
        EXPECT_EQ(w.AHREin().isEnabled(), on);
        EXPECT_EQ(w.FHRein().isEnabled(), on);
        return on;
    }
};

TEST_F(YearGroupChoice, ClickingARowMakesTheYearGroupCurrentAndOpensTheCalculations)
{
    fakeTargets();
    Startfenster& w =
        startWith({{QStringLiteral("2025"), QStringLiteral("Deu,Mat")}, {QStringLiteral("2026"), kDefaultList}});
    ASSERT_FALSE(AufgabenAbschluss()->isEnabled());

    clickRow(w.Listbox1(), 1);
    EXPECT_EQ(w.Listbox1().listIndex(), 1);
    expectDefaultListCurrent(QStringLiteral("2026"));
    EXPECT_TRUE(rec.messages().empty());
    EXPECT_TRUE(calculationButtons(w));
    EXPECT_TRUE(AufgabenAbschluss()->isEnabled());
    EXPECT_TRUE(FHRBerechn()->isEnabled());

    // The buttons and the calculation items open their windows.
    QTest::mouseClick(&w.ZensEingab1(), Qt::LeftButton);
    QTest::mouseClick(&w.AHREin(), Qt::LeftButton);
    QTest::mouseClick(&w.FHRein(), Qt::LeftButton);
    QTest::mouseClick(&w.ZensEingab11(), Qt::LeftButton);
    QTest::mouseClick(&w.ZensEingab111(), Qt::LeftButton);
    AufgabenAbschluss()->trigger();
    FHRBerechn()->trigger();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("abitur"), QStringLiteral("abitur"), QStringLiteral("fhr"),
                                   QStringLiteral("catalogue"), QStringLiteral("catalogue"), QStringLiteral("abitur"),
                                   QStringLiteral("fhr")}));
    EXPECT_TRUE(Startfenster::existing()); // the start window stays open behind them

    // Taking the selection away disables the buttons but keeps the subject list and the menus.
    clickRow(w.Listbox1(), 1, Qt::ControlModifier);
    EXPECT_EQ(w.Listbox1().listIndex(), -1);
    EXPECT_FALSE(calculationButtons(w));
    EXPECT_TRUE(globalsModule.ok_faecher);
    EXPECT_TRUE(AufgabenAbschluss()->isEnabled());
}

// A year group without subjects is current by name everywhere, with nothing to calculate; one
// deleted since the list was filled is refused, and the list marks the current one again.
TEST_F(YearGroupChoice, AnEmptyListIsCurrentWithoutCalculationsAndADeletedYearGroupChangesNothing)
{
    fakeTargets();
    Startfenster& w = startWith({{QStringLiteral("A"), kDefaultList},
                                 {QStringLiteral("Leer"), QString()},
                                 {QStringLiteral("Weg"), QStringLiteral("Deu")}});
    clickRow(w.Listbox1(), 0);
    ASSERT_TRUE(globalsModule.ok_faecher);

    clickRow(w.Listbox1(), 1);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Leer"));
    EXPECT_EQ(globalsModule.Fachfolge, QString());
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_EQ(globalsModule.fachanzahl, 15);
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang Leer"));
    EXPECT_EQ(w.Listbox1().listIndex(), 1);
    EXPECT_FALSE(calculationButtons(w));
    EXPECT_FALSE(AufgabenAbschluss()->isEnabled());

    // Deleted in the catalogue after the list was filled: nothing changes.
    clickRow(w.Listbox1(), 0);
    ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("DELETE FROM Jahrgaenge WHERE Jahrgang = 'Weg'")));
    clickRow(w.Listbox1(), 2);
    expectDefaultListCurrent(QStringLiteral("A"));
    EXPECT_EQ(w.Listbox1().listIndex(), 0);
    EXPECT_TRUE(calculationButtons(w));
    EXPECT_TRUE(rec.messages().empty());
}

TEST_F(YearGroupChoice, TheQuestionMarkRowOpensTheCatalogue)
{
    fakeTargets();
    Startfenster& w = startWith({});
    clickRow(w.Listbox1(), 0);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("?"));
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_EQ(opened, QStringList{QStringLiteral("catalogue")});
    EXPECT_FALSE(calculationButtons(w));
    EXPECT_EQ(FileMenu()->text(), QStringLiteral("&Dateien"));
}

TEST_F(YearGroupChoice, ANameWithQuotesIsLookedUpExactly)
{
    fakeTargets();
    Startfenster& w = startWith({{QStringLiteral("O'Neill \"B\""), kDefaultList}});
    clickRow(w.Listbox1(), 0);
    expectDefaultListCurrent(QStringLiteral("O'Neill \"B\""));
    EXPECT_TRUE(calculationButtons(w));
}

TEST_F(YearGroupChoice, MoreThanThirtySubjectsAreCutAfterAMessage)
{
    fakeTargets();
    QString list = kDefaultList;
    for (int i = 16; i <= 32; ++i)
        list += QStringLiteral(", Sem");
    Startfenster& w = startWith({{QStringLiteral("Lang"), list}});
    clickRow(w.Listbox1(), 0);
    const auto msgs = rec.messages();
    ASSERT_FALSE(msgs.empty());
    EXPECT_EQ(msgs.front(), kMehrAls30Faecher);
    EXPECT_EQ(globalsModule.fachanzahl, 30);
    EXPECT_TRUE(globalsModule.ok_faecher);
    EXPECT_TRUE(calculationButtons(w));
}

TEST_F(YearGroupChoice, WithoutTheirWindowsTheButtonsStayDisabled)
{
    Startfenster& w = startWith({{QStringLiteral("2026"), kDefaultList}});
    clickRow(w.Listbox1(), 0);
    expectDefaultListCurrent(QStringLiteral("2026"));
    EXPECT_FALSE(calculationButtons(w));
    EXPECT_FALSE(w.ZensEingab11().isEnabled());
    EXPECT_FALSE(w.ZensEingab111().isEnabled());
    EXPECT_FALSE(AufgabenAbschluss()->isEnabled()); // no handler without the Abitur window
}

// The start window marks the year group that is current, also when the menu made it so, and its
// buttons follow: a click on the marked row changes nothing, a click on another one chooses it.
TEST_F(YearGroupChoice, TheMenuMakesAYearGroupCurrentAndTheStartWindowMarksIt)
{
    fakeTargets();
    Startfenster& w = startWith({{QStringLiteral("2025"), QStringLiteral("Deu,Mat")},
                                 {QStringLiteral("?Entwurf"), kDefaultList},
                                 {QStringLiteral("2026"), kDefaultList}});
    clickRow(w.Listbox1(), 0);
    ASSERT_EQ(MenuBar1::text(jahrgang(2)), QStringLiteral("2026"));
    jahrgang(2)->trigger();
    expectDefaultListCurrent(QStringLiteral("2026"));
    EXPECT_TRUE(AufgabenAbschluss()->isEnabled());
    EXPECT_EQ(w.Listbox1().listIndex(), 2);
    EXPECT_TRUE(calculationButtons(w));
    clickRow(w.Listbox1(), 0);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("2025"));
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang 2025"));
    jahrgang(2)->trigger();

    // A name that begins with "?" opens the catalogue instead; no list is left to calculate with,
    // and the file menu names none.
    jahrgang(1)->trigger();
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("?Entwurf"));
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_FALSE(AufgabenAbschluss()->isEnabled());
    EXPECT_EQ(opened, QStringList{QStringLiteral("catalogue")});
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Dateien"));
    EXPECT_EQ(w.Listbox1().listIndex(), 1);
    EXPECT_FALSE(calculationButtons(w));
}

TEST_F(YearGroupChoice, ThePlaceholderOfAnEmptyCatalogueOpensTheCatalogue)
{
    fakeTargets();
    startWith({});
    globalsModule.ok_faecher = true;
    jahrgang(0)->trigger();
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("??"));
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_EQ(opened, QStringList{QStringLiteral("catalogue")});
}

TEST_F(YearGroupChoice, ACatalogueLockedByAnotherProgramKeepsTheCurrentYearGroup)
{
    fakeTargets();
    Startfenster& w =
        startWith({{QStringLiteral("2025"), QStringLiteral("Deu,Mat")}, {QStringLiteral("2026"), kDefaultList}});
    const QString expected = QStringLiteral("Der Fächerkatalog wird gerade von einem anderen Programm benutzt. "
                                            "Gewählt bleibt der Jahrgang „2026“.");
    clickRow(w.Listbox1(), 1);
    expectDefaultListCurrent(QStringLiteral("2026"));

    // In the start window and in the year-group menu: neither the other name nor its list.
    const std::vector<std::pair<const char*, std::function<void()>>> roads = {
        {"start window", [&] { clickRow(w.Listbox1(), 0); }},
        {"menu", [&] { jahrgang(0)->trigger(); }},
    };
    for (const auto& [road, choose] : roads) {
        SCOPED_TRACE(road);
        rec.clear();
        {
            CatalogueLock lock(path(QStringLiteral("Quendora.sqlite")), CatalogueLock::Exclusive);
            choose();
        }
        const auto msgs = rec.messages();
        ASSERT_EQ(msgs.size(), 1U);
        EXPECT_TRUE(msgs[0].startsWith(expected)) << msgs[0].toStdString();
        expectDefaultListCurrent(QStringLiteral("2026"));
        EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang 2026"));
        EXPECT_EQ(w.Listbox1().listIndex(), 1);
        EXPECT_TRUE(calculationButtons(w));
    }
}

TEST_F(YearGroupChoice, ACatalogueLockedBeforeTheFirstChoiceSaysThatNoneIsChosen)
{
    fakeTargets();
    Startfenster& fresh = startWith({{QStringLiteral("2025"), QStringLiteral("Deu,Mat")}});
    {
        CatalogueLock lock(path(QStringLiteral("Quendora.sqlite")), CatalogueLock::Exclusive);
        clickRow(fresh.Listbox1(), 0);
    }
    ASSERT_EQ(rec.messages().size(), 1U);
    EXPECT_TRUE(rec.messages()[0].contains(QStringLiteral("Es ist weiterhin kein Jahrgang gewählt.")));
    EXPECT_EQ(globalsModule.Jhrg, QString());
    EXPECT_FALSE(globalsModule.ok_faecher);
    EXPECT_EQ(fresh.Listbox1().listIndex(), -1);
    EXPECT_FALSE(calculationButtons(fresh));
}

} // namespace

namespace {

TEST_F(YearGroupChoice, TheCalculationShortcutsActOnlyWhileAListIsLoaded)
{
    fakeTargets();
    Startfenster& w = startWith({{QStringLiteral("2026"), kDefaultList}});
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, kHangMs));
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(opened.isEmpty());

    clickRow(w.Listbox1(), 0);
    QTest::keyClick(&w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_J, Qt::ControlModifier);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("abitur"), QStringLiteral("fhr"), QStringLiteral("catalogue")}));
}

// While a text field has the focus, the keys that open a window belong to the field: Ctrl+A
// selects all, Ctrl+F and Ctrl+J open nothing, and what is typed next stays in the field. Cut,
// copy and paste stay with the field too. Without a text field in focus the keys open their
// windows.
TEST_F(YearGroupChoice, InATextFieldTheMenuKeysBelongToTheField)
{
    fakeTargets();
    startWith({{QStringLiteral("2026"), kDefaultList}});
    Faecher& f = oeffneFaecher();
    QApplication::setActiveWindow(&f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f, kHangMs));
    jahrgang(0)->trigger();
    ASSERT_TRUE(AufgabenAbschluss()->isEnabled());
    TextField& feld = f.JgBezeichnung();
    feld.setFocus();
    QTest::keyClicks(&feld, QStringLiteral("abc"));

    QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(feld.selectedText(), QStringLiteral("abc"));
    for (const Qt::Key key : {Qt::Key_F, Qt::Key_J})
        QTest::keyClick(&feld, key, Qt::ControlModifier);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(QApplication::activeWindow(), &f);
    EXPECT_EQ(QApplication::focusWidget(), &feld);
    QTest::keyClick(&feld, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xy"));
    EXPECT_EQ(feld.text(), QStringLiteral("xy"));

    // The catalogue's list of the year group's subjects: all of it selected, typing replaces it.
    TextArea& liste = f.Fachlist();
    liste.setFocus();
    QTest::keyClick(&liste, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(liste.textCursor().selectedText(), liste.text().replace(u'\n', QChar::ParagraphSeparator));
    EXPECT_TRUE(liste.textCursor().hasSelection());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Deu,Mat"));
    EXPECT_EQ(liste.text(), QStringLiteral("Deu,Mat"));
    EXPECT_TRUE(opened.isEmpty());

    // Cut, copy and paste stay with the text field.
    feld.setFocus();
    QTest::keyClick(&feld, Qt::Key_End);
    QTest::keyClick(&feld, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(&feld, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&feld, Qt::Key_End);
    QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld.text(), QStringLiteral("xyxy"));
    QTest::keyClick(&feld, Qt::Key_Home, Qt::ShiftModifier);
    QTest::keyClick(&feld, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(feld.text(), QString());
    QTest::keyClick(&feld, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(feld.text(), QStringLiteral("xyxy"));
    EXPECT_TRUE(opened.isEmpty());

    // No text field in focus: the keys open their windows.
    feld.clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(&f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&f, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(opened, (QStringList{QStringLiteral("abitur"), QStringLiteral("fhr")}));
}

// The catalogue window open on one year group, another chosen through the menu while the Abitur
// window holds grades: leaving the catalogue by its exit button keeps the year group chosen
// last and asks nothing, since nothing changed in the catalogue window.
TEST_F(YearGroupChoice, LeavingTheCatalogueKeepsAYearGroupChosenElsewhere)
{
    fakeTargets();
    startWith({{QStringLiteral("A"), kDefaultList}, {QStringLiteral("B"), QStringLiteral("Deu,Eng,Mat")}});
    jahrgang(0)->trigger();
    Faecher& f = oeffneFaecher();
    ASSERT_EQ(f.PopupJahrg().text(), QStringLiteral("A"));
    AHRDaten& abitur = AHRDatenOeffnen();
    QTest::keyClicks(&abitur.N1(0), QStringLiteral("11"));

    rec.answers = {DialogButton::Alternate}; // "Nicht speichern"
    jahrgang(1)->trigger();
    ASSERT_EQ(globalsModule.Jhrg, QStringLiteral("B"));
    QTest::keyClicks(&abitur.N1(2), QStringLiteral("9"));
    rec.clear();

    QTest::mouseClick(&f.Ausg(), Qt::LeftButton, Qt::NoModifier, f.Ausg().rect().center());
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(Faecher::existing(), nullptr);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("B"));
    EXPECT_EQ(globalsModule.Fachfolge, QStringLiteral("Deu,Eng,Mat"));
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang B"));
    EXPECT_EQ(abitur.N1(2).text(), QStringLiteral("9"));
}

// A year group deleted by its typed name while another one is chosen in the catalogue: the one
// chosen is current from then on, in the shared state, the file menu, the start window's list,
// the messages and the catalogue opened again; the exit button keeps it so.
TEST_F(YearGroupChoice, DeletingTheCurrentYearGroupByNameLeavesTheChosenOneCurrent)
{
    fakeTargets();
    const QString s1Liste = QString(kDefaultList).replace(u',', QStringLiteral(", "));
    Startfenster& w = startWith(
        {{QStringLiteral("S1"), kDefaultList}, {QStringLiteral("S2"), kDefaultList}, {QStringLiteral("s1"), s1Liste}});
    auto klick = [](QWidget& b) { QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, b.rect().center()); };
    clickRow(w.Listbox1(), 1);
    ASSERT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang S2"));
    ASSERT_TRUE(calculationButtons(w));

    Faecher& f = oeffneFaecher();
    ASSERT_EQ(f.PopupJahrg().text(), QStringLiteral("S2"));
    f.PopupJahrg().setCurrentIndex(2);
    emit f.PopupJahrg().activated(2);
    ASSERT_EQ(f.Fachlist().text(), s1Liste);
    f.JgBezeichnung().setText(QStringLiteral("S2"));
    rec.clear();
    rec.answers = {DialogButton::Action};
    klick(f.Speichern1());
    EXPECT_EQ(rec.calls.size(), 1u); // the question alone
    klick(f.Ausg());
    ASSERT_EQ(Faecher::existing(), nullptr);

    const auto& g = globalsModule;
    EXPECT_EQ(g.Jhrg, QStringLiteral("s1"));
    EXPECT_EQ(g.Fachfolge, s1Liste);
    EXPECT_TRUE(g.ok_faecher);
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang s1"));
    EXPECT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))),
              (QStringList{QStringLiteral("S1"), QStringLiteral("s1")}));
    ASSERT_EQ(w.Listbox1().listCount(), 2);
    ASSERT_EQ(w.Listbox1().listIndex(), 1);
    EXPECT_EQ(w.Listbox1().cell(1, 0), QStringLiteral("s1"));
    EXPECT_TRUE(calculationButtons(w));
    EXPECT_EQ(currentYearGroupStays(), QStringLiteral("Gewählt bleibt der Jahrgang „s1“."));

    Faecher& wieder = oeffneFaecher();
    EXPECT_EQ(wieder.PopupJahrg().listIndex(), 1);
    EXPECT_EQ(wieder.PopupJahrg().text(), QStringLiteral("s1"));
    EXPECT_EQ(wieder.Fachlist().text(), s1Liste);
}

QStringList zeilen(const ListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i)
        out << list.cell(i, 0);
    return out;
}

// A year group saved or deleted in the catalogue window shows at once in the start window's list
// and in the year-group menu; the list marks the year group that is current, also the one the
// catalogue window made current.
TEST_F(YearGroupChoice, YearGroupsSavedOrDeletedInTheCatalogueShowAtOnce)
{
    fakeTargets();
    Startfenster& w = startWith({});
    ASSERT_EQ(zeilen(w.Listbox1()), QStringList{QStringLiteral("?")});
    ASSERT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))), QStringList{QStringLiteral("??")});
    auto klick = [](QWidget& b) { QTest::mouseClick(&b, Qt::LeftButton, Qt::NoModifier, b.rect().center()); };
    auto speichere = [&](const QString& name) {
        Faecher& f = oeffneFaecher();
        QApplication::setActiveWindow(&f);
        f.JgBezeichnung().setText(name);
        klick(f.Speichern());
        return &f;
    };

    // The first start: the new year group replaces "?" and "??", and the exit makes it current.
    Faecher* f = speichere(QStringLiteral("2026"));
    EXPECT_EQ(zeilen(w.Listbox1()), QStringList{QStringLiteral("2026")});
    EXPECT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))), QStringList{QStringLiteral("2026")});
    klick(f->Ausg());
    EXPECT_TRUE(globalsModule.ok_faecher);
    clickRow(w.Listbox1(), 0);
    ASSERT_TRUE(calculationButtons(w));

    // A second one: appended to both, and current: the list marks it, and its exit keeps it so.
    Faecher* zweiter = speichere(QStringLiteral("2027"));
    EXPECT_EQ(zeilen(w.Listbox1()), (QStringList{QStringLiteral("2026"), QStringLiteral("2027")}));
    EXPECT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))),
              (QStringList{QStringLiteral("2026"), QStringLiteral("2027")}));
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("2027"));
    EXPECT_EQ(w.Listbox1().listIndex(), 1);
    EXPECT_TRUE(calculationButtons(w));
    klick(zweiter->Ausg());
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang 2027"));
    EXPECT_EQ(w.Listbox1().listIndex(), 1);
    // A click on the year group marked before makes it current again.
    clickRow(w.Listbox1(), 0);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("2026"));
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang 2026"));
    jahrgang(1)->trigger();
    EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang 2027"));
    EXPECT_EQ(w.Listbox1().listIndex(), 1);

    // Deleting the first: gone from both.
    Faecher& g = oeffneFaecher();
    g.JgBezeichnung().setText(QStringLiteral("2026"));
    rec.answers = {DialogButton::Action};
    klick(g.Speichern1());
    EXPECT_EQ(zeilen(w.Listbox1()), QStringList{QStringLiteral("2027")});
    EXPECT_EQ(texts(MenuBar1::instance().members(QStringLiteral("jahrgang"))), QStringList{QStringLiteral("2027")});
    // The chosen row went with it: the list shows the current year group.
    EXPECT_EQ(w.Listbox1().listIndex(), 0);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("2027"));
    EXPECT_TRUE(calculationButtons(w));
}

} // namespace
