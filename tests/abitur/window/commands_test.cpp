// The Abitur window's command buttons: Block 1 and Block 2, the own selection, clearing the
// marks, the oral check, the admission sheet and the print buttons, saving and loading the
// grade file, the margins, the switch to the FHR window and the help notes.

#include "abitur/durchschnitt.h"
#include "ahr_fixture.h"

#include "printing/print_preview.h"
#include "printing/printing.h"
#include "support/preview_clicks.h"

#include <QFile>
#include <QPrinter>

#include <functional>
#include <tuple>

namespace {

// What Block 2 says of the fixture's examinations (German, Biology, Mathematics, English).
const QString kOhneFeld2 = QStringLiteral("Es fehlt ein Prüfungsfach im Aufgabenfeld 2.");

class Commands : public AHRTest {
protected:
    void TearDown() override
    {
        PrintPreview::setScreenSizeForTesting(std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clearPreviewPage();
        AHRTest::TearDown();
    }

    std::array<ColorValue, 4> marken(AHRDaten& w, const QString& code)
    {
        const int r = zeile(code);
        return {hinten(w.N1(r)), hinten(w.N2(r)), hinten(w.N3(r)), hinten(w.N4(r))};
    }
};

TEST_F(Commands, Block1MarksTheCoursesAndTurnsTheLampGreen)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    klick(w.BerMax());
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("398"));
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (36 Kurse)"));
    // Before Block 2 there is no total and no average.
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    EXPECT_EQ(w.AHRErg().text(), QString());
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    EXPECT_TRUE(w.inclBL().isHidden());
    const std::array<ColorValue, 4> rose{kRose, kRose, kRose, kRose};
    const std::array<ColorValue, 4> grau{kGrau, kGrau, kGrau, kGrau};
    const std::array<ColorValue, 4> weiss{kWeiss, kWeiss, kWeiss, kWeiss};
    EXPECT_EQ(marken(w, QStringLiteral("Deu")), rose);
    EXPECT_EQ(marken(w, QStringLiteral("Bio")), rose);
    EXPECT_EQ(marken(w, QStringLiteral("Mat")), grau);
    EXPECT_EQ(marken(w, QStringLiteral("Ges")), grau);
    EXPECT_EQ(marken(w, QStringLiteral("Phy")), weiss);
    EXPECT_FALSE(globalsModule.block1NichtBestanden);

    // A changed grade makes the result out of date: it is emptied. So does clearing the marks,
    // which Block 1 counts (the result sheet's formula sums the marked courses).
    leere(w.N1(zeile(QStringLiteral("Phy"))));
    tippe(w.N1(zeile(QStringLiteral("Phy"))), QStringLiteral("4"));
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRGk().text(), QString());
    klick(w.BerMax());
    ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    klick(w.AutoButton5());
    EXPECT_EQ(marken(w, QStringLiteral("Deu")), weiss);
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRGk().text(), QString());
}

TEST_F(Commands, Block2AfterAPassedBlock1GivesTotalAndAverage)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    klick(w.BerMax());
    pruefungen(w);
    ASSERT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
    klick(w.BerPruef());
    // The fixture's examinations leave task field 2 out: Block 2 says only that.
    EXPECT_EQ(recorder.messages(), std::vector<QString>{kOhneFeld2});
    EXPECT_EQ(w.PG(0).text(), QStringLiteral("50"));
    EXPECT_EQ(w.PG(1).text(), QStringLiteral("45"));
    EXPECT_EQ(w.PG(2).text(), QStringLiteral("40"));
    EXPECT_EQ(w.PG(3).text(), QStringLiteral("35"));
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("170"));
    EXPECT_EQ(w.AHRPunkte().text(), QStringLiteral("568"));
    EXPECT_EQ(w.AHRErg().text(), QStringLiteral("2,5"));
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    // Block 2 copied the window into the shared state first.
    EXPECT_EQ(globalsModule.PFs[1], 10);
    EXPECT_EQ(globalsModule.AHRT2, 170);
    // Block 1 again adds the Block 2 points it finds.
    klick(w.BerMax());
    EXPECT_EQ(w.AHRPunkte().text(), QStringLiteral("568"));
}

