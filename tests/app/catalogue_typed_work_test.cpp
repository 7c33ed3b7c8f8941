// What is typed into the catalogue window and not saved is the user's work: every road that would
// replace or drop it (another year group made current in the start window, the menu or the
// catalogue's own chooser; another subject chosen in the list; the catalogue's exit button and
// close box; "Ende"; a log-off) asks once, with the question the calculation windows ask.
// "Abbrechen" leaves everything as it was, "Speichern" stores as the catalogue's own saves do,
// "Nicht speichern" goes on as without work.

#include "app_fixture.h"

#include "catalogue/faecher_fenster.h"
#include "catalogue/jahrgaenge.h"
#include "support/event_loop.h"
#include "support/qstring_printer.h"
#include "support/text_input.h"

#include <QCloseEvent>
#include <QFile>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <map>
#include <optional>
#include <random>

namespace {

const QString kBeispiel = QStringLiteral("Beispieljahrgang");
const QString kKurz = QStringLiteral("Kurzjahrgang");
const QString kListeA = kDefaultList;
const QString kListeB = QStringLiteral("Deu, Eng, Kun, PGW, Mat, Bio, Spo, Sem");
const QString kGetippt = kListeA + QStringLiteral(", Inf2");
const QString kNeu = QStringLiteral("Neujahrgang");
// The subjects as the catalogue lists them (code, name, task field); each is named by its code.
const QString kDeutsch = QStringLiteral("Deu|Deu|1");
const QString kDeutschUmbenannt = QStringLiteral("Deu|Deutsch|1");
const QString kInformatik = QStringLiteral("Inf|Informatik|3");

struct Sitzung : Sitzungsende {
    int abgebrochen = 0;
    bool darfFragen() override { return true; }
    void abbrechen() override { ++abgebrochen; }
};

class CatalogueTypedWork : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        wireShellTargets(shellTargets());
    }

    // A fresh run on a fresh catalogue: "Beispieljahrgang" current from the start window, the
    // catalogue window opened from there and showing it.
    Startfenster& begin(const QString& listeA = kListeA)
    {
        restart();
        QFile::remove(path(QStringLiteral("Quendora.sqlite")));
        prefsWithPageSetup();
        catalogue({{kBeispiel, listeA}, {kKurz, kListeB}}, kDefaultSubjects);
        EXPECT_EQ(start(), App::Start::Run);
        Startfenster& w = Startfenster::instance();
        clickRow(w.Listbox1(), 0);
        click(w.ZensEingab11());
        rec.clear();
        return w;
    }

    // The list of "Beispieljahrgang" as the catalogue shows it in the next run of the program
    // (the first year group, shown when none is current).
    QString storedThroughTheCatalogue()
    {
        restart();
        EXPECT_EQ(start(), App::Start::Run);
        click(Startfenster::instance().ZensEingab11());
        Faecher* f = Faecher::existing();
        EXPECT_NE(f, nullptr);
        EXPECT_EQ(f ? f->PopupJahrg().text() : QString(), kBeispiel);
        return f ? f->Fachlist().text() : QString();
    }

    // Every year group as the next run of the program makes it current from the start window:
    // its list as stored (line ends as written) and the number of its subjects.
    std::map<QString, std::pair<QString, Integer>> storedInTheNextRun()
    {
        restart();
        EXPECT_EQ(start(), App::Start::Run);
        std::map<QString, std::pair<QString, Integer>> lists;
        ListBox& list = Startfenster::instance().Listbox1();
        for (int r = 0; r < list.listCount(); ++r) {
            clickRow(list, r);
            lists[globalsModule.Jhrg] = {globalsModule.Fachfolge, globalsModule.fachanzahl};
        }
        return lists;
    }

    static void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center()); }
    static Faecher& catalogueWindow()
    {
        Faecher* f = Faecher::existing();
        EXPECT_NE(f, nullptr);
        return *f;
    }
    // Moves the chooser's selection row by row with the arrow keys, as the user does.
    static void chooseRow(PopupMenu& popup, int row)
    {
        while (popup.listIndex() < row)
            QTest::keyClick(&popup, Qt::Key_Down);
        while (popup.listIndex() > row)
            QTest::keyClick(&popup, Qt::Key_Up);
    }
    // ", Inf2" typed at the end of "Fächer des Jahrgangs".
    static void typeInf2(Faecher& f)
    {
        QTest::keyClick(&f.Fachlist(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(&f.Fachlist(), QStringLiteral(", Inf2"));
    }
    static void closeBox(QWidget& w)
    {
        QCloseEvent schliessen;
        QSpontaneKeyEvent::setSpontaneous(&schliessen);
        QCoreApplication::sendEvent(w.windowHandle(), &schliessen);
    }

    // The catalogue's subject list as it shows the rows: code, name, task field.
    static QStringList subjectRows(const Faecher& f)
    {
        QStringList rows;
        for (int r = 0; r < f.FaecherList().listCount(); ++r)
            rows << f.FaecherList().cell(r, 0) + u'|' + f.FaecherList().cell(r, 1) + u'|' + f.FaecherList().cell(r, 2);
        return rows;
    }
    // "Deu" chosen in the list (its first row) and renamed "Deutsch".
    static void renameDeu(Faecher& f)
    {
        clickRow(f.FaecherList(), 0);
        ASSERT_EQ(f.FachKuerzel().text(), QStringLiteral("Deu"));
        leereEingabe(f.FachName());
        QTest::keyClicks(&f.FachName(), QStringLiteral("Deutsch"));
    }
    // A new subject: code, name, task field and the subject it replaces; without a note it is
    // stored with the note " (Mus)", which a later save of it would trim.
    static void typeInformatik(Faecher& f)
    {
        click(f.BevelButton1());
        QTest::keyClicks(&f.FachKuerzel(), QStringLiteral("Inf"));
        QTest::keyClicks(&f.FachName(), QStringLiteral("Informatik"));
        QTest::keyClicks(&f.FachAufgfeld(), QStringLiteral("3"));
        f.ZuFach().menu()->actions().at(6)->trigger();
        ASSERT_EQ(f.ZuFach().caption(), QStringLiteral("Mus"));
    }
    // The question for the typed entries of this year group and this subject (empty: none typed).
    static QString question(const QString& yearGroup, const QString& subject)
    {
        QStringList what;
        if (!yearGroup.isEmpty())
            what << QStringLiteral("am Jahrgang „") + yearGroup + QStringLiteral("“");
        if (!subject.isEmpty())
            what << QStringLiteral("am Fach „") + subject + QStringLiteral("“");
        return QStringLiteral("Änderungen ") + what.join(QStringLiteral(" und ")) + QStringLiteral(" speichern?");
    }

    std::vector<RecordingUi::Call> questions() const
    {
        std::vector<RecordingUi::Call> out;
        for (const RecordingUi::Call& c : rec.calls)
            if (c.kind == QStringLiteral("ask"))
                out.push_back(c);
        return out;
    }
    void expectOneQuestion(const QString& message)
    {
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1U);
        const MessageDialog& d = asked.front().dialog;
        EXPECT_EQ(d.message, message);
        EXPECT_EQ(d.explanation, QStringLiteral("Was nicht gespeichert ist, geht sonst verloren."));
        EXPECT_EQ(d.actionCaption, QStringLiteral("Speichern"));
        EXPECT_EQ(d.alternateCaption, QStringLiteral("Nicht speichern"));
        EXPECT_EQ(d.cancelCaption, QStringLiteral("Abbrechen"));
        EXPECT_TRUE(d.cancelIsDefault);
    }
    // Nothing changed: the catalogue open with the typed text, "Beispieljahrgang" current in the
    // shared state, the file menu, the start window and the catalogue's chooser.
    static void expectAllKept(Startfenster& w, Faecher& f, const QString& typed)
    {
        ASSERT_EQ(Faecher::existing(), &f);
        EXPECT_EQ(f.Fachlist().text(), typed);
        EXPECT_EQ(f.PopupJahrg().text(), kBeispiel);
        EXPECT_EQ(globalsModule.Jhrg, kBeispiel);
        EXPECT_EQ(globalsModule.Fachfolge, kListeA);
        EXPECT_EQ(MenuBar1::text(FileMenu()), QStringLiteral("Jahrgang ") + kBeispiel);
        EXPECT_EQ(w.Listbox1().listIndex(), 0);
    }
};

