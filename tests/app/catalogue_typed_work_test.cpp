// What is typed into the catalogue window and not saved is the user's work: every road that would
// replace or drop it (another year group made current in the start window, the menu or the
// catalogue's own chooser; the catalogue's exit button and close box; "Ende"; a log-off) asks
// once, with the question the calculation windows ask. "Abbrechen" leaves everything as it was,
// "Speichern" stores as the catalogue's own save does, "Nicht speichern" goes on as without work.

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

    std::vector<RecordingUi::Call> questions() const
    {
        std::vector<RecordingUi::Call> out;
        for (const RecordingUi::Call& c : rec.calls)
            if (c.kind == QStringLiteral("ask"))
                out.push_back(c);
        return out;
    }
    void expectOneQuestion(const QString& name)
    {
        const auto asked = questions();
        ASSERT_EQ(asked.size(), 1U);
        const MessageDialog& d = asked.front().dialog;
        EXPECT_EQ(d.message, QStringLiteral("Änderungen am Jahrgang „") + name + QStringLiteral("“ speichern?"));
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

// Roads × answers from the same start, each once with ", Inf2" typed; untouched, and typed back to
// the stored text, no road asks.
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
    struct Case {
        const char* name;
        Work work;
        std::optional<DialogButton> answer;
    };
    const std::vector<Case> cases = {
        {"Abbrechen", Work::Typed, DialogButton::Cancel},
        {"Speichern", Work::Typed, DialogButton::Action},
        {"Nicht speichern", Work::Typed, DialogButton::Alternate},
        {"untouched", Work::Untouched, std::nullopt},
        {"typed back to the stored list", Work::TypedBack, std::nullopt},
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
            if (c.answer)
                rec.answers = {*c.answer};
            Sitzung sitzung;
            const bool goesOn = c.answer != DialogButton::Cancel;
            int rc = -1;
            if (road.then == Then::Ended && goesOn)
                rc = runUntilTheProgramEnds([&] { road.take(w, f, sitzung); });
            else
                road.take(w, f, sitzung);

            if (c.answer)
                expectOneQuestion(kBeispiel);
            else
                EXPECT_TRUE(questions().empty());
            if (!goesOn) {
                expectAllKept(w, f, kGetippt);
                EXPECT_EQ(sitzung.abgebrochen, road.then == Then::SessionEnds ? 1 : 0);
            } else {
                switch (road.then) {
                case Then::NextYearGroup:
                    EXPECT_EQ(globalsModule.Jhrg, kKurz);
                    EXPECT_EQ(w.Listbox1().listIndex(), 1);
                    EXPECT_EQ(f.PopupJahrg().text(), kKurz);
                    EXPECT_EQ(f.Fachlist().text(), kListeB);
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
            const bool saved = c.answer == DialogButton::Action;
            EXPECT_EQ(storedThroughTheCatalogue(), saved ? kGetippt : kListeA);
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
    expectOneQuestion(QStringLiteral("Neujahrgang"));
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
    expectOneQuestion(QStringLiteral("Neujahrgang"));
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
    expectOneQuestion(kBeispiel);
    EXPECT_EQ(rec.messages(), std::vector<QString>{QStringLiteral("Ein Jahrgang kann höchstens 35 Fächer haben.")});
    expectAllKept(w, f, zuLang);
    EXPECT_EQ(storedThroughTheCatalogue(), kListeA);
}

} // namespace