// A Block 2 that fails on its points says why, as Block 1 does, in the sentences the result sheet
// prints: too few points, three deficits, no raised-level written examination with 25 points.
// German and Biology are raised, Mathematics is not; written 1 to 3, oral 4.
TEST_F(Commands, AFailedBlock2SaysWhyInTheWindow)
{
    const QString wenig = QStringLiteral("Block 2 hat weniger als 100 Punkte.");
    const QString defizite = QStringLiteral("Mindestens drei Prüfungen haben weniger als 25 Punkte.");
    const QString erhoeht = QStringLiteral("Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 25 Punkte.");
    const struct {
        std::array<const char*, 4> punkte;
        QStringList gruende;
    } faelle[] = {
        {{"5", "5", "5", "4"}, {wenig}},              // 25 + 25 + 25 + 20 = 95
        {{"4", "4", "15", "4"}, {defizite, erhoeht}}, // 135, three under 25, Mathematics not raised
        {{"4", "4", "15", "15"}, {erhoeht}},          // 190
        {{"2", "5", "2", "2"}, {wenig, defizite}},    // 55, three under 25, Biology's 25 raised
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gruende.join(QLatin1Char(' ')).toStdString());
        AHRDaten& w = oeffnen();
        hauptweg(w);
        for (int j = 0; j < 3; ++j)
            tippe(w.Ps(j), QString::fromLatin1(f.punkte[std::size_t(j)]));
        tippe(w.Pm(3), QString::fromLatin1(f.punkte[3]));
        recorder.clear();
        klick(w.BerPruef());
        EXPECT_EQ(recorder.messages(), (std::vector<QString>{f.gruende.join(QLatin1Char('\n')), kOhneFeld2}));
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeRot);
        schliessen();
    }
}

// An emptied grade counts as 0 points: every message that gives it as the reason says so.
TEST_F(Commands, AnEmptiedObligatoryGradeIsNamedAsMissingInEveryMessage)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    leere(w.N1(zeile(QStringLiteral("Deu"))));
    recorder.clear();
    klick(w.BerMax());
    const std::vector<QString> meldungen = recorder.messages();
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(meldungen[0].contains(QStringLiteral("Fehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach: Deu, "
                                                     "1. Semester.")))
        << meldungen[0].toStdString();
    EXPECT_EQ(meldungen[1], QStringLiteral("Fehlende Note oder 0-Punkte-Kurs: Kein Abschluss möglich."));
}

// The own selection's sum over the failed run's marks judges nothing and leaves the red lamp:
// beside it neither a total nor an average stands, whichever block runs last.
TEST_F(Commands, AFailedBlock1KeepsTheTotalBackAlsoAfterTheOwnSum)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    leere(w.N1(zeile(QStringLiteral("Deu"))));
    tippe(w.N1(zeile(QStringLiteral("Deu"))), QStringLiteral("0")); // a 0-point obligatory course
    klick(w.BerMax());
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRErg().text(), QStringLiteral("---"));
    ASSERT_FALSE(recorder.messages().empty());
    EXPECT_EQ(recorder.messages().back(), QStringLiteral("Fehlende Note oder 0-Punkte-Kurs: Kein Abschluss möglich."));
    EXPECT_TRUE(globalsModule.block1NichtBestanden);

    recorder.clear();
    pruefungen(w);
    klick(w.BerPruef());
    EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("170"));
    EXPECT_EQ(w.AHRErg().text(), QStringLiteral("---"));

    klick(w.BevelButton1());
    EXPECT_FALSE(w.AHRGk().text().isEmpty());
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    EXPECT_EQ(w.AHRErg().text(), QString());
    recorder.clear();
    klick(w.BerPruef());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{kOhneFeld2});
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    EXPECT_EQ(w.AHRErg().text(), QString());
}

TEST_F(Commands, OwnSelectionSumsTheMarkedCourses)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    klick(w.BerMax());
    klick(w.AutoButton5());
    // 32 marked courses: Deu and Bio twice (rose), Mat, Eng, Kun, PGW once (grey).
    for (const char* code : {"Deu", "Bio"})
        for (int k = 1; k <= 4; ++k) {
            klick(w.N(zeile(QString::fromLatin1(code)), k));
            klick(w.N(zeile(QString::fromLatin1(code)), k));
        }
    for (const char* code : {"Mat", "Eng", "Kun", "PGW", "Sem", "Spo"})
        for (int k = 1; k <= 4; ++k)
            klick(w.N(zeile(QString::fromLatin1(code)), k));
    // Block 2 gives 170 points.
    pruefungen(w);
    klick(w.BerPruef());
    ASSERT_EQ(w.AHRPruef().text(), QStringLiteral("170"));
    recorder.clear();
    klick(w.BevelButton1());
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(w.Block1Text().text(), QStringLiteral("Block 1 (32 Kurse)"));
    // Rose courses count twice: P = 2 · (4 · 10 + 4 · 9) + Mat, Eng, Kun, PGW, Spo, Sem once;
    // S = 32 courses + 8 doubled ones = 40, E = 40 · P / S = P.
    const int P = 2 * 4 * (10 + 9) + 4 * (8 + 7 + 6 + 12 + 13) + (15 + 15 + 14 + 14);
    const int E = P;
    EXPECT_EQ(w.AHRGk().text(), QString::number(E));
    // The sum checks none of Block 1's rules and leaves the lamp red: no total beside it.
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    EXPECT_EQ(w.AHRPunkte().text(), QString());
    // Over the marks a passed Block 1 set, the lamp stays green and the total stands.
    klick(w.BerMax());
    klick(w.BevelButton1());
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    EXPECT_EQ(w.AHRPunkte().text(), QString::number(w.AHRGk().text().toInt() + 170));
}