// Roads × answers from the same start, each once with ", Inf2" typed, with a subject typed (an
// existing one renamed, a new one) and with both; untouched, typed back to the stored text, or
// saved with "Fach speichern", no road asks. Another year group leaves the subject fields alone
// and asks for the list alone.
TEST_F(CatalogueTypedWork, EveryRoadAsksOnceAndDoesWhatTheAnswerSays)
{
    enum class Then { NextYearGroup, Closed, Ended, SessionEnds };
    struct Road {
        const char* name;
        Then then;
        std::function<void(Startfenster&, Faecher&, Sitzung&)> take;
    };
    const std::vector<Road> roads = {
        {"start window", Then::NextYearGroup, [](Startfenster& w, Faecher&, Sitzung&) { clickRow(w.Listbox1(), 1); }},
        {"year-group menu", Then::NextYearGroup, [](Startfenster&, Faecher&, Sitzung&) { jahrgang(1)->trigger(); }},
        {"catalogue's chooser", Then::NextYearGroup,
         [](Startfenster&, Faecher& f, Sitzung&) { QTest::keyClick(&f.PopupJahrg(), Qt::Key_End); }},
        {"catalogue's exit button", Then::Closed, [](Startfenster&, Faecher& f, Sitzung&) { click(f.Ausg()); }},
        {"catalogue's close box", Then::Closed, [](Startfenster&, Faecher& f, Sitzung&) { closeBox(f); }},
        {"Ende", Then::Ended, [](Startfenster& w, Faecher&, Sitzung&) { click(w.ZeugnKonf1()); }},
        {"log-off", Then::SessionEnds, [](Startfenster&, Faecher&, Sitzung& s) { App::sitzungEndet(s); }},
    };
    enum class Work { Typed, Untouched, TypedBack };
    enum class Subject { None, Renamed, New, Chosen, RenamedBack, NewSaved, NewSavedChosen };
    struct Case {
        const char* name;
        Work work;
        Subject subject;
        std::optional<DialogButton> answer;
        bool typedName = false; // "Neujahrgang" typed into "neuer Jahrgang"
    };
    const std::vector<Case> cases = {
        {"Abbrechen", Work::Typed, Subject::None, DialogButton::Cancel},
        {"Speichern", Work::Typed, Subject::None, DialogButton::Action},
        {"Nicht speichern", Work::Typed, Subject::None, DialogButton::Alternate},
        {"untouched", Work::Untouched, Subject::None, std::nullopt},
        {"typed back to the stored list", Work::TypedBack, Subject::None, std::nullopt},
        {"subject renamed, Abbrechen", Work::Untouched, Subject::Renamed, DialogButton::Cancel},
        {"subject renamed, Speichern", Work::Untouched, Subject::Renamed, DialogButton::Action},
        {"subject renamed, Nicht speichern", Work::Untouched, Subject::Renamed, DialogButton::Alternate},
        {"new subject, Abbrechen", Work::Untouched, Subject::New, DialogButton::Cancel},
        {"new subject, Speichern", Work::Untouched, Subject::New, DialogButton::Action},
        {"new subject, Nicht speichern", Work::Untouched, Subject::New, DialogButton::Alternate},
        {"list and new subject, Abbrechen", Work::Typed, Subject::New, DialogButton::Cancel},
        {"list and new subject, Speichern", Work::Typed, Subject::New, DialogButton::Action},
        {"list and new subject, Nicht speichern", Work::Typed, Subject::New, DialogButton::Alternate},
        {"subject chosen, untouched", Work::Untouched, Subject::Chosen, std::nullopt},
        {"subject renamed back", Work::Untouched, Subject::RenamedBack, std::nullopt},
        {"new subject saved", Work::Untouched, Subject::NewSaved, std::nullopt},
        {"new subject saved, then chosen", Work::Untouched, Subject::NewSavedChosen, std::nullopt},
        {"name typed, Abbrechen", Work::Untouched, Subject::None, DialogButton::Cancel, true},
        {"name typed, Speichern", Work::Untouched, Subject::None, DialogButton::Action, true},
        {"name typed, Nicht speichern", Work::Untouched, Subject::None, DialogButton::Alternate, true},
        {"name and list typed, Speichern", Work::Typed, Subject::None, DialogButton::Action, true},
        {"name and list typed, Nicht speichern", Work::Typed, Subject::None, DialogButton::Alternate, true},
    };
    for (const Road& road : roads) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(road.name) + ", " + c.name);
            Startfenster& w = begin();
            Faecher& f = catalogueWindow();
            if (c.work != Work::Untouched)
                typeInf2(f);
            if (c.work == Work::TypedBack)
                for (int i = 0; i < 6; ++i)
                    QTest::keyClick(&f.Fachlist(), Qt::Key_Backspace);
            if (c.typedName)
                QTest::keyClicks(&f.JgBezeichnung(), kNeu);
            QString typedName;
            switch (c.subject) {
            case Subject::None:
                break;
            case Subject::Renamed:
                renameDeu(f);
                typedName = QStringLiteral("Deutsch");
                break;
            case Subject::New:
                typeInformatik(f);
                typedName = QStringLiteral("Informatik");
                break;
            case Subject::Chosen:
                clickRow(f.FaecherList(), 0);
                break;
            case Subject::RenamedBack:
                clickRow(f.FaecherList(), 0);
                QTest::keyClicks(&f.FachName(), QStringLiteral("tsch"));
                for (int i = 0; i < 4; ++i)
                    QTest::keyClick(&f.FachName(), Qt::Key_Backspace);
                break;
            case Subject::NewSaved:
            case Subject::NewSavedChosen:
                typeInformatik(f);
                click(f.FachSpeichern());
                if (c.subject == Subject::NewSavedChosen) {
                    clickRow(f.FaecherList(), int(subjectRows(f).indexOf(kInformatik)));
                    EXPECT_EQ(f.FachZusatz().text(), QStringLiteral(" (Mus)"));
                }
                break;
            }
            rec.clear();
            // Another year group replaces the list area and the name typed for it: the subject
            // fields stay.
            const bool listAsked = c.work == Work::Typed || c.typedName;
            const bool subjectAsked = !typedName.isEmpty() && road.then != Then::NextYearGroup;
            const bool asked = listAsked || subjectAsked;
            rec.answers.clear();
            if (asked)
                rec.answers = {*c.answer};
            Sitzung sitzung;
            const bool goesOn = !asked || c.answer != DialogButton::Cancel;
            int rc = -1;
            if (road.then == Then::Ended && goesOn)
                rc = runUntilTheProgramEnds([&] { road.take(w, f, sitzung); });
            else
                road.take(w, f, sitzung);

            if (asked)
                expectOneQuestion(question(listAsked ? (c.typedName ? kNeu : kBeispiel) : QString(),
                                           subjectAsked ? typedName : QString()));
            else
                EXPECT_TRUE(questions().empty());
            if (!goesOn) {
                expectAllKept(w, f, c.work == Work::Typed ? kGetippt : kListeA);
                EXPECT_EQ(f.JgBezeichnung().text(), c.typedName ? kNeu : QString());
                EXPECT_EQ(f.FachName().text(), typedName);
                EXPECT_EQ(sitzung.abgebrochen, road.then == Then::SessionEnds ? 1 : 0);
            } else {
                switch (road.then) {
                case Then::NextYearGroup:
                    EXPECT_EQ(globalsModule.Jhrg, kKurz);
                    EXPECT_EQ(w.Listbox1().listIndex(), 1);
                    EXPECT_EQ(f.PopupJahrg().text(), kKurz);
                    EXPECT_EQ(f.Fachlist().text(), kListeB);
                    EXPECT_EQ(f.JgBezeichnung().text(), QString());
                    if (!typedName.isEmpty()) {
                        EXPECT_EQ(f.FachName().text(), typedName);
                    }
                    break;
                case Then::Closed:
                    EXPECT_EQ(Faecher::existing(), nullptr);
                    break;
                case Then::Ended:
                    EXPECT_EQ(rc, 0);
                    break;
                case Then::SessionEnds:
                    EXPECT_EQ(sitzung.abgebrochen, 0);
                    break;
                }
            }
            const bool saved = asked && c.answer == DialogButton::Action;
            // A typed name takes the list it was typed for; without one the year group shown does.
            EXPECT_EQ(storedThroughTheCatalogue(), saved && !c.typedName && listAsked ? kGetippt : kListeA);
            EXPECT_EQ(katalog::jahrgangsliste(kNeu),
                      saved && c.typedName ? std::optional(c.work == Work::Typed ? kGetippt : kListeA) : std::nullopt);
            const bool subjectSaved =
                (saved && subjectAsked) || c.subject == Subject::NewSaved || c.subject == Subject::NewSavedChosen;
            const QStringList rows = subjectRows(catalogueWindow());
            EXPECT_EQ(rows.contains(kDeutschUmbenannt), subjectSaved && c.subject == Subject::Renamed);
            EXPECT_EQ(rows.contains(kDeutsch), !(subjectSaved && c.subject == Subject::Renamed));
            EXPECT_EQ(rows.contains(kInformatik), subjectSaved && c.subject != Subject::Renamed);
        }
    }
}

