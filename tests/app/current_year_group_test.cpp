// The current year group through the real windows: whichever place makes a year group current
// (the catalogue window saving, choosing or deleting one, the year-group menu, the start window's
// list), the whole program shows it and works with it at once, and a change the user cancels
// leaves all of it as it was.

#include "app_fixture.h"

#include "abitur/window/ahr_daten.h"
#include "catalogue/faecher_fenster.h"
#include "fhr/window/fhr_daten.h"
#include "platform/ui/program_style.h"
#include "support/drawn_texts.h"
#include "support/mouse_rest.h"
#include "support/qstring_printer.h"
#include "support/text_input.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolTip>

#include <functional>

namespace {

const QString kListeA = kDefaultList;
const QString kListeB = QStringLiteral("Deu, Eng, Kun, PGW, Mat, Bio, Spo, Sem");
const QString kListeC = QStringLiteral("Deu, Eng, Fra, Kun, PGW, Ges, Mat, Phy, Bio, Spo, Sem");

QStringList codesOf(const QString& liste)
{
    QStringList out;
    for (const QString& code : liste.split(u','))
        if (!code.trimmed().isEmpty())
            out << code.trimmed();
    return out;
}

QStringList rowsOf(const ListBox& list)
{
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i)
        out << list.cell(i, 0);
    return out;
}

// The subjects the Abitur window shows in its rows (each named by its code in this catalogue).
QStringList abiturRows(AHRDaten& a)
{
    QStringList out;
    for (int r = 0; r < 30; ++r)
        if (!a.FA(r).isHidden())
            out << a.FA(r).text();
    return out;
}