// Typed points above 15 are refused by Block 1 and by the own selection's sum alike: one
// message naming every such field; the marks stay, Block 1's result, the total and the average
// are emptied and its lamp turns red. Block 2 reads no semester grade: its result stays.
TEST_F(Commands, GradesAbove15AreRefusedByBlock1AndTheOwnSum)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    klick(w.BerMax());
    ASSERT_EQ(w.AHRGk().text(), QStringLiteral("398"));
    pruefungen(w);
    klick(w.BerPruef());
    klick(w.BevelButton1());
    ASSERT_EQ(w.AHRErg().text(), QStringLiteral("2,5"));
    leere(w.N2(zeile(QStringLiteral("Mat"))));
    tippe(w.N2(zeile(QStringLiteral("Mat"))), QStringLiteral("16"));
    leere(w.N4(zeile(QStringLiteral("Sem"))));
    tippe(w.N4(zeile(QStringLiteral("Sem"))), QStringLiteral("99"));
    leere(w.N1(zeile(QStringLiteral("Phy"))));
    tippe(w.N1(zeile(QStringLiteral("Phy"))), QStringLiteral("15")); // 15 is a grade
    const std::array<ColorValue, 4> deutsch = marken(w, QStringLiteral("Deu"));
    const std::array<ColorValue, 4> mathe = marken(w, QStringLiteral("Mat"));
    ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
    for (QWidget* knopf : {static_cast<QWidget*>(&w.BerMax()), static_cast<QWidget*>(&w.BevelButton1())}) {
        recorder.clear();
        klick(*knopf);
        EXPECT_EQ(recorder.messages(),
                  std::vector<QString>{"Fehler:\nNote fehlerhaft in: Mathematik – im Abiturfenster, Feld „Mathematik "
                                       "S2“\nNote fehlerhaft in: Seminar – im Abiturfenster, Feld „Seminar S4“"});
        EXPECT_EQ(w.AHRGk().text(), QString());
        EXPECT_EQ(w.AHRPunkte().text(), QString());
        EXPECT_EQ(w.AHRErg().text(), QString());
        EXPECT_EQ(marken(w, QStringLiteral("Deu")), deutsch);
        EXPECT_EQ(marken(w, QStringLiteral("Mat")), mathe);
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeRot);
        EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("170"));
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    }
}

// An invalid grade typed in a subject that is no examination empties Block 1, which reads it, and
// with it the total and the average; Block 2 reads no semester grade and stays, points, results
// and lamp.
TEST_F(Commands, AnInvalidGradeOutsideTheExaminationsLeavesBlock2Alone)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    pruefungen(w);
    klick(w.BerMax());
    klick(w.BerPruef());
    ASSERT_EQ(w.AHRPruef().text(), QStringLiteral("170"));
    ASSERT_FALSE(w.AHRPunkte().text().isEmpty());
    const QStringList block2{w.PG(0).text(), w.PG(1).text(), w.PG(2).text(), w.PG(3).text()};
    for (const char* eingabe : {"19", "a"}) {
        SCOPED_TRACE(eingabe);
        TextField& feld = w.N2(zeile(QStringLiteral("Ges")));
        leere(feld);
        tippe(feld, QString::fromLatin1(eingabe));
        EXPECT_EQ(w.AHRGk().text(), QString());
        EXPECT_EQ(w.AHRPunkte().text(), QString());
        EXPECT_EQ(w.AHRPruef().text(), QStringLiteral("170"));
        EXPECT_EQ((QStringList{w.PG(0).text(), w.PG(1).text(), w.PG(2).text(), w.PG(3).text()}), block2);
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
    }
}

// The Block 1 total is the Block 2 points the student's record holds plus E. No Block 2 makes no
// total; a failed Block 2 makes none either, and its "---" stays.
TEST_F(Commands, TheBlock1TotalAddsTheRecordedBlock2Points)
{
    for (const auto& [pruefung, block2, punkte, schnitt] :
         {std::tuple{"", "", "", ""}, std::tuple{"10", "170", "568", "2,5"}, std::tuple{"2", "40", "", "---"}}) {
        SCOPED_TRACE(pruefung);
        AHRDaten& w = oeffnen();
        hauptweg(w);
        if (*pruefung) {
            // 10, 9, 8 and 7 points pass; 2 points in each examination fail.
            const bool gut = QString::fromLatin1(pruefung) == QStringLiteral("10");
            tippe(w.Ps(0), QString::fromLatin1(pruefung));
            tippe(w.Ps(1), gut ? QStringLiteral("9") : QString::fromLatin1(pruefung));
            tippe(w.Ps(2), gut ? QStringLiteral("8") : QString::fromLatin1(pruefung));
            tippe(w.Pm(3), gut ? QStringLiteral("7") : QString::fromLatin1(pruefung));
            klick(w.BerPruef());
        }
        klick(w.BerMax());
        EXPECT_EQ(w.AHRGk().text(), QStringLiteral("398"));
        EXPECT_EQ(w.AHRPruef().text(), QString::fromLatin1(block2));
        EXPECT_EQ(w.AHRPunkte().text(), QString::fromLatin1(punkte));
        EXPECT_EQ(w.AHRErg().text(), QString::fromUtf8(schnitt));
        EXPECT_EQ(gesamtergebnis(), (Gesamtergebnis{QString::fromLatin1(punkte), QString::fromUtf8(schnitt)}));
        schliessen();
        recorder.clear();
    }
}