// A name typed into "neuer Jahrgang" is work too: closing asks for it by its name. It was typed
// beside the list shown: another year group made current would leave it beside a list it was not
// typed for, so that asks for it first, and "Speichern" makes the year group with the list it was
// typed for; the next one's list then stands without a name. The name of a stored year group with
// its own list shown would change nothing and asks nothing.
TEST_F(CatalogueTypedWork, ATypedYearGroupNameIsAskedForBeforeItIsClosedAway)
{
    Startfenster& w = begin();
    Faecher& f = catalogueWindow();
    QTest::keyClicks(&f.JgBezeichnung(), QStringLiteral("Neujahrgang"));

    rec.answers = {DialogButton::Cancel};
    click(f.Ausg());
    expectOneQuestion(question(QStringLiteral("Neujahrgang"), {}));
    expectAllKept(w, f, kListeA);
    EXPECT_EQ(f.JgBezeichnung().text(), QStringLiteral("Neujahrgang"));

    rec.clear();
    rec.answers = {DialogButton::Action};
    clickRow(w.Listbox1(), 1);
    expectOneQuestion(question(QStringLiteral("Neujahrgang"), {}));
    EXPECT_EQ(globalsModule.Jhrg, kKurz);
    EXPECT_EQ(f.Fachlist().text(), kListeB);
    EXPECT_EQ(f.JgBezeichnung().text(), QString());

    rec.clear();
    closeBox(f);
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(Faecher::existing(), nullptr);

    // The name of a stored year group over its own list: nothing to ask.
    clickRow(w.Listbox1(), 0);
    click(w.ZensEingab11());
    Faecher& again = catalogueWindow();
    QTest::keyClicks(&again.JgBezeichnung(), QStringLiteral("Neujahrgang"));
    ASSERT_EQ(again.PopupJahrg().text(), kBeispiel);
    ASSERT_EQ(again.Fachlist().text(), kListeA);
    rec.clear();
    click(again.Ausg());
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(Faecher::existing(), nullptr);

    auto stored = storedInTheNextRun();
    EXPECT_EQ(stored[QStringLiteral("Neujahrgang")].first, kListeA);
    EXPECT_EQ(stored[kBeispiel].first, kListeA);
    EXPECT_EQ(stored[kKurz].first, kListeB);
}