class CurrentYearGroup : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        wireShellTargets(shellTargets());
        prefsWithPageSetup();
    }

    // A start on a catalogue with these year groups and the default subjects.
    Startfenster& startWith(const std::vector<std::pair<QString, QString>>& yearGroups)
    {
        catalogue(yearGroups, kDefaultSubjects);
        EXPECT_EQ(start(), App::Start::Run);
        rec.clear();
        return Startfenster::instance();
    }

    // "2027" (list A) current from the start window, "2028" (list B) beside it; the Abitur
    // window and the catalogue window opened from the start window.
    Startfenster& twoYearGroupsWithTheirWindows()
    {
        Startfenster& w = startWith({{QStringLiteral("2027"), kListeA}, {QStringLiteral("2028"), kListeB}});
        clickRow(w.Listbox1(), 0);
        click(w.AHREin());
        click(w.ZensEingab11());
        rec.clear();
        return w;
    }

    static void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center()); }

    // Replaces what a text input holds, as the user does.
    static void type(QWidget& w, const QString& text)
    {
        leereEingabe(w);
        QTest::keyClicks(&w, text);
    }

    static Faecher& catalogueWindow()
    {
        Faecher* f = Faecher::existing();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // The catalogue window's year-group actions as the user takes them.
    static void save(const QString& name, const QString& liste)
    {
        Faecher& f = catalogueWindow();
        type(f.JgBezeichnung(), name);
        type(f.Fachlist(), liste);
        click(f.Speichern());
    }
    void remove(const QString& name)
    {
        Faecher& f = catalogueWindow();
        type(f.JgBezeichnung(), name);
        rec.answers.push_front(DialogButton::Action); // "Löschen", before any later question
        click(f.Speichern1());
    }
    static void choose(Qt::Key key) { QTest::keyClick(&catalogueWindow().PopupJahrg(), key); }

    static QStringList storedYearGroups()
    {
        QStringList out;
        const RecordSet rs =
            MarulDB()
                .SQLSelect(QStringLiteral("SELECT Jahrgang, JahrgFaecher FROM Jahrgaenge ORDER BY JahrgNummer"))
                .value_or(RecordSet{});
        for (const QStringList& row : rs.rows())
            out << row.join(u'|');
        return out;
    }

    // The year group is current everywhere: in the shared state, the file menu and the
    // calculation items, the start window's row and buttons, the catalogue window's chooser and
    // the rows of an open Abitur window.
    static void expectCurrent(Startfenster& w, const QString& name, const QString& liste)
    {
        const auto& g = globalsModule;
        EXPECT_EQ(g.Jhrg, name);
        EXPECT_EQ(g.Fachfolge, liste);
        EXPECT_TRUE(g.ok_faecher);
        EXPECT_EQ(g.fachanzahl, codesOf(liste).size());
        EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang ") + name);
        EXPECT_TRUE(AufgabenAbschluss()->isEnabled());
        EXPECT_TRUE(FHRBerechn()->isEnabled());
        const int row = w.Listbox1().listIndex();
        EXPECT_EQ(row < 0 ? QString() : w.Listbox1().cell(row, 0), name);
        EXPECT_TRUE(w.AHREin().isEnabled());
        EXPECT_TRUE(w.FHRein().isEnabled());
        EXPECT_TRUE(w.ZensEingab1().isEnabled());
        if (Faecher* f = Faecher::existing()) {
            EXPECT_EQ(f->PopupJahrg().text(), name);
        }
        if (AHRDaten* a = AHRDaten::existing()) {
            EXPECT_EQ(abiturRows(*a), codesOf(liste));
        }
    }

    // "AHR berechnen" in the start window opens the Abitur window on the current list.
    static void expectAbiturFromTheStartWindow(Startfenster& w, const QString& liste)
    {
        if (AHRDaten* open = AHRDaten::existing()) {
            open->close();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ASSERT_EQ(AHRDaten::existing(), nullptr);
        click(w.AHREin());
        AHRDaten* a = AHRDaten::existing();
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(abiturRows(*a), codesOf(liste));
    }

    // A fresh catalogue file and a fresh run of the program for the next road.
    void startAnew()
    {
        rec.answers = {DialogButton::Alternate, DialogButton::Alternate}; // nothing kept at the end
        restart();
        rec.answers.clear();
        QFile::remove(path(QStringLiteral("Quendora.sqlite")));
    }
};

// The teacher's first steps: two year groups made in an empty catalogue; the last one saved is
// current at once, and the start window's marked row, its buttons and the file menu say so.
TEST_F(CurrentYearGroup, YearGroupsMadeInAnEmptyCatalogueAreCurrentAtOnce)
{
    Startfenster& w = startWith({});
    clickRow(w.Listbox1(), 0); // "?"
    save(QStringLiteral("2027"), kListeA);
    save(QStringLiteral("2028"), kListeB);
    EXPECT_EQ(rowsOf(w.Listbox1()), (QStringList{QStringLiteral("2027"), QStringLiteral("2028")}));
    expectCurrent(w, QStringLiteral("2028"), kListeB);

    // Leaving the catalogue keeps it so; a click on the marked row chooses it as any row.
    click(catalogueWindow().Ausg());
    clickRow(w.Listbox1(), 1);
    expectCurrent(w, QStringLiteral("2028"), kListeB);
    expectAbiturFromTheStartWindow(w, kListeB);
}

// Each road from the same start: "2027" current, the Abitur and the catalogue window open. Taken
// once without unsaved work, and once with an unsaved grade in the Abitur window, where every
// road that would change the rows asks first and "Abbrechen" leaves everything as it was.
TEST_F(CurrentYearGroup, EveryRoadMakesTheYearGroupCurrentEverywhereOrCancelledNothing)
{
    struct Road {
        const char* name;
        std::function<void(Startfenster&)> take;
        QString current;
        QString liste;
        QStringList rows; // the start window's list afterwards
        bool asks;        // the rows change, so unsaved work is asked for
    };
    const QStringList both{QStringLiteral("2027"), QStringLiteral("2028")};
    const std::vector<Road> roads = {
        {"catalogue: a new year group saved", [](Startfenster&) { save(QStringLiteral("2029"), kListeC); },
         QStringLiteral("2029"), kListeC, both + QStringList{QStringLiteral("2029")}, true},
        {"catalogue: the list of the one shown changed and saved", [](Startfenster&) { save(QString(), kListeC); },
         QStringLiteral("2027"), kListeC, both, true},
        {"catalogue: another one chosen", [](Startfenster&) { choose(Qt::Key_End); }, QStringLiteral("2028"), kListeB,
         both, true},
        {"catalogue: renamed (saved under a new name, the old one deleted)",
         [this](Startfenster&) {
             save(QStringLiteral("2027a"), kListeA);
             remove(QStringLiteral("2027"));
         },
         QStringLiteral("2027a"), kListeA, QStringList{QStringLiteral("2028"), QStringLiteral("2027a")}, false},
        {"catalogue: the current one deleted", [this](Startfenster&) { remove(QStringLiteral("2027")); },
         QStringLiteral("2028"), kListeB, QStringList{QStringLiteral("2028")}, true},
        {"year-group menu", [](Startfenster&) { jahrgang(1)->trigger(); }, QStringLiteral("2028"), kListeB, both, true},
        {"start window", [](Startfenster& w) { clickRow(w.Listbox1(), 1); }, QStringLiteral("2028"), kListeB, both,
         true},
    };
    for (const Road& road : roads) {
        for (const bool unsaved : {false, true}) {
            SCOPED_TRACE(std::string(road.name) + (unsaved ? ", unsaved work kept" : ""));
            startAnew();
            Startfenster& w = twoYearGroupsWithTheirWindows();
            const QStringList stored = storedYearGroups();
            AHRDaten& abitur = *AHRDaten::existing();
            if (unsaved)
                QTest::keyClicks(&abitur.N1(0), QStringLiteral("11"));
            rec.answers = {DialogButton::Cancel}; // "Abbrechen" to a question about unsaved work
            road.take(w);
            EXPECT_EQ(rec.answers.empty(), unsaved && road.asks);
            if (unsaved && road.asks) {
                EXPECT_EQ(rowsOf(w.Listbox1()), both);
                EXPECT_EQ(storedYearGroups(), stored);
                expectCurrent(w, QStringLiteral("2027"), kListeA);
            } else {
                EXPECT_EQ(rowsOf(w.Listbox1()), road.rows);
                expectCurrent(w, road.current, road.liste);
            }
            if (unsaved)
                EXPECT_EQ(abitur.N1(0).text(), QStringLiteral("11"));
            else
                expectAbiturFromTheStartWindow(w, road.liste);
        }
    }
}

// A click on the row that is marked works as a click on any other row: the entry "?" opens the
// catalogue again, and a year group is read again from the catalogue.
TEST_F(CurrentYearGroup, AClickOnTheMarkedRowChoosesItAgain)
{
    Startfenster& empty = startWith({});
    clickRow(empty.Listbox1(), 0);
    ASSERT_NE(Faecher::existing(), nullptr);
    Faecher::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(Faecher::existing(), nullptr);
    ASSERT_EQ(empty.Listbox1().listIndex(), 0);
    clickRow(empty.Listbox1(), 0);
    EXPECT_NE(Faecher::existing(), nullptr);

    startAnew();
    Startfenster& w = startWith({{QStringLiteral("2027"), kListeA}});
    clickRow(w.Listbox1(), 0);
    // Another program changed the list since.
    ASSERT_TRUE(MarulDB().SQLExecute(QStringLiteral("UPDATE Jahrgaenge SET JahrgFaecher = ?"), {kListeC}));
    clickRow(w.Listbox1(), 0);
    expectCurrent(w, QStringLiteral("2027"), kListeC);
}

// With the catalogue, the Abitur and the FHR window open, a click into the catalogue's field of
// the year group's subjects gives that field the focus, also after a choice in the catalogue has
// marked another year group in the start window.
TEST_F(CurrentYearGroup, AClickIntoTheCatalogueFieldKeepsTheFocusThere)
{
    Startfenster& w = twoYearGroupsWithTheirWindows();
    click(w.FHRein());
    ASSERT_NE(FHRDaten::existing(), nullptr);
    Faecher& f = catalogueWindow();
    QCoreApplication::processEvents(); // the window system's answers to the windows shown

    for (const Qt::Key choice : {Qt::Key_unknown, Qt::Key_End}) {
        SCOPED_TRACE(choice == Qt::Key_End ? "after a choice" : "at first");
        if (choice != Qt::Key_unknown)
            choose(choice);
        QWidget* field = f.Fachlist().viewport();
        QTest::mouseClick(field, Qt::LeftButton, Qt::NoModifier, field->rect().center());
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &f);
        EXPECT_EQ(QApplication::focusWidget(), &f.Fachlist());
    }
    EXPECT_EQ(w.Listbox1().cell(w.Listbox1().listIndex(), 0), QStringLiteral("2028"));
}