// The learning achievement counts in Block 1 or in Block 2, never in both, whatever the order of
// the ticks (1: "Block 1 (Kurse)", 2: "Block 2 (Prüfung)") and the presses (A: Block 1, B: Block 2).
TEST_F(Commands, TheLearningAchievementCountsInOneBlockOnly)
{
    for (const char* folge : {"12AB", "21BA", "1A2B", "2B1A", "AB12AB", "1AB12BA"}) {
        SCOPED_TRACE(folge);
        AHRDaten& w = oeffnen();
        hauptweg(w);
        pruefungen(w);
        tippe(w.BLLPunkte(), QStringLiteral("12"));
        for (const char* c = folge; *c; ++c) {
            QWidget* ziel = *c == '1'   ? static_cast<QWidget*>(&w.BLLBl1())
                            : *c == '2' ? static_cast<QWidget*>(&w.BLLBl2())
                            : *c == 'A' ? static_cast<QWidget*>(&w.BerMax())
                                        : static_cast<QWidget*>(&w.BerPruef());
            klick(*ziel);
        }
        EXPECT_NE(w.BLLBl1().Value(), w.BLLBl2().Value());
        const bool inBlock1 = !w.inclBL().isHidden();
        const bool inBlock2 = !w.BLLPunkte1().text().isEmpty();
        EXPECT_NE(inBlock1, inBlock2);
        EXPECT_EQ(inBlock1, w.BLLBl1().Value());
        ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
        ASSERT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
        EXPECT_EQ(w.AHRPunkte().text(), QString::number(w.AHRGk().text().toInt() + w.AHRPruef().text().toInt()));
        schliessen();
        recorder.clear();
    }
}

// After both blocks, a change of anything a block counts empties that block's result, the total
// and the average, and turns that block's lamp red; the other block stays as it is, and a change
// that no block counts leaves all as it is.
TEST_F(Commands, AChangeEmptiesTheResultsThatStandOnIt)
{
    struct Fall {
        const char* was;
        std::function<void(AHRDaten&)> aendern;
        bool block1;
        bool block2;
    };
    const Fall faelle[] = {
        {"grade",
         [](AHRDaten& w) {
             leere(w.N4(zeile(QStringLiteral("Phy"))));
             tippe(w.N4(zeile(QStringLiteral("Phy"))), QStringLiteral("1"));
         },
         true, false},
        {"hours", [](AHRDaten& w) { tippe(w.wost(zeile(QStringLiteral("Mat"))), QStringLiteral("4")); }, true, false},
        {"level", [](AHRDaten& w) { klick(w.Niv(zeile(QStringLiteral("Mat")))); }, true, true},
        {"examination subject", [](AHRDaten& w) { waehle(w.PFFach(3), QStringLiteral("PGW")); }, true, true},
        {"core language", [](AHRDaten& w) { waehle(w.Fremdspr(), QStringLiteral("Frz")); }, true, false},
        {"school form", [](AHRDaten& w) { klick(w.Abend()); }, true, false},
        {"second language", [](AHRDaten& w) { klick(w.CheckSpr()); }, true, false},
        {"written points", [](AHRDaten& w) { tippe(w.Ps(1), QStringLiteral("1")); }, false, true},
        {"oral points", [](AHRDaten& w) { tippe(w.Pm(3), QStringLiteral("1")); }, false, true},
        {"marks", [](AHRDaten& w) { klick(w.N1(zeile(QStringLiteral("Phy")))); }, true, false},
        // Counted in neither block: no result stands on it.
        {"learning achievement", [](AHRDaten& w) { tippe(w.BLLPunkte(), QStringLiteral("12")); }, false, false},
        {"learning achievement in Block 2",
         [](AHRDaten& w) {
             tippe(w.BLLPunkte(), QStringLiteral("12"));
             klick(w.BLLBl2());
         },
         false, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        AHRDaten& w = oeffnen();
        hauptweg(w);
        pruefungen(w);
        klick(w.BerMax());
        klick(w.BerPruef());
        ASSERT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
        ASSERT_EQ(AHRDaten::lampe(w.CanvasPr()), LampeGruen);
        ASSERT_FALSE(w.AHRErg().text().isEmpty());
        const QString gk = w.AHRGk().text();
        const QString pruef = w.AHRPruef().text();
        const QString pg = w.PG(0).text();
        f.aendern(w);
        EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), f.block1 ? LampeRot : LampeGruen);
        EXPECT_EQ(w.AHRGk().text(), f.block1 ? QString() : gk);
        EXPECT_EQ(AHRDaten::lampe(w.CanvasPr()), f.block2 ? LampeRot : LampeGruen);
        EXPECT_EQ(w.AHRPruef().text(), f.block2 ? QString() : pruef);
        EXPECT_EQ(w.PG(0).text(), f.block2 ? QString() : pg);
        EXPECT_EQ(w.AHRPunkte().text().isEmpty(), f.block1 || f.block2);
        EXPECT_EQ(w.AHRErg().text().isEmpty(), f.block1 || f.block2);
        schliessen();
        recorder.clear();
    }
}