// "Speichern" runs the catalogue's own checks: a list it refuses is said, and the road stops as
// after "Abbrechen".
TEST_F(CatalogueTypedWork, ARefusedSaveStopsTheRoad)
{
    Startfenster& w = begin();
    Faecher& f = catalogueWindow();
    QString zuLang = kListeA;
    for (int i = 0; i < 21; ++i)
        zuLang += QStringLiteral(", X%1").arg(i, 2, 10, QLatin1Char('0'));
    leereEingabe(f.Fachlist());
    QTest::keyClicks(&f.Fachlist(), zuLang);
    rec.answers = {DialogButton::Action};
    clickRow(w.Listbox1(), 1);
    expectOneQuestion(question(kBeispiel, {}));
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("Ein Jahrgang kann höchstens 35 Fächer haben.")});
    expectAllKept(w, f, zuLang);
    EXPECT_EQ(storedThroughTheCatalogue(), kListeA);
}

// A subject the save refuses is said, and the road stops as after "Abbrechen": the list typed
// beside it is not saved either, and everything stays as typed.
TEST_F(CatalogueTypedWork, ARefusedSubjectSaveStopsTheRoad)
{
    Startfenster& w = begin();
    Faecher& f = catalogueWindow();
    typeInf2(f);
    click(f.BevelButton1());
    QTest::keyClicks(&f.FachKuerzel(), QStringLiteral("In"));
    QTest::keyClicks(&f.FachName(), QStringLiteral("Informatik"));
    rec.answers = {DialogButton::Action};
    closeBox(f);
    expectOneQuestion(question(kBeispiel, QStringLiteral("Informatik")));
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("Fachkürzel muss dreistellig sein.")});
    expectAllKept(w, f, kGetippt);
    EXPECT_EQ(f.FachKuerzel().text(), QStringLiteral("In"));
    EXPECT_EQ(f.FachName().text(), QStringLiteral("Informatik"));
    EXPECT_EQ(storedThroughTheCatalogue(), kListeA);
    EXPECT_FALSE(subjectRows(catalogueWindow()).join(u',').contains(QStringLiteral("Informatik")));
}

