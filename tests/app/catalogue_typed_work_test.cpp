// What is typed into the catalogue window and not saved is the user's work: every road that would
// replace or drop it (another year group made current in the start window, the menu or the
// catalogue's own chooser; another subject chosen in the list; the catalogue's exit button and
// close box; "Ende"; a log-off) asks once, with the question the calculation windows ask.
// "Abbrechen" leaves everything as it was, "Speichern" stores as the catalogue's own saves do,
// "Nicht speichern" goes on as without work.

#include "app_fixture.h"

#include "catalogue/faecher_fenster.h"
#include "support/event_loop.h"
#include "support/qstring_printer.h"
#include "support/text_input.h"

#include <QCloseEvent>
#include <QFile>
#include <QWindow>
#include <QtTest/qtestspontaneevent.h>

#include <functional>
#include <optional>

namespace {

const QString kBeispiel = QStringLiteral("Beispieljahrgang");
const QString kKurz = QStringLiteral("Kurzjahrgang");
const QString kListeA = kDefaultList;
const QString kListeB = QStringLiteral("Deu, Eng, Kun, PGW, Mat, Bio, Spo, Sem");
const QString kGetippt = kListeA + QStringLiteral(", Inf2");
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
    Startfenster& begin()
    {
        restart();
        QFile::remove(path(QStringLiteral("Quendora.sqlite")));
        prefsWithPageSetup();
        catalogue({{kBeispiel, kListeA}, {kKurz, kListeB}}, kDefaultSubjects);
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

    static void click(QWidget& w) { QTest::mouseClick(&w, Qt::LeftButton, Qt::NoModifier, w.rect().center()); }
    static Faecher& catalogueWindow()
    {
        Faecher* f = Faecher::existing();
        EXPECT_NE(f, nullptr);
        return *f;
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
            // Another year group replaces the list area alone: the subject fields stay.
            const bool listAsked = c.work == Work::Typed;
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
                expectOneQuestion(question(listAsked ? kBeispiel : QString(), subjectAsked ? typedName : QString()));
            else
                EXPECT_TRUE(questions().empty());
            if (!goesOn) {
                expectAllKept(w, f, listAsked ? kGetippt : kListeA);
                EXPECT_EQ(f.FachName().text(), typedName);
                EXPECT_EQ(sitzung.abgebrochen, road.then == Then::SessionEnds ? 1 : 0);
            } else {
                switch (road.then) {
                case Then::NextYearGroup:
                    EXPECT_EQ(globalsModule.Jhrg, kKurz);
                    EXPECT_EQ(w.Listbox1().listIndex(), 1);
                    EXPECT_EQ(f.PopupJahrg().text(), kKurz);
                    EXPECT_EQ(f.Fachlist().text(), kListeB);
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
            EXPECT_EQ(storedThroughTheCatalogue(), saved && listAsked ? kGetippt : kListeA);
            const bool subjectSaved =
                (saved && subjectAsked) || c.subject == Subject::NewSaved || c.subject == Subject::NewSavedChosen;
            const QStringList rows = subjectRows(catalogueWindow());
            EXPECT_EQ(rows.contains(kDeutschUmbenannt), subjectSaved && c.subject == Subject::Renamed);
            EXPECT_EQ(rows.contains(kDeutsch), !(subjectSaved && c.subject == Subject::Renamed));
            EXPECT_EQ(rows.contains(kInformatik), subjectSaved && c.subject != Subject::Renamed);
        }
    }
}

// A name typed into "neuer Jahrgang" is work too: closing asks for it by its name, and
// "Speichern" makes the year group with the list shown. Another year group made current leaves
// the name where it is and asks nothing; the name of a stored year group with its own list shown
// would change nothing and asks nothing.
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
    clickRow(w.Listbox1(), 1);
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(f.Fachlist().text(), kListeB);
    EXPECT_EQ(f.JgBezeichnung().text(), QStringLiteral("Neujahrgang"));

    rec.clear();
    rec.answers = {DialogButton::Action};
    closeBox(f);
    expectOneQuestion(question(QStringLiteral("Neujahrgang"), {}));
    EXPECT_EQ(Faecher::existing(), nullptr);
    EXPECT_EQ(globalsModule.Jhrg, QStringLiteral("Neujahrgang"));
    EXPECT_EQ(globalsModule.Fachfolge, kListeB);

    // The name of a stored year group over its own list: nothing to ask.
    rec.clear();
    click(w.ZensEingab11());
    Faecher& again = catalogueWindow();
    leereEingabe(again.JgBezeichnung());
    QTest::keyClicks(&again.JgBezeichnung(), kKurz);
    ASSERT_EQ(again.PopupJahrg().text(), QStringLiteral("Neujahrgang"));
    ASSERT_EQ(again.Fachlist().text(), kListeB);
    click(again.Ausg());
    EXPECT_TRUE(questions().empty());
    EXPECT_EQ(Faecher::existing(), nullptr);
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

} // namespace