TEST_F(Commands, BlockOneTakesTheExaminationSubjectsTheChoosersShow)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    recorder.answers.push_back(DialogButton::Action);
    klick(w.AuswLoesch1());
    klick(w.BerMax());
    // The shared examination subjects follow the emptied choosers.
    for (int j = 1; j <= 4; ++j)
        EXPECT_EQ(globalsModule.PF[j], QString()) << j;
}

TEST_F(Commands, OralCheckWritesTheImpossibleAdditionalExaminations)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    tippe(w.Ps(0), QStringLiteral("10")); // Deu averages 10: no additional oral examination
    tippe(w.Ps(1), QStringLiteral("2"));  // Bio averages 9: one is possible
    tippe(w.Pm(2), QStringLiteral("5"));
    // An oral field with points: the question comes first, "Abbruch" keeps everything.
    recorder.answers.push_back(DialogButton::Cancel);
    klick(w.zumAbschl1());
    ASSERT_EQ(recorder.calls.size(), 1u);
    EXPECT_EQ(recorder.calls[0].kind, QStringLiteral("ask"));
    EXPECT_EQ(w.Pm(2).text(), QStringLiteral("5"));

    recorder.answers.push_back(DialogButton::Action);
    klick(w.zumAbschl1());
    EXPECT_EQ(w.Pm(0).text(), QStringLiteral("--"));
    EXPECT_EQ(w.Pm(1).text(), QString());
    EXPECT_EQ(w.Pm(2).text(), QString());
}

// ---- Printing

class FakeDruck : public AbiturDruck {
public:
    struct Zulassung {
        bool drucker;
        Integer w, h;
    };
    void Druck(AHRDaten&, bool vorschau) override { druck.push_back(vorschau); }
    void ZulassProbleme(AHRDaten& fenster, DrawTarget* g, Integer w, Integer h) override
    {
        zulassung.push_back({g != nullptr, w, h});
        if (!probleme) {
            ui().message(QStringLiteral("Keine Probleme erkannt."));
            fenster.drucke = false;
            return;
        }
        if (!SeiteEinrichten(g, w, h))
            return;
        Texteigenschaft(*g);
        g->drawText(QStringLiteral("Zulassung"), 50, 50);
    }
    bool ZulassHatProbleme(AHRDaten&) override { return probleme; }
    bool probleme = true;
    std::vector<bool> druck;
    std::vector<Zulassung> zulassung;
};

class Printing : public Commands {
protected:
    void SetUp() override
    {
        Commands::SetUp();
        PrintPreview::setScreenSizeForTesting(QSize(1920, 1200));
        globalsModule.FontName = QStringLiteral("Arial");
        globalsModule.FontSize = 10;
        globalsModule.gThePrintSettings = PrinterSetup().SetupString();
        ahrAnschluesse().druck = &druck;
        druckdialoge.onPrinter = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath(QStringLiteral("zulassung.pdf")));
        };
    }
    static void druckeVorschau(QWidget& preview) { clickPrintButton(preview); }
    FakeDruck druck;
};

TEST_F(Printing, AdmissionNeedsASemester)
{
    AHRDaten& w = oeffnen();
    klick(w.Zulassung());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Bitte ein Semester wählen.")});
    EXPECT_TRUE(druckdialoge.calls.empty());
    EXPECT_TRUE(druck.zulassung.empty());
}

TEST_F(Printing, AdmissionWithPreviewShowsThePageThenThePrinterDialog)
{
    AHRDaten& w = oeffnen();
    w.Seme().setListIndex(2);
    klick(w.AutoButton4());
    ASSERT_TRUE(w.Vorschau1().value());
    w.RaOben2().setText(QStringLiteral("3,5"));
    w.RaLinks2().setText(QStringLiteral("-0.5"));
    druckdialoge.onModal = druckeVorschau;
    druckdialoge.printerAnswers.push_back(true);
    klick(w.Zulassung());
    ASSERT_EQ(druck.zulassung.size(), 2u);
    EXPECT_FALSE(druck.zulassung[0].drucker);
    EXPECT_EQ(druck.zulassung[0].w, 595);
    EXPECT_TRUE(druck.zulassung[1].drucker);
    ASSERT_EQ(druckdialoge.calls.size(), 2u);
    EXPECT_EQ(druckdialoge.calls[0].kind, QStringLiteral("modal"));
    EXPECT_EQ(druckdialoge.calls[1].kind, QStringLiteral("printer"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("zulassung.pdf"))));
    EXPECT_EQ(globalsModule.RaOb, 3);
    EXPECT_EQ(globalsModule.RaLi, 0);
    EXPECT_TRUE(w.drucke);
}