// Choosing another subject in the list replaces the fields: a typed one is asked for first.
// "Abbrechen", or a save that is refused, keeps the fields and the subject chosen before;
// "Speichern" stores it and shows the one chosen; "Nicht speichern" shows it at once.
TEST_F(CatalogueTypedWork, ChoosingAnotherSubjectAsksForTheTypedOne)
{
    struct Case {
        const char* name;
        QString code; // typed over "Deu"
        std::optional<DialogButton> answer;
        bool shown;    // the subject chosen (Eng) is shown
        QString saved; // the row of "Deu" stored then
    };
    const std::vector<Case> cases = {
        {"Abbrechen", "Deu", DialogButton::Cancel, false, kDeutsch},
        {"Speichern", "Deu", DialogButton::Action, true, kDeutschUmbenannt},
        {"Nicht speichern", "Deu", DialogButton::Alternate, true, kDeutsch},
        {"Speichern refused", "De", DialogButton::Action, false, kDeutsch},
        {"untouched", QString(), std::nullopt, true, kDeutsch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        begin();
        Faecher& f = catalogueWindow();
        clickRow(f.FaecherList(), 0);
        if (!c.code.isEmpty()) {
            renameDeu(f);
            leereEingabe(f.FachKuerzel());
            QTest::keyClicks(&f.FachKuerzel(), c.code);
        }
        rec.clear();
        rec.answers.clear();
        if (c.answer)
            rec.answers = {*c.answer};
        const int eng = int(subjectRows(f).indexOf(QStringLiteral("Eng|Eng|1")));
        ASSERT_GT(eng, 0);
        clickRow(f.FaecherList(), eng);

        if (c.answer)
            expectOneQuestion(question({}, QStringLiteral("Deutsch")));
        else
            EXPECT_TRUE(questions().empty());
        const int chosen = f.FaecherList().listIndex();
        ASSERT_GE(chosen, 0);
        if (c.shown) {
            EXPECT_EQ(f.FaecherList().cell(chosen, 0), QStringLiteral("Eng"));
            EXPECT_EQ(f.FachKuerzel().text(), QStringLiteral("Eng"));
            EXPECT_EQ(f.FachName().text(), QStringLiteral("Eng"));
        } else {
            EXPECT_EQ(f.FaecherList().cell(chosen, 0), QStringLiteral("Deu"));
            EXPECT_EQ(f.FachKuerzel().text(), c.code);
            EXPECT_EQ(f.FachName().text(), QStringLiteral("Deutsch"));
        }
        EXPECT_TRUE(subjectRows(f).contains(c.saved));
        // The fields now hold what is stored, or what the user kept: nothing more is asked for
        // what is stored.
        if (c.shown) {
            rec.clear();
            click(f.Ausg());
            EXPECT_TRUE(questions().empty());
        }
    }
}

// "neues Fach" and the import (cancelled in its file dialog) clear the subject fields: a typed
// subject is asked for first. "Abbrechen" keeps it and goes no further; "Speichern" stores it;
// "Nicht speichern" clears it. An untouched subject asks nothing.
TEST_F(CatalogueTypedWork, ANewSubjectOrAnImportAsksForTheTypedOne)
{
    struct Case {
        const char* name;
        bool typed;
        std::optional<DialogButton> answer;
        bool goesOn;   // the fields are cleared
        QString saved; // the row of "Deu" stored then
    };
    const std::vector<Case> cases = {
        {"Abbrechen", true, DialogButton::Cancel, false, kDeutsch},
        {"Speichern", true, DialogButton::Action, true, kDeutschUmbenannt},
        {"Nicht speichern", true, DialogButton::Alternate, true, kDeutsch},
        {"untouched", false, std::nullopt, true, kDeutsch},
    };
    for (const bool import : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(import ? "import, " : "neues Fach, ") + c.name);
            begin();
            Faecher& f = catalogueWindow();
            clickRow(f.FaecherList(), 0);
            if (c.typed)
                renameDeu(f);
            rec.clear();
            rec.answers.clear();
            if (c.answer)
                rec.answers.push_back(*c.answer);
            // The import's own question, then its file dialog, which is cancelled.
            if (import && c.goesOn)
                rec.answers.push_back(DialogButton::Action);
            click(import ? f.BevelButton2() : f.BevelButton1());

            const auto asked = questions();
            if (c.answer) {
                ASSERT_FALSE(asked.empty());
                EXPECT_EQ(asked.front().dialog.message, question({}, QStringLiteral("Deutsch")));
            }
            EXPECT_EQ(asked.size(), std::size_t(c.answer ? 1 : 0) + std::size_t(import && c.goesOn ? 1 : 0));
            EXPECT_EQ(f.FachKuerzel().text(), c.goesOn ? QString() : QStringLiteral("Deu"));
            EXPECT_EQ(f.FachName().text(), c.goesOn ? QString() : QStringLiteral("Deutsch"));
            EXPECT_TRUE(subjectRows(f).contains(c.saved));
        }
}

