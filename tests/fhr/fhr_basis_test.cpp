// Average grade text, calculation table, area flags, the calculation entry and the sum of
// the user's own selection.

#include "fhr_fixture.h"

#include <vector>

namespace fhrtest {
namespace {

TEST(FHRBerSchnitt, CutsTheGradeToOneDecimalWithinItsRange)
{
    const struct {
        Integer gesamt;
        const char* text;
    } faelle[] = {{-5, "---"},  {0, "---"},   {94, "---"},  {95, "4,0"},  {96, "3,9"},  {100, "3,9"}, {101, "3,8"},
                  {146, "3,1"}, {147, "3,0"}, {150, "3,0"}, {152, "3,0"}, {153, "2,9"}, {200, "2,1"}, {204, "2,0"},
                  {209, "2,0"}, {210, "1,9"}, {255, "1,1"}, {260, "1,1"}, {261, "1,0"}, {285, "1,0"}};
    for (const auto& c : faelle)
        EXPECT_EQ(FHRRechnung::FHRBerSchnitt(c.gesamt), QString::fromUtf8(c.text)) << c.gesamt;
}

// Which pair the boxes give, which controls fill the table and when a row counts as raised.
TEST_F(FhrTest, DatenlesenTakesPointsAndRaisedLevelFromThePairsControls)
{
    const struct {
        Integer sem1;
        Kugel niv12, niv34, nivW;
        Integer flag;
        Integer p1, p2;
    } faelle[] = {
        {1, Kugel::Blau1, Kugel::Weiss1, Kugel::Weiss1, 1, 11, 12},
        {1, Kugel::Weissblau, Kugel::Blau1, Kugel::Blau1, 0, 11, 12},
        {1, Kugel::Blauweis, Kugel::Weiss1, Kugel::Weiss1, 0, 11, 12},
        {2, Kugel::Weissblau, Kugel::Blau1, Kugel::Weiss1, 1, 12, 13},
        {2, Kugel::Blau1, Kugel::Blau1, Kugel::Weiss1, 1, 12, 13},
        {2, Kugel::Blauweis, Kugel::Blau1, Kugel::Weiss1, 0, 12, 13},
        {2, Kugel::Blau1, Kugel::Weiss1, Kugel::Weiss1, 0, 12, 13},
        {3, Kugel::Weiss1, Kugel::Blau1, Kugel::Weiss1, 1, 13, 0},
        {3, Kugel::Blau1, Kugel::Weiss1, Kugel::Blau1, 0, 13, 0},
        {5, Kugel::Blau1, Kugel::Blau1, Kugel::Blau1, 1, 7, 8},
        {5, Kugel::Blau1, Kugel::Blau1, Kugel::Weiss1, 0, 7, 8},
    };
    const Integer r = 4;
    for (const auto& c : faelle) {
        FHRRechnung g;
        g.NS1[r].Text = "11";
        g.NS2[r].Text = "12";
        g.NS3[r].Text = "13";
        g.NS4[r].Text = ""; // an empty field reads as 0
        g.SW1[r].Text = "7";
        g.SW2[r].Text = "8x";
        g.niv[r] = c.niv12;
        g.niv[r + 30] = c.niv34;
        g.nivW[r] = c.nivW;
        g.sem1 = c.sem1;
        g.datenlesen();
        EXPECT_EQ(g.noten(r, 0), c.flag) << "sem1 " << c.sem1;
        EXPECT_EQ(g.noten(r, 1), c.p1) << "sem1 " << c.sem1;
        EXPECT_EQ(g.noten(r, 2), c.p2) << "sem1 " << c.sem1;
    }
}

TEST_F(FhrTest, DatenlesenResetsEveryMarkAndFlagButLeavesTheTableForNoPair)
{
    for (Integer r = 0; r <= 29; ++r) {
        f.NS1[r].Auswahl = f.NS4[r].Auswahl = Marke::Rose;
        f.SW2[r].Auswahl = Marke::Grau;
    }
    f.flDeu = f.flSpr = f.flMat = f.flNw = f.flGw = true;
    f.noten(3, 1) = 9;
    f.sem1 = 0;
    f.datenlesen();
    EXPECT_EQ(marken(), QString());
    EXPECT_FALSE(f.flDeu || f.flSpr || f.flMat || f.flNw || f.flGw);
    EXPECT_EQ(f.noten(3, 1), 9);
}

TEST_F(FhrTest, BereichSetsTheFlagOfTheRowsArea)
{
    const struct {
        const char* code;
        bool FHRRechnung::*flag; // nullptr: no flag
    } faelle[] = {{"Deu", &FHRRechnung::flDeu},
                  {"Eng", &FHRRechnung::flSpr},
                  {"Fra", &FHRRechnung::flSpr},
                  {"Spn", nullptr},
                  {"Kun", nullptr},
                  {"PGW", &FHRRechnung::flGw},
                  {"Geo", &FHRRechnung::flGw},
                  {"Mat", &FHRRechnung::flMat},
                  {"Bio", &FHRRechnung::flNw},
                  {"Inf", &FHRRechnung::flNw},
                  {"Spo", nullptr},
                  {"Sem", nullptr}};
    for (const auto& c : faelle) {
        FHRRechnung g;
        g.bereich(zeileVon(c.code));
        for (bool FHRRechnung::*fl :
             {&FHRRechnung::flDeu, &FHRRechnung::flSpr, &FHRRechnung::flMat, &FHRRechnung::flNw, &FHRRechnung::flGw})
            EXPECT_EQ(g.*fl, fl == c.flag) << c.code;
    }
}

TEST_F(FhrTest, BerFHRTakesTheLastTickedPairOfNeighbours)
{
    const struct {
        std::initializer_list<int> boxen;
        Integer sem1;
    } faelle[] = {{{0, 1}, 1},   {{1, 2}, 2}, {{2, 3}, 3}, {{0, 1, 2}, 2}, {{4, 5}, 5}, {{0, 1, 2, 3, 4, 5}, 5},
                  {{2, 3, 4}, 3}};
    for (const auto& c : faelle) {
        FHRRechnung g;
        for (int b : c.boxen)
            g.FHRSem[b] = true;
        g.BerFHR_Action();
        EXPECT_EQ(g.sem1, c.sem1);
        EXPECT_FALSE(g.Meldungen.contains("Bitte zwei aufeinanderfolgende Semester für die Berechnung wählen"));
        EXPECT_EQ(g.FHRErg, "---") << "the calculation ran";
    }
}

TEST_F(FhrTest, BerFHRWithoutAPairOnlyAsksForOne)
{
    for (std::initializer_list<int> boxen : {std::initializer_list<int>{}, {3, 4}, {0, 2}, {1, 3, 5}}) {
        FHRRechnung g;
        for (int b : boxen)
            g.FHRSem[b] = true;
        g.sem1 = 2;
        g.NS1[0].Auswahl = Marke::Rose;
        g.Kurse1 = "80";
        g.FHRErg = "2,5";
        g.BerFHR_Action();
        EXPECT_EQ(g.sem1, 0);
        EXPECT_EQ(g.Meldungen, QStringList{"Bitte zwei aufeinanderfolgende Semester für die Berechnung wählen"});
        EXPECT_EQ(g.NS1[0].Auswahl, Marke::Rose);
        EXPECT_EQ(g.Kurse1, "80");
        EXPECT_EQ(g.FHRErg, "2,5");
    }
}

TEST_F(FhrTest, BerFHRRunsTheCalculationOfTheSchoolForm)
{
    // Two raised subjects and nothing else: each school form fails in its own way.
    paar("Eng", 12, 13, true);
    paar("Bio", 11, 10, true);
    const struct {
        const char* schulform;
        const char* kurse1;
    } faelle[] = {{"", "-"}, {"Gy", "-"}, {"xyz", "-"}, {"HaK", "92"}, {"AGy", "105"}};
    for (const auto& c : faelle) {
        globalsModule.Schulform = QString::fromUtf8(c.schulform);
        rechneS1S2();
        EXPECT_EQ(f.Kurse1, QString::fromUtf8(c.kurse1)) << c.schulform;
        EXPECT_EQ(f.FHRErg, "---") << c.schulform;
    }
}

// The own sum's one message: its sentences in the calculation's order, then the closing
// sentence; none where the marks pass.
QStringList eineMeldung(const QStringList& saetze)
{
    if (saetze.isEmpty())
        return {};
    return {saetze.join(QLatin1Char(' ')) + QStringLiteral(" Keine Fachhochschulreife möglich.")};
}

// Marks and grades of a pair, subject by subject: "^Eng:r10,g8" is Englisch on the raised level,
// its first semester rose with 10 points, its second grey with 8; "15" a grade without a mark,
// "g" a grey mark on a field without a grade, "" neither.
void setzeKurse(FHRRechnung& f, const char* kurse, Integer sem1)
{
    for (QString fach : QString::fromUtf8(kurse).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const bool hoch = fach.startsWith(QLatin1Char('^'));
        fach.remove(0, hoch ? 1 : 0);
        const Integer r = zeileVon(fach.section(QLatin1Char(':'), 0, 0).toLatin1().constData());
        f.niv[r] = f.niv[r + 30] = f.nivW[r] = hoch ? Kugel::Blau1 : Kugel::Weiss1;
        const QStringList zellen = fach.section(QLatin1Char(':'), 1).split(QLatin1Char(','));
        for (Integer k = 0; k < 2; ++k) {
            const Integer s = sem1 == 5 ? 5 + k : sem1 + k;
            Kursfeld& feld = const_cast<Kursfeld&>(*f.kurs(r, s));
            QString zelle = zellen[k];
            if (zelle.startsWith(QLatin1Char('r')) || zelle.startsWith(QLatin1Char('g'))) {
                feld.Auswahl = zelle.startsWith(QLatin1Char('r')) ? Marke::Rose : Marke::Grau;
                zelle.remove(0, 1);
            }
            feld.Text = zelle;
        }
    }
}

// The sum button over the user's own marks in the ticked pair, semesters 3 and 4.
struct Auswahl {
    const char* name;
    const char* schulform;
    const char* kurse; // setzeKurse
    QStringList meldungen;
    QStringList ergebnis;
};

class FHRSumme : public FhrTest, public ::testing::WithParamInterface<Auswahl> {};

TEST_P(FHRSumme, WeightsCountsAndJudgesTheMarks)
{
    const Auswahl& c = GetParam();
    globalsModule.Schulform = QString::fromUtf8(c.schulform);
    f.FHRSem[2] = f.FHRSem[3] = true;
    setzeKurse(f, c.kurse, 3);
    f.NS1[20].Text = "15"; // unmarked courses do not count
    f.NS2[20] = {"15", Marke::Keine};
    f.FHRSumme_Action();
    EXPECT_EQ(f.Meldungen, eineMeldung(c.meldungen));
    EXPECT_EQ(ergebnis(), c.ergebnis);
}

const QString M1 = "Es sind nicht genügend doppelt gewertete Kurse ausgewählt.";
const QString M2 = "Es sind nicht genügend auf grundlegendem Niveau Kurse ausgewählt.";
const QString M3 = "Es sind zu viele doppelt gewertete Kurse ausgewählt.";
const QString M4 = "Es sind zu viele Kurse auf grundlegendem Niveau ausgewählt.";
const QString M5 = "Es sind zu viele Kurse auf grundlegendem Niveau mit weniger als 5 Punkten ausgewählt.";
const QString M6 = "Es sind zu viele doppelt zu zählende Kurse mit weniger als 5 Punkten ausgewählt.";
// The Abendgymnasium's Teil 1 counts three-fold.
const QString M1A = "Es sind nicht genügend dreifach gewertete Kurse ausgewählt.";
const QString M3A = "Es sind zu viele dreifach gewertete Kurse ausgewählt.";
const QString M6A = "Es sind zu viele dreifach zu zählende Kurse mit weniger als 5 Punkten ausgewählt.";
// The required areas of the Gymnasium without a marked course, and beside marked fields without
// a grade without one with a grade.
const QStringList Bereiche = {"Es ist kein Kurs in Deutsch ausgewählt.", "Es ist kein Kurs in Mathematik ausgewählt.",
                              "Es ist kein Kurs in einer Sprache ausgewählt.",
                              "Es ist kein Kurs in einer Naturwissenschaft ausgewählt.",
                              "Es ist kein Kurs in einem gesellschaftsw. Fach ausgewählt."};
const QStringList BereicheMitNote = {"Es ist kein Kurs mit Note in einer Sprache ausgewählt.",
                                     "Es ist kein Kurs mit Note in einer Naturwissenschaft ausgewählt.",
                                     "Es ist kein Kurs mit Note in einem gesellschaftsw. Fach ausgewählt."};
const QString GwNw = "Es ist kein Kurs in einem gesellschaftsw. Fach oder einer Naturwissenschaft ausgewählt.";
const QString P1 = "Punktsumme in Teil 1 nicht erreicht.";
const QString P2 = "Punktsumme in Teil 2 nicht erreicht.";
const QString Null = "Es ist ein Kurs mit 0 Punkten ausgewählt.";
const QString Keine = "Keine Fachhochschulreife möglich.";

// Teil 1 Deutsch and Mathematik, Teil 2 its areas and the fill: 2 x 4 and 11 courses.
#define GYM(t1, t2)                                                                                                    \
    "^Deu:r" t1 ",r" t1 " ^Mat:r" t1 ",r" t1 " Eng:g" t2 ",g" t2 " Bio:g" t2 ",g" t2 " PGW:g" t2 ",g" t2 " Fra:g" t2   \
    ",g" t2 " Spn:g" t2 ",g" t2 " Kun:g" t2 ","

INSTANTIATE_TEST_SUITE_P(
    Faelle, FHRSumme,
    ::testing::Values(
        Auswahl{"nothing", "Gy", "", Bereiche + QStringList{M1, M2, P1, P2}, {"0", "0", "0", "---"}},
        Auswahl{"gymFull", "Gy", GYM("15", "15"), {}, {"120", "165", "285", "1,0"}},
        // Teil 1 Deutsch's two courses and Mathematik's second; Teil 2 the language and the
        // science, filled up to five.
        Auswahl{"abendFull",
                "AGy",
                "^Deu:r15,r15 ^Mat:,r15 Eng:g15,g15 Bio:g15,g15 PGW:g15,",
                {},
                {"135", "150", "285", "1,0"}},
        Auswahl{"weakTeil1", "", GYM("4", "5"), {M6, P1}, {"32", "55", "87", "---"}},
        Auswahl{"edges", "Gy", GYM("5", "5"), {}, {"40", "55", "95", "4,0"}},
        Auswahl{"teil2Short",
                "Gy",
                "^Deu:r5,r5 ^Mat:r5,r5 Eng:g6,g6 Bio:g6,g6 PGW:g6,g6 Fra:g6,g6 Spn:g6,",
                {M2, P2},
                {"40", "54", "94", "---"}},
        // A marked field without a grade is a course without points, named; a subject without
        // a grade serves no area.
        Auswahl{"emptyMarked",
                "Gy",
                GYM("10", ""),
                {"Ein ausgewählter Kurs hat keine Note: Eng, 3. Semester; Eng, 4. Semester; Fra, 3. Semester; Fra, 4. "
                 "Semester; Spn, 3. Semester; Spn, 4. Semester; Kun, 3. Semester; PGW, 3. Semester; PGW, 4. Semester; "
                 "Bio, 3. Semester; Bio, 4. Semester.",
                 BereicheMitNote[0], BereicheMitNote[1], BereicheMitNote[2], P2, M5},
                {"80", "0", "80", "---"}},
        // Englisch's first semester rose beside its grey second: Teil 1 takes both courses of a
        // subject or none.
        Auswahl{"tooMany",
                "Gy",
                "^Deu:r4,r4 ^Mat:r4,r4 ^Eng:r4,g4 Bio:g4,g4 PGW:g4,g4 Fra:g4,g4 Spn:g4,g4 Kun:g4,g4 Ges:g4,",
                {"Ein doppelt gewerteter Kurs steht ohne den anderen Kurs seines Fachs: Eng, 3. Semester.", M3, M4, M6,
                 P2, M5},
                {"40", "48", "88", "---"}},
        // Two second courses alone: Teil 1 has one.
        Auswahl{"abendTooMany",
                "AGy",
                "^Deu:r4,r4 ^Mat:,r4 ^Eng:,r4 Bio:g4,g4 PGW:g4,g4 Fra:g4,g4 Spn:g4,g4 Kun:g4,",
                {"Ein dreifach gewerteter Kurs steht ohne den anderen Kurs seines Fachs: Mat, 4. Semester.", M3A, M4,
                 M6A, M5},
                {"48", "72", "120", "---"}},
        // Teil 2 holds eight courses where Teil 1 covers none of its four areas.
        Auswahl{"abendEightForFourAreas",
                "AGy",
                "^Kun:r10,r10 ^Mus:,r10 Deu:g10,g10 Mat:g10,g10 Eng:g10,g10 Bio:g10,g10",
                {},
                {"90", "160", "250", "1,2"}},
        // Where Teil 1 covers two, the fill takes Teil 2 to five courses, and no further.
        Auswahl{"abendFillOnlyToFive",
                "AGy",
                "^Deu:r10,r10 ^Mat:,r10 Eng:g10,g10 Bio:g10,g10 PGW:g10,g10 Fra:g10,",
                {M4},
                {"90", "140", "230", "---"}},
        // Teil 2 may hold four courses below 5 points there, as in the calculation.
        Auswahl{"abendLimits",
                "AGy",
                "^Deu:r5,r5 ^Mat:,r5 Eng:g4,g4 Bio:g4,g4 PGW:g4,",
                {P2, M5},
                {"45", "40", "85", "---"}},
        Auswahl{"abendEightBelow5",
                "AGy",
                "^Kun:r10,r10 ^Mus:,r10 Deu:g4,g4 Mat:g4,g4 Eng:g4,g4 Bio:g4,g4",
                {M5},
                {"90", "64", "154", "---"}},
        // Too few courses of a part fail the selection, as they fail the calculation.
        Auswahl{"oneShortEach",
                "Gy",
                "^Deu:r10,r10 ^Mat:r10, Eng:g10,g10 Bio:g10,g10 PGW:g10,g10 Fra:g10,g10 Spn:g10,g10",
                {"Ein doppelt gewerteter Kurs steht ohne den anderen Kurs seines Fachs: Mat, 3. Semester.", M1, M2},
                {"60", "100", "160", "---"}},
        Auswahl{
            "abendWeak", "AGy", "^Deu:r4,r4 Eng:g4,g4 Mat:g4,g4", {GwNw, M1A, M2, P1, P2}, {"24", "32", "56", "---"}},
        // Teil 1 is two subjects held on the raised level.
        Auswahl{"teil1NotRaised",
                "Gy",
                "Deu:r15,r15 ^Mat:r15,r15 Eng:g15,g15 Bio:g15,g15 PGW:g15,g15 Fra:g15,g15 Spn:g15,g15 Kun:g15,",
                {"Ein doppelt gewerteter Kurs gehört zu keinem Fach auf erhöhtem Niveau: Deu, 3. Semester; Deu, 4. "
                 "Semester."},
                {"120", "165", "285", "---"}},
        // An area takes both courses of one subject; one course of Englisch leaves the language
        // without its subject.
        Auswahl{"oneCourseOfALanguage",
                "Gy",
                "^Deu:r15,r15 ^Mat:r15,r15 Eng:g15,15 Bio:g15,g15 PGW:g15,g15 Kun:g15,g15 Mus:g15,g15 Ges:g15,g15",
                {"Es sind nicht beide Kurse eines Fachs in einer Sprache ausgewählt."},
                {"120", "165", "285", "---"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Marks outside the ticked pair count in the sums but make no selection of it; without a ticked
// pair the marks choose theirs.
TEST_F(FhrTest, FHRSummeJudgesTheMarksAsASelectionOfThePair)
{
    const char* const ganz = GYM("10", "10");
    for (const bool gewaehlt : {true, false}) {
        SCOPED_TRACE(gewaehlt);
        f = FHRRechnung{};
        f.FHRSem[2] = f.FHRSem[3] = gewaehlt;
        setzeKurse(f, ganz, 3);
        f.FHRSumme_Action();
        EXPECT_EQ(ergebnis(), (QStringList{"80", "110", "190", "2,3"}));
        f.NS2[zeileVon("Sem")] = {"10", Marke::Grau};
        f.FHRSumme_Action();
        EXPECT_EQ(ergebnis(), (QStringList{"80", "120", "200", "---"}));
        const QString satz = gewaehlt
                                 ? QStringLiteral("Es sind Kurse außerhalb des gewählten Semesterpaars ausgewählt.")
                                 : QStringLiteral("Die ausgewählten Kurse liegen nicht in zwei aufeinanderfolgenden "
                                                  "Semestern.");
        EXPECT_EQ(f.Meldungen, eineMeldung({satz, M4}));
    }
}

// At the Hansa-Kolleg Teil 1 takes both semesters of a subject: a rose course beside a rose
// course of its subject is Teil 1's, a rose course beside none the doubled Teil 2 course, which
// the sum counts in Teil 2, twice, with its minimum and its messages, as the calculation does.
TEST_F(FhrTest, FHRSummeCountsTheHansaKollegsDoubledCourseInTeil2)
{
    const struct {
        const char* name;
        const char* kurse;
        QStringList meldungen;
        QStringList ergebnis;
    } faelle[] = {
        // Teil 1 Englisch and Biologie, the doubled course Mathematik's first semester.
        {"complete",
         "^Eng:r10,r10 ^Bio:r10,r10 Mat:r12,g6 Deu:g6,g6 PGW:g6,g6 Phy:g6,g6 Kun:g6,g6",
         {},
         {"80", "78", "158", "2,8"}},
        // The lowest grades that pass, as the calculation passes them.
        {"allFive",
         "^Eng:r5,r5 ^Bio:r5,r5 Mat:r5,g5 Deu:g5,g5 PGW:g5,g5 Phy:g5,g5 Kun:g5,g5",
         {},
         {"40", "55", "95", "4,0"}},
        // The doubled course without a rose course of its subject beside it, below 5 points:
        // Teil 2's, not a third below 5 in Teil 1.
        {"doubledBelow5",
         "^Eng:r4,r4 ^Bio:r10,r10 Mat:g6,r4 Deu:g6,g6 PGW:g6,g6 Phy:g6,g6 Kun:g6,g6",
         {},
         {"56", "62", "118", "3,5"}},
        // A tenth grey course instead of the doubled one.
        {"noDoubled",
         "^Eng:r10,r10 ^Bio:r10,r10 Mat:g12,g6 Deu:g6,g6 PGW:g6,g6 Phy:g6,g6 Kun:g6,g6",
         {M1},
         {"80", "66", "146", "---"}},
        // Ten grey courses beside the doubled one, as the calculation takes them when Teil 1
        // covers no area and the doubled course lies outside them.
        {"tenBesideTheDoubled",
         "^Kun:r10,r10 ^Mus:r10,r10 Spo:r12, Mat:g6,g6 Deu:g6,g6 PGW:g6,g6 Phy:g6,g6 Eng:g6,g6",
         {},
         {"80", "84", "164", "2,7"}},
        // Rose in both semesters of three subjects: Teil 1 has six courses, no doubled one.
        {"threeSubjects",
         "^Eng:r10,r10 ^Bio:r10,r10 ^Mat:r12,r6 Deu:g6,g6 PGW:g6,g6 Phy:g6,g6 Kun:g6,g6",
         {M3, M2, P2},
         {"116", "48", "164", "---"}},
    };
    globalsModule.Schulform = "HaK";
    for (const auto& c : faelle)
        for (const Integer sem1 : {1, 2, 3, 5}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(sem1));
            f = FHRRechnung{};
            setzeKurse(f, c.kurse, sem1);
            f.FHRSumme_Action();
            EXPECT_EQ(f.Meldungen, eineMeldung(c.meldungen));
            EXPECT_EQ(ergebnis(), c.ergebnis);
        }
}

// A subject's two grades of the pair, set over the students' usual ones.
struct Paar {
    const char* fach;
    int p1, p2;
};

// A failed calculation names a 0-point course or a missing grade as its reason and counts it as
// one course below 5 points; a sentence of too many such courses only where they are. The own
// sum of its marks fails for the same reason.
TEST_F(FhrTest, AFailedCalculationNamesWhatItsFiguresShowAndItsOwnSumAgrees)
{
    const struct {
        const char* form;
        std::vector<Paar> anders;
        QString grund; // the calculation's
        QString summe; // the own sum's
    } faelle[] = {
        // Three courses below 5 at the Hansa-Kolleg, one of them 0: the 0-point course is the reason.
        {"HaK", {{"Mat", 4, 0}, {"Deu", 4, 9}}, "Fehlende Note oder 0-Punkte-Kurs in Mathematik. " + Keine, Null},
        // Four, none of them 0: too many.
        {"HaK", {{"Mat", 4, 4}, {"Deu", 4, 4}}, "Anzahl der Unterkurse ist > 3. " + Keine, M5},
        // The Abendgymnasium without a grade in Mathematik, semester 2.
        {"AGy",
         {{"Mat", 6, -1}},
         "Fehlende Note oder 0-Punkte-Kurs in Mathematik. " + Keine,
         "Ein ausgewählter Kurs hat keine Note: Mat, 2. Semester. "},
        {"AGy", {{"Deu", 0, 9}}, "Fehlende Note oder 0-Punkte-Kurs in Deutsch. " + Keine, Null},
        {"Gy",
         {{"Mat", 6, -1}},
         "Fehlende Note oder 0-Punkte-Kurs in Mathematik = FHR nicht erreicht. ",
         "Ein ausgewählter Kurs hat keine Note: Mat, 2. Semester. "},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(std::string(c.form) + " " + c.grund.toStdString());
        globalsModule.Schulform = QString::fromLatin1(c.form);
        f = FHRRechnung{};
        grundnoten();
        for (const Paar& p : c.anders)
            paar(p.fach, p.p1, p.p2);
        rechneS1S2();
        ASSERT_EQ(f.FHRErg, QStringLiteral("---"));
        ASSERT_FALSE(f.Meldungen.isEmpty());
        EXPECT_EQ(f.Meldungen.first(), c.grund);
        f.FHRSumme_Action();
        EXPECT_EQ(f.FHRErg, QStringLiteral("---"));
        ASSERT_EQ(f.Meldungen.size(), 1) << f.Meldungen.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(f.Meldungen[0].contains(c.summe.trimmed())) << f.Meldungen[0].toStdString();
    }
}

// The 0-point course and the Hansa-Kolleg's fourth Teil 2 course below 5 points fail a
// calculation without a message of the sum's own: the sum says them.
TEST_F(FhrTest, FHRSummeFailsWhereTheCalculationFailsAndSaysWhy)
{
    const QString null = QStringLiteral("Es ist ein Kurs mit 0 Punkten ausgewählt.");
    const QString unter5 =
        QStringLiteral("Es sind zu viele Kurse auf grundlegendem Niveau mit weniger als 5 Punkten ausgewählt.");
    const struct {
        const char* form;
        std::vector<Paar> anders;
        QString meldung;
    } faelle[] = {
        {"Gy", {{"Deu", 0, 8}}, null},
        {"AGy", {{"Mat", 6, 0}}, null},
        {"HaK", {{"Deu", 4, 4}, {"Mat", 4, 4}}, unter5},
    };
    for (const auto& c : faelle) {
        SCOPED_TRACE(c.form);
        globalsModule.Schulform = QString::fromLatin1(c.form);
        f = FHRRechnung{};
        grundnoten();
        for (const Paar& p : c.anders)
            paar(p.fach, p.p1, p.p2);
        rechneS1S2();
        ASSERT_EQ(f.FHRErg, QStringLiteral("---"));
        f.FHRSumme_Action();
        EXPECT_EQ(f.FHRErg, QStringLiteral("---"));
        ASSERT_EQ(f.Meldungen.size(), 1) << f.Meldungen.join(QLatin1Char('/')).toStdString();
        EXPECT_TRUE(f.Meldungen[0].contains(c.meldung)) << f.Meldungen[0].toStdString();
    }
}

} // namespace
} // namespace fhrtest