TEST_F(Printing, AdmissionWithoutProblemsShowsOnlyItsMessage)
{
    AHRDaten& w = oeffnen();
    tippe(w.N2(0), QStringLiteral("9"));
    klick(w.AutoButton4());
    druck.probleme = false;
    klick(w.Zulassung());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{QStringLiteral("Keine Probleme erkannt.")});
    EXPECT_TRUE(druckdialoge.calls.empty());
    EXPECT_FALSE(w.drucke);
}

TEST_F(Printing, AdmissionWithoutPreviewOpensThePrinterDialogFirst)
{
    AHRDaten& w = oeffnen();
    w.Seme().setListIndex(4);
    druckdialoge.printerAnswers.push_back(false);
    klick(w.Zulassung());
    EXPECT_EQ(druckdialoge.count(QStringLiteral("printer")), 1);
    EXPECT_EQ(druckdialoge.count(QStringLiteral("modal")), 0);
    EXPECT_TRUE(druck.zulassung.empty()); // cancelled: nothing drawn

    druckdialoge.printerAnswers.push_back(true);
    klick(w.Zulassung());
    ASSERT_EQ(druck.zulassung.size(), 1u);
    EXPECT_TRUE(druck.zulassung[0].drucker);
}

TEST_F(Printing, PrintButtonsCallThePrintOuts)
{
    AHRDaten& w = oeffnen();
    klick(w.AutoButton2());
    klick(w.AutoButton3());
    EXPECT_EQ(druck.druck, (std::vector<bool>{false, true}));
}

TEST_F(Commands, WithoutPrintOutsThePrintButtonsDoNothing)
{
    AHRDaten& w = oeffnen();
    w.Seme().setListIndex(1);
    klick(w.AutoButton2());
    klick(w.AutoButton3());
    klick(w.Zulassung());
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_TRUE(druckdialoge.calls.empty());
}

struct Rand {
    const char* text;
    Integer wert;
};

class CommandsMargins : public AHRTest, public ::testing::WithParamInterface<Rand> {};

TEST_P(CommandsMargins, StoringTheMarginsWritesThePreferences)
{
    AHRDaten& w = oeffnen();
    leere(w.RaOben2());
    tippe(w.RaOben2(), QString::fromUtf8(GetParam().text));
    leere(w.RaLinks2());
    tippe(w.RaLinks2(), QStringLiteral("7"));
    klick(w.LadeDaten1());
    EXPECT_EQ(globalsModule.RaOb, GetParam().wert);
    EXPECT_EQ(globalsModule.RaLi, 7);
    QFile pref(dir.filePath(QStringLiteral("Quendora.pref")));
    ASSERT_TRUE(pref.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(pref.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral("#RaOben %1\n").arg(GetParam().wert))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("#RaLinks 7\n")));
}

INSTANTIATE_TEST_SUITE_P(Texte, CommandsMargins,
                         ::testing::Values(Rand{"3,5", 3}, Rand{"3.9", 3}, Rand{"-0.5", 0}, Rand{"oben", 0},
                                           Rand{"-4", -4}, Rand{"12", 12},
                                           // Out of range: the margin falls back to 0.
                                           Rand{"-500", -500}, Rand{"501", 0}, Rand{"99999999999999999999", 0}));

// ---- Grade file