// A year group saved is no longer typed work. Saved under a typed name („Abitur 2028“, with the
// 23 subjects of the list shown) or as a changed list, then „Kurzjahrgang“ chosen in the start
// window, the menu or the chooser: nothing is asked, the catalogue shows Kurzjahrgang's list and no
// name beside it, so its save button stores that list under its own name; leaving asks nothing.
// The next run reads every list under its own name: the 23 subjects, the 8 of Kurzjahrgang.
TEST_F(CatalogueTypedWork, ASavedYearGroupAsksNothingAndEachListStaysItsOwn)
{
    const QString k23 = QStringLiteral("Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Rel, Phi, "
                                       "Päd, Mat, Bio, Che, Phy, Inf, Spo, Sem");
    const QString k24 = k23 + QStringLiteral(", Inf2");
    const QString kAbitur = QStringLiteral("Abitur 2028");
    const std::vector<std::pair<const char*, std::function<void(Startfenster&, Faecher&)>>> choices = {
        {"start window", [](Startfenster& w, Faecher&) { clickRow(w.Listbox1(), 1); }},
        {"year-group menu", [](Startfenster&, Faecher&) { jahrgang(1)->trigger(); }},
        {"catalogue's chooser", [](Startfenster&, Faecher& f) { chooseRow(f.PopupJahrg(), 1); }},
    };
    for (const bool typedName : {true, false})
        for (const auto& [choice, choose] : choices)
            for (const bool exitButton : {true, false}) {
                SCOPED_TRACE(std::string(typedName ? "name saved, " : "list saved, ") + choice +
                             (exitButton ? ", exit button" : ", close box"));
                Startfenster& w = begin(k23);
                Faecher& f = catalogueWindow();
                if (typedName)
                    QTest::keyClicks(&f.JgBezeichnung(), kAbitur);
                else
                    typeInf2(f);
                click(f.Speichern());
                ASSERT_EQ(globalsModule.Jhrg, typedName ? kAbitur : kBeispiel);

                rec.clear();
                choose(w, f);
                EXPECT_TRUE(questions().empty());
                EXPECT_EQ(globalsModule.Jhrg, kKurz);
                EXPECT_EQ(f.PopupJahrg().text(), kKurz);
                EXPECT_EQ(f.Fachlist().text(), kListeB);
                EXPECT_EQ(f.JgBezeichnung().text(), QString());
                click(f.Speichern());
                if (exitButton)
                    click(f.Ausg());
                else
                    closeBox(f);
                EXPECT_TRUE(questions().empty());
                EXPECT_EQ(Faecher::existing(), nullptr);

                auto stored = storedInTheNextRun();
                if (typedName) {
                    EXPECT_EQ(stored[kAbitur], std::make_pair(k23, Integer(23)));
                    EXPECT_EQ(stored[kBeispiel], std::make_pair(k23, Integer(23)));
                } else {
                    EXPECT_EQ(stored.count(kAbitur), 0U);
                    EXPECT_EQ(stored[kBeispiel], std::make_pair(k24, Integer(24)));
                }
                EXPECT_EQ(stored[kKurz], std::make_pair(kListeB, Integer(8)));
            }
}

// Deleting a year group keeps the list typed for the one shown, or goes with it when the one shown
// goes: the deletion's question names it. „Kurzjahrgang“ typed and deleted, that deletion
// cancelled, a name that no year group has, the year group shown (nothing typed in the name field):
// only the deletion's question comes, then leaving asks for the typed list of a year group that
// stays, and its „Speichern“ stores it under that year group.
TEST_F(CatalogueTypedWork, ADeletionKeepsTheListTypedForAYearGroupThatStays)
{
    struct Case {
        const char* name;
        QString typedName; // the year group deleted; empty: the one shown
        DialogButton answer;
        bool kurzGoes, beispielGoes;
    };
    const std::vector<Case> cases = {
        {"Kurzjahrgang typed, Löschen", kKurz, DialogButton::Action, true, false},
        {"Kurzjahrgang typed, Abbruch", kKurz, DialogButton::Cancel, false, false},
        {"a name not stored", QStringLiteral("Abitur 2030"), DialogButton::Action, false, false},
        {"the year group shown", QString(), DialogButton::Action, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Startfenster& w = begin();
        Faecher& f = catalogueWindow();
        typeInf2(f);
        QTest::keyClicks(&f.JgBezeichnung(), c.typedName);
        rec.clear();
        rec.answers = {c.answer};
        click(f.Speichern1());
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1U);
        EXPECT_EQ(asked.front().dialog.message, QStringLiteral("Soll der Jahrgang „") +
                                                    (c.typedName.isEmpty() ? kBeispiel : c.typedName) +
                                                    QStringLiteral("“ wirklich gelöscht werden?"));
        if (c.beispielGoes) {
            // The typed list went with its year group: the next one is shown, current and untyped.
            EXPECT_EQ(f.PopupJahrg().text(), kKurz);
            EXPECT_EQ(f.Fachlist().text(), kListeB);
            EXPECT_EQ(globalsModule.Jhrg, kKurz);
        } else {
            expectAllKept(w, f, kGetippt);
        }
        leereEingabe(f.JgBezeichnung());
        rec.clear();
        rec.answers = {DialogButton::Action};
        click(f.Ausg());
        if (c.beispielGoes)
            EXPECT_TRUE(questions().empty());
        else
            expectOneQuestion(question(kBeispiel, {}));
        EXPECT_EQ(Faecher::existing(), nullptr);

        auto stored = storedInTheNextRun();
        EXPECT_EQ(stored.count(kKurz), c.kurzGoes ? 0U : 1U);
        EXPECT_EQ(stored.count(kBeispiel), c.beispielGoes ? 0U : 1U);
        EXPECT_EQ(stored[kBeispiel].first, c.beispielGoes ? QString() : kGetippt);
        EXPECT_EQ(stored[kKurz].first, c.kurzGoes ? QString() : kListeB);
    }
}