// The start window is narrow for the file menu's title: the name of the current year group is
// drawn whole, or the title's tooltip shows it whole.
TEST_F(CurrentYearGroup, TheCurrentYearGroupsNameCanBeReadInTheStartWindowsMenu)
{
    struct Case {
        QString name;
        bool drawnWhole;
    };
    const Case cases[] = {{QStringLiteral("2026"), true},
                          {QStringLiteral("Beispieljahrgang"), true},
                          {QStringLiteral("Abiturjahrgang 2026/27 Profiloberstufe"), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        startAnew();
        Startfenster& w = startWith({{c.name, kListeA}});
        clickRow(w.Listbox1(), 0);
        auto* bar = qobject_cast<QMenuBar*>(w.menuBar());
        ASSERT_NE(bar, nullptr);
        const QRect at = bar->actionGeometry(FileMenu());
        QString drawn;
        for (const drawn::Text& t : drawn::textsOf(*bar))
            if (at.contains(t.box.center().toPoint()))
                drawn += t.text;
        const QString title = QStringLiteral("Jahrgang ") + c.name;
        EXPECT_EQ(drawn.contains(c.name), c.drawnWhole) << drawn.toStdString();

        QHelpEvent help(QEvent::ToolTip, at.center(), bar->mapToGlobal(at.center()));
        QApplication::sendEvent(bar, &help);
        EXPECT_EQ(QToolTip::isVisible() ? QToolTip::text() : QString(), drawn == title ? QString() : title);
        QToolTip::hideText();
    }
}

// The start window's title shortened to the end of a long name is read whole where the mouse rests
// on it: in the active start window, and beside the catalogue window in which the year group was
// made current and which is then the active one.
TEST_F(CurrentYearGroup, TheShortenedTitleShowsTheWholeNameWhereTheMouseRestsOnIt)
{
    const QString name = QStringLiteral("Abiturjahrgang 2029 Nord");
    Startfenster& w = startWith({{name, kListeA}});
    clickRow(w.Listbox1(), 0);
    auto* bar = qobject_cast<QMenuBar*>(w.menuBar());
    ASSERT_NE(bar, nullptr);
    const QPoint title = bar->actionGeometry(FileMenu()).center();
    ASSERT_TRUE(menuTitleCut(*bar, FileMenu()));

    QApplication::setActiveWindow(&w);
    EXPECT_EQ(restMouseOn(*bar, title), QStringLiteral("Jahrgang ") + name);

    click(w.ZensEingab11());
    QApplication::setActiveWindow(&catalogueWindow());
    ASSERT_FALSE(w.isActiveWindow());
    EXPECT_EQ(restMouseOn(*bar, title), QStringLiteral("Jahrgang ") + name);
    // A title drawn whole has no tooltip.
    EXPECT_EQ(restMouseOn(*bar, bar->actionGeometry(MenuBar1::instance().item(QStringLiteral("HilfeMenu"))).center()),
              QString());
}

} // namespace