TEST_F(Commands, SavesAndLoadsThePlainGradeFile)
{
    AHRDaten& w = oeffnen();
    hauptweg(w);
    tippe(w.SchName(), QStringLiteral("Ada"));
    tippe(w.wost(0), QStringLiteral("4"));
    klick(w.Hansa());
    klick(w.BerMax());
    recorder.clear();
    recorder.paths.push_back(dir.path());
    klick(w.SchSpeichern());
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Ada.txt"))));
    EXPECT_TRUE(recorder.messages().empty());

    // Another student in the window, then the file again.
    recorder.answers.push_back(DialogButton::Action);
    klick(w.AuswLoesch1());
    leere(w.SchName());
    tippe(w.SchName(), QStringLiteral("Bert"));
    klick(w.Abend());
    recorder.answers.push_back(DialogButton::Alternate); // "Nicht speichern": Bert goes
    recorder.paths.push_back(dir.filePath(QStringLiteral("Ada.txt")));
    klick(w.LadeDaten());
    EXPECT_EQ(w.SchName().text(), QStringLiteral("Ada"));
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("10"));
    EXPECT_EQ(w.N4(zeile(QStringLiteral("Sem"))).text(), QStringLiteral("14"));
    EXPECT_EQ(w.N1(zeile(QStringLiteral("Phy"))).text(), QStringLiteral("3"));
    EXPECT_EQ(schrift(w.N1(zeile(QStringLiteral("Phy")))), kRot);
    EXPECT_EQ(w.wost(0).text(), QStringLiteral("4"));
    EXPECT_TRUE(blau(w.Niv(0)));
    EXPECT_EQ(w.PFFach(1).caption(), QStringLiteral("Bio: Biologie"));
    EXPECT_TRUE(w.prof(1).Value());
    EXPECT_EQ(w.Fremdspr().caption(), QStringLiteral("Eng: Englisch"));
    EXPECT_EQ(w.AHRGk().text(), QStringLiteral("398"));
    // The school form comes from the file. The file does not say whether its Block 1 passed:
    // neither an average nor a „---“ that would read as failed.
    EXPECT_TRUE(w.Hansa().value());
    EXPECT_FALSE(w.Abend().value());
    EXPECT_EQ(globalsModule.Schulform, QStringLiteral("HaK"));
    EXPECT_EQ(w.AHRErg().text(), QString());
    EXPECT_EQ(blockstand(Ergebnis::Block1).ausgang, Ausgang::Unbekannt);
}

TEST_F(Commands, AnyKeyEnciphersTheFileAndTheSameKeyOpensIt)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Ada"));
    tippe(w.N1(0), QStringLiteral("12"));
    tippe(w.Schluessel(), QStringLiteral("  ")); // blanks are a key
    recorder.paths.push_back(dir.path());
    klick(w.SchSpeichern());
    const QString datei = dir.filePath(QStringLiteral("Ada"));
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Ada.txt"))));

    // The wrong key: a message, and the window and the grade matrix stay as they were.
    leere(w.N1(0));
    tippe(w.N1(0), QStringLiteral("5"));
    globalsModule.daten(2, 2) = 6;
    leere(w.Schluessel());
    tippe(w.Schluessel(), QStringLiteral("x"));
    recorder.clear();
    recorder.answers.push_back(DialogButton::Alternate); // "Nicht speichern"
    recorder.paths.push_back(datei);
    klick(w.LadeDaten());
    EXPECT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("5"));
    EXPECT_EQ(globalsModule.daten(2, 2), 6);

    leere(w.Schluessel());
    tippe(w.Schluessel(), QStringLiteral("  "));
    recorder.answers.push_back(DialogButton::Alternate);
    recorder.paths.push_back(datei);
    klick(w.LadeDaten());
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("12"));
    EXPECT_EQ(w.N2(1).text(), QString()); // a cell the file left empty
}

TEST_F(Commands, ACancelledChoiceOfTheFileChangesNothing)
{
    AHRDaten& w = oeffnen();
    tippe(w.N1(0), QStringLiteral("12"));
    globalsModule.daten(1, 1) = 12;
    recorder.answers.push_back(DialogButton::Alternate); // "Nicht speichern", then no file
    klick(w.LadeDaten());                                // no path: cancelled
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[1].request.title, QStringLiteral("Wählen Sie Ihre Notendatei"));
    EXPECT_EQ(w.N1(0).text(), QStringLiteral("12"));
    EXPECT_EQ(globalsModule.daten(1, 1), 12);
}

TEST_F(Commands, LoadingLeavesRowsTheFileDoesNotHoldEmpty)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Ada"));
    tippe(w.N1(0), QStringLiteral("12"));
    recorder.paths.push_back(dir.path());
    klick(w.SchSpeichern());
    schliessen();

    // A year group with one subject more: its row shows nothing of an earlier student.
    listeMit(14);
    globalsModule.daten(14, 1) = 9;
    AHRDaten& neu = oeffnen();
    recorder.paths.push_back(dir.filePath(QStringLiteral("Ada.txt")));
    klick(neu.LadeDaten());
    EXPECT_EQ(neu.N1(0).text(), QStringLiteral("12"));
    EXPECT_EQ(neu.N1(13).text(), QString());
    EXPECT_EQ(globalsModule.daten(14, 1), KeineNote);
}

TEST_F(Commands, SavingWithoutANameWritesNothing)
{
    AHRDaten& w = oeffnen();
    tippe(w.N2(0), QStringLiteral("16"));
    klick(w.SchSpeichern());
    // The rejected grade is reported, and nothing is saved; no folder is asked for.
    EXPECT_EQ(recorder.messages(), (std::vector<QString>{QStringLiteral(
                                       "Fehler:\nNote fehlerhaft in: Deutsch – im Abiturfenster, Feld „Deutsch S2“")}));
    EXPECT_EQ(recorder.calls.size(), 1u);
    leere(w.N2(0));
    recorder.clear();
    klick(w.SchSpeichern());
    EXPECT_EQ(recorder.messages(), (std::vector<QString>{QStringLiteral("Schülername fehlt.")}));
}