// A year group whose name begins with "?" stands where the year-group menu has its catalogue entry
// (in the start window's list: one named "?"): choosing it there makes no list current and shows
// the catalogue. An open catalogue then shows that year group with its own stored list, never the
// list current before, and asks first for the list typed for the year group it showed: "Abbrechen"
// keeps everything, "Speichern" stores the typed list under its own year group, "Nicht speichern"
// drops it. The save button then stores the list shown under the name shown and makes it current.
TEST_F(CatalogueTypedWork, TheCatalogueEntryShowsItsYearGroupWithItsOwnListAndAsksFirst)
{
    struct Road {
        const char* name;
        QString yearGroup;
        bool menu;
    };
    const std::vector<Road> roads = {{"year-group menu", QStringLiteral("?2028"), true},
                                     {"start window", QStringLiteral("?"), false}};
    for (const Road& road : roads)
        for (const DialogButton answer : {DialogButton::Cancel, DialogButton::Action, DialogButton::Alternate}) {
            SCOPED_TRACE(std::string(road.name) + ", answer " + std::to_string(int(answer)));
            restart();
            QFile::remove(path(QStringLiteral("Quendora.sqlite")));
            prefsWithPageSetup();
            catalogue({{kBeispiel, kListeA}, {road.yearGroup, kListeB}}, kDefaultSubjects);
            ASSERT_EQ(start(), App::Start::Run);
            Startfenster& w = Startfenster::instance();
            clickRow(w.Listbox1(), 0);
            click(w.ZensEingab11());
            Faecher& f = catalogueWindow();
            typeInf2(f);
            rec.clear();
            rec.answers = {answer};
            if (road.menu)
                jahrgang(1)->trigger();
            else
                clickRow(w.Listbox1(), 1);
            expectOneQuestion(question(kBeispiel, {}));
            if (answer == DialogButton::Cancel) {
                expectAllKept(w, f, kGetippt);
            } else {
                EXPECT_EQ(globalsModule.Jhrg, road.yearGroup);
                EXPECT_EQ(f.PopupJahrg().text(), road.yearGroup);
                EXPECT_EQ(f.Fachlist().text(), kListeB);
                click(f.Speichern());
                EXPECT_EQ(globalsModule.Jhrg, road.yearGroup);
                EXPECT_EQ(globalsModule.Fachfolge, kListeB);
                EXPECT_TRUE(globalsModule.ok_faecher);
            }
            rec.clear();
            rec.answers = {DialogButton::Alternate};
            click(f.Ausg());
            EXPECT_EQ(questions().size(), answer == DialogButton::Cancel ? 1U : 0U);
            EXPECT_EQ(Faecher::existing(), nullptr);

            EXPECT_EQ(storedInTheNextRun()[kBeispiel].first, answer == DialogButton::Action ? kGetippt : kListeA);
            EXPECT_EQ(katalog::jahrgangsliste(road.yearGroup), kListeB);
        }
}

// A list stored by another program may break its lines with CR LF, a lone CR, a paragraph or a
// line separator, or hold a no-break space; the list area shows each line end as one and the
// no-break space as a blank. Untouched, or typed and typed back, nothing is asked on the way out or
// to another year group, and the stored text stays as it was written; a real change is asked for.
TEST_F(CatalogueTypedWork, AStoredListAsTheAreaShowsItIsNoTypedChange)
{
    const std::vector<std::pair<const char*, QString>> lineEnds = {
        {"CR LF", QStringLiteral("\r\n")},  {"CR", QStringLiteral("\r")},
        {"LF", QStringLiteral("\n")},       {"U+2029", QString(QChar(0x2029))},
        {"U+2028", QString(QChar(0x2028))}, {"no-break space", QString(QChar(0x00A0))},
    };
    enum class Work { Untouched, TypedBack, Typed };
    for (const auto& [name, lineEnd] : lineEnds)
        for (const Work work : {Work::Untouched, Work::TypedBack, Work::Typed})
            for (const bool exitButton : {true, false}) {
                SCOPED_TRACE(std::string(name) +
                             (work == Work::Untouched   ? ", untouched"
                              : work == Work::TypedBack ? ", typed back"
                                                        : ", typed") +
                             (exitButton ? ", exit button" : ", start window"));
                const QString stored = QStringLiteral("Deu, Eng, Fra, Spa,") + lineEnd +
                                       QStringLiteral("Kun, Mus, PGW, Ges, Geo,") + lineEnd +
                                       QStringLiteral("Mat, Phy, Che, Bio, Spo, Sem");
                Startfenster& w = begin(stored);
                Faecher& f = catalogueWindow();
                if (work != Work::Untouched)
                    typeInf2(f);
                if (work == Work::TypedBack)
                    for (int i = 0; i < 6; ++i)
                        QTest::keyClick(&f.Fachlist(), Qt::Key_Backspace);
                rec.clear();
                rec.answers = {DialogButton::Alternate};
                if (exitButton)
                    click(f.Ausg());
                else
                    clickRow(w.Listbox1(), 1);
                if (work == Work::Typed)
                    expectOneQuestion(question(kBeispiel, {}));
                else
                    EXPECT_TRUE(questions().empty());
                EXPECT_EQ(globalsModule.Jhrg, exitButton ? kBeispiel : kKurz);
                EXPECT_EQ(storedInTheNextRun()[kBeispiel].first, stored);
            }
}