// ---- Window switch and help notes

TEST_F(Commands, SwitchingToTheFhrWindowHandsTheStudentOver)
{
    int gezeigt = 0;
    bool zurueckBeimZeigen = false;
    ahrAnschluesse().FHRDatenZeigen = [&](const QString&) {
        ++gezeigt;
        zurueckBeimZeigen = globalsModule.zurueck;
    };
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Ada"));
    tippe(w.N3(2), QStringLiteral("11"));
    klick(w.zumAbschl());
    EXPECT_EQ(gezeigt, 1);
    EXPECT_TRUE(zurueckBeimZeigen);
    EXPECT_EQ(globalsModule.Name, QStringLiteral("Ada"));
    EXPECT_EQ(globalsModule.daten(3, 3), 11);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AHRDaten::existing(), nullptr);

    EXPECT_FALSE(globalsModule.zurueck) << "the hand-over is not left pending";

    // The FHR window hands back: the Abitur window shows the student again.
    globalsModule.zurueck = true;
    AHRDaten& zurueck = AHRDatenUebernehmen(QString());
    EXPECT_EQ(zurueck.N3(2).text(), QStringLiteral("11"));
    EXPECT_FALSE(globalsModule.zurueck);
}

TEST_F(Commands, WithoutTheFhrWindowTheSwitchDoesNothing)
{
    AHRDaten& w = oeffnen();
    tippe(w.SchName(), QStringLiteral("Ada"));
    klick(w.zumAbschl());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AHRDaten::existing(), &w);
    EXPECT_EQ(globalsModule.Name, QString());
    EXPECT_FALSE(globalsModule.zurueck);
}

struct Vermerk {
    const char* schulform;
    const char* schule;
    const char* kurse;
    const char* s;
};

class CommandsNote : public AHRTest, public ::testing::WithParamInterface<Vermerk> {};

TEST_P(CommandsNote, TheBlock1NoteFollowsTheSchoolForm)
{
    AHRDaten& w = oeffnen();
    globalsModule.Schulform = QString::fromUtf8(GetParam().schulform);
    klick(w.Vermerke());
    const QString n = QString::fromUtf8(GetParam().kurse);
    const QString erwartet =
        QStringLiteral("\nBerechnung für Block 1 (mindestens 200 Punkte): ") + QString::fromUtf8(GetParam().schule) +
        QStringLiteral("\n\ngrau = einfache Wertung; rosa = doppelte Wertung\n\n"
                       "Das Ergebnis für Block 1 ergibt sich aus: E = (P * 40) / S\n"
                       "P = Punktsumme, S = Anzahl der Kurse, wobei doppelt gewertete Kurse doppelt zählen.\n\n") +
        n +
        QStringLiteral(
            " Kursergebnisse müssen als Minimum eingebracht werden, \ndavon werden 8 doppelt gezählt.\n\n") +
        QStringLiteral("Das ergibt z.B. bei ") + n + QStringLiteral(" Kursergebnissen S = ") +
        QString::fromUtf8(GetParam().s) +
        QStringLiteral("\n\nDie genaue Rechnung ist beim Druck des Gesamtergebnisses zu sehen.\n\n"
                       "Sie können auch Kurse per Mausklick auswählen und dann deren Summe über das\n"
                       "Sigma-Zeichen berechnen lassen. Beachten Sie aber, dass dabei die Aufllagen nicht\n"
                       "geprüft werden.\n\n"
                       "Das Programm probiert alle Kurswahlen durch, die die Auflagen zulassen, und zeigt die mit "
                       "der höchsten Punktzahl. Bei gleicher Punktzahl zählen weniger Kurse unter 5 Punkten, dann "
                       "mehr Kurse, zuletzt die Fächerkürzel, nie die Reihenfolge der Fächerliste.");
    EXPECT_EQ(hinweise, std::vector<QString>{erwartet});
}

INSTANTIATE_TEST_SUITE_P(Schulformen, CommandsNote,
                         ::testing::Values(Vermerk{"", "an Gymnasium/Stadtteilschule:", "32", "40."},
                                           Vermerk{"AGy", "am Abendgymnasium:", "20", "28."},
                                           Vermerk{"HaK", "am Hansa-Kolleg:", "28", "36."}));

TEST_F(Commands, TheSecondLanguageNoteAndTheFallbackWithoutMessageWindow)
{
    AHRDaten& w = oeffnen();
    const QString text = QStringLiteral("\nBitte den Haken nur setzen, wenn die 2. Fremdsprache in der Studienstufe\n"
                                        "für 4 Semester verpflichtend belegt werden musste.\n");
    klick(w.Vermerke1());
    EXPECT_EQ(hinweise, std::vector<QString>{text});
    ahrAnschluesse().ShowMessage = nullptr;
    klick(w.Vermerke1());
    EXPECT_EQ(recorder.messages(), std::vector<QString>{text});
}

} // namespace