// Seeded orders of what a user does in the catalogue: type at the list, type a new name, save,
// choose another year group in the start window, the menu or the catalogue's chooser, delete
// another one by its name, leave and come back; each question answered at random. The test keeps
// what the user sees: a question comes only for what was typed since the last save or the last
// list shown, names the year group a save would store, and every answer stores, drops or keeps
// that. The next run reads every list as kept.
TEST_F(CatalogueTypedWork, SeededOrdersOfCatalogueActionsKeepEveryListItsOwn)
{
    const std::vector<DialogButton> answers = {DialogButton::Action, DialogButton::Alternate, DialogButton::Cancel};
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::mt19937 random(seed);
        const auto pick = [&](std::size_t n) { return std::size_t(random() % n); };
        Startfenster& w = begin();
        std::map<QString, QString> stored = {{kBeispiel, kListeA}, {kKurz, kListeB}};
        QString shown = kBeispiel, area = kListeA, name;
        // What the user has typed that a save would store, and where: the name, else the one shown.
        const auto target = [&] { return name.isEmpty() ? shown : name; };
        const auto nameTyped = [&] {
            return !name.isEmpty() && name != shown && (!stored.count(name) || stored[name] != area);
        };
        const auto notShown = [&] {
            std::vector<QString> others;
            for (const auto& [n, l] : stored)
                if (n != shown)
                    others.push_back(n);
            return others;
        };
        // Another year group's list takes the area; a name beside it leaves unless it is that one's.
        const auto showOther = [&](const QString& next) {
            shown = next;
            area = stored[next];
            if (name != next)
                name.clear();
        };
        // The question is asked when something typed would go; its answer is applied. True when
        // the road goes on.
        const auto answered = [&](bool work, DialogButton answer) {
            if (!work) {
                EXPECT_TRUE(questions().empty());
                return true;
            }
            expectOneQuestion(question(target(), {}));
            if (answer == DialogButton::Action)
                stored[target()] = area;
            return answer != DialogButton::Cancel;
        };
        for (int step = 0; step < 14; ++step) {
            Faecher& f = catalogueWindow();
            rec.clear();
            const DialogButton answer = answers[pick(answers.size())];
            rec.answers = {answer};
            static const char* const kActions[] = {"type at the list", "type a new name", "save",
                                                   "choose",           "delete",          "leave and come back"};
            const std::size_t action = pick(6);
            SCOPED_TRACE("step " + std::to_string(step) + ": " + kActions[action]);
            switch (action) {
            case 0: {
                typeInf2(f);
                area += QStringLiteral(", Inf2");
                break;
            }
            case 1: {
                name = QStringLiteral("Neu%1").arg(pick(2) + 1);
                leereEingabe(f.JgBezeichnung());
                QTest::keyClicks(&f.JgBezeichnung(), name);
                break;
            }
            case 2: {
                click(f.Speichern());
                EXPECT_TRUE(questions().empty());
                stored[target()] = area;
                shown = target();
                break;
            }
            case 3: {
                const std::vector<QString> others = notShown();
                const QString next = others[pick(others.size())];
                SCOPED_TRACE("choose " + next.toStdString());
                const bool work = area != stored[shown] || (name != next && nameTyped());
                // In the start window, the year-group menu or the catalogue's own chooser (one row
                // on by arrow key: a key passes every row between, and each is a choice).
                const int from = int(globalsModule.jg.indexOf(shown)), to = int(globalsModule.jg.indexOf(next));
                std::size_t road = pick(3);
                if (road == 2 && std::abs(from - to) != 1)
                    road = 0;
                SCOPED_TRACE("road " + std::to_string(road));
                if (road == 0) {
                    ListBox& list = w.Listbox1();
                    for (int r = 0; r < list.listCount(); ++r)
                        if (list.cell(r, 0) == next)
                            clickRow(list, r);
                } else if (road == 1) {
                    jahrgang(to)->trigger();
                } else {
                    chooseRow(f.PopupJahrg(), to);
                }
                if (answered(work, answer))
                    showOther(next);
                break;
            }
            case 4: {
                if (stored.size() <= 2)
                    break;
                const std::vector<QString> others = notShown();
                const QString gone = others[pick(others.size())];
                SCOPED_TRACE("delete " + gone.toStdString());
                leereEingabe(f.JgBezeichnung());
                QTest::keyClicks(&f.JgBezeichnung(), gone);
                rec.clear();
                rec.answers = {DialogButton::Action};
                click(f.Speichern1());
                EXPECT_EQ(questions().size(), 1U);
                stored.erase(gone);
                name.clear();
                break;
            }
            default: {
                const bool work = area != stored[shown] || nameTyped();
                const QString saved = target();
                click(f.Ausg());
                if (!answered(work, answer))
                    break;
                EXPECT_EQ(Faecher::existing(), nullptr);
                // A save made its year group current; the catalogue shows that one again.
                if (work && answer == DialogButton::Action)
                    shown = saved;
                click(w.ZensEingab11());
                name.clear();
                area = stored[shown];
                break;
            }
            }
            Faecher& now = catalogueWindow();
            EXPECT_EQ(now.PopupJahrg().text(), shown);
            EXPECT_EQ(now.Fachlist().text(), area);
            EXPECT_EQ(now.JgBezeichnung().text(), name);
        }
        std::map<QString, QString> read;
        for (const auto& [n, l] : storedInTheNextRun())
            read[n] = l.first;
        EXPECT_EQ(read, stored);
    }
}

} // namespace
