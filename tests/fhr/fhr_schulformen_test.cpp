// Whole calculations of the three school forms: grades of S1 and S2 in, marks, sums, result
// and messages out. Every expectation below was worked out by hand from the rules.

#include "fhr_fixture.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace fhrtest {
namespace {

struct Note {
    const char* code;
    int p1, p2; // -1: empty field
    bool erhoeht = false;
};

struct Fall {
    const char* name;
    const char* schulform;
    std::vector<Note> noten;
    QStringList ergebnis; // Kurse1, Kurse2, FHRSum, FHRErg
    const char* marken;
    QStringList meldungen;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

const std::vector<Note> Grund = {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Fra", 7, 6},  {"Kun", 10, 9},
                                 {"PGW", 8, 9}, {"Ges", 7, 7},         {"Mat", 6, 7},  {"Bio", 11, 10, true},
                                 {"Phy", 9, 9}, {"Che", 5, 6},         {"Spo", 14, 13}};

// Grund with some subjects changed or added.
std::vector<Note> mit(std::vector<Note> basis, std::initializer_list<Note> aenderungen)
{
    for (const Note& a : aenderungen) {
        bool ersetzt = false;
        for (Note& n : basis) {
            if (QLatin1String(n.code) == QLatin1String(a.code)) {
                n = a;
                ersetzt = true;
            }
        }
        if (!ersetzt)
            basis.push_back(a);
    }
    return basis;
}

// Teil 1 of 40 points with two Unterkurse and a Teil 2 of exactly 55 points with four.
const std::vector<Note> Kante = {{"Eng", 4, 6, true}, {"Bio", 4, 6, true}, {"Deu", 4, 4}, {"Mat", 4, 4},
                                 {"PGW", 6, 5},       {"Fra", 6, 5},       {"Kun", 6, 6}, {"Ges", 5, 0}};
// Teil 2 of 48 points with eight Unterkurse.
const std::vector<Note> Schwach = mit(Kante, {{"Fra", 4, 4}, {"Kun", 4, 4}});

const std::vector<Note> Gleich10 = {{"Deu", 10, 10}, {"Mat", 10, 10}, {"Bio", 10, 10}, {"Fra", 10, 10},
                                    {"Kun", 10, 10}, {"Phy", 10, 10}, {"Che", 10, 10}, {"Spo", 10, 10}};

const QString Keine = "Keine Fachhochschulreife möglich.";

class Schulformen : public FhrTest, public ::testing::WithParamInterface<Fall> {};

TEST_P(Schulformen, MarksSumsResultAndMessages)
{
    const Fall& c = GetParam();
    globalsModule.Schulform = c.schulform;
    for (const Note& n : c.noten)
        paar(n.code, n.p1, n.p2, n.erhoeht);
    rechneS1S2();
    EXPECT_EQ(ergebnis(), c.ergebnis);
    EXPECT_EQ(marken(), QString::fromUtf8(c.marken));
    EXPECT_EQ(f.Meldungen, c.meldungen);
}

INSTANTIATE_TEST_SUITE_P(
    Gymnasium, Schulformen,
    ::testing::Values(
        Fall{"pass",
             "Gy",
             Grund,
             {"92", "102", "194", "2,2"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Phy1g Spo1g Spo2g",
             {}},
        Fall{"limitsExactly",
             "Gy",
             Kante,
             {"40", "55", "95", "4,0"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g Kun2g PGW1g PGW2g Ges1g Mat1g Mat2g Bio1r Bio2r",
             {}},
        Fall{"fiveUnterkurse",
             "Gy",
             mit(Kante, {{"PGW", 6, 6}, {"Ges", 4, 0}}),
             {"40", "55", "95", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g Kun2g PGW1g PGW2g Ges1g Mat1g Mat2g Bio1r Bio2r",
             {"Anzahl der Unterkurse ist > 4. " + Keine}},
        Fall{"teil2Short",
             "Gy",
             Schwach,
             {"40", "48", "88", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g Kun2g PGW1g PGW2g Ges1g Mat1g Mat2g Bio1r Bio2r",
             {"Punktsumme in Teil 2 nicht erreicht. Anzahl der Unterkurse ist > 4. " + Keine}},
        Fall{"teil1Short",
             "Gy",
             mit(Schwach, {{"Eng", 4, 5, true}}),
             {"38", "48", "86", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g Kun2g PGW1g PGW2g Ges1g Mat1g Mat2g Bio1r Bio2r",
             {"Punktsumme in Teil 1 nicht erreicht. Punktsumme in Teil 2 nicht erreicht. Anzahl der Unterkurse ist > "
              "4. " +
              Keine}},
        Fall{"teil1Unterkurse",
             "Gy",
             mit(Schwach, {{"Eng", 3, 4, true}}),
             {"34", "48", "82", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g Kun2g PGW1g PGW2g Ges1g Mat1g Mat2g Bio1r Bio2r",
             {"Anzahl der Unterkurse auf oberem Niveau ist > 2. Punktsumme in Teil 1 nicht erreicht. Punktsumme in "
              "Teil 2 "
              "nicht erreicht. Anzahl der Unterkurse ist > 4. " +
              Keine}},
        // A 0-point course in the only science stops the pass: no later step, "-" in the sums.
        Fall{"zeroPointScience",
             "Gy",
             {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Fra", 11, 12, true}, {"Mat", 6, 7}, {"Bio", 8, 0}},
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1r Fra2r Mat1g Mat2g Bio1g Bio2g",
             {"Fehlende Note oder 0-Punkte-Kurs in der Naturwissenschaft = FHR nicht erreicht. ", "! " + Keine}},
        // Beside it a science with points serves the area, though the row with the 0 comes first:
        // the pass stops at what no other subject mends, the missing social science.
        Fall{"zeroPointScienceBesideOneWithPoints",
             "Gy",
             {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Fra", 11, 12, true}, {"Mat", 6, 7}, {"Bio", 8, 0}, {"Phy", 3, 2}},
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1r Fra2r Mat1g Mat2g Phy1g Phy2g",
             {"Kein Kurs mit Note im gesellschaftsw. Fach = FHR nicht erreicht. ", "! " + Keine}},
        // No science at all: the step counts two 0-point courses and stops the pass.
        Fall{"noScience",
             "Gy",
             mit(Grund, {{"Bio", -1, -1}, {"Phy", -1, -1}, {"Che", -1, -1}, {"Ges", 7, 7, true}}),
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1r Eng2r Ges1r Ges2r Mat1g Mat2g",
             {"Kein Kurs mit Note in der Naturwissenschaft = FHR nicht erreicht. ", "! " + Keine}},
        // Three raised subjects: pass A (best and second best) beats pass B and is run again.
        Fall{"passAStands",
             "Gy",
             mit(Grund, {{"Ges", 7, 7, true}}),
             {"92", "102", "194", "2,2"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Phy1g Spo1g Spo2g",
             {}},
        // Englisch with PGW or with Geschichte: the same figures. The courses decide, by code:
        // Geschichte before PGW in Teil 1, and of the 10-point courses the fill takes Chemie's
        // before Kunst's and Physik's.
        Fall{"equalTotalsTakeB",
             "Gy",
             mit(Gleich10, {{"Eng", 10, 10, true}, {"PGW", 8, 8, true}, {"Ges", 8, 8, true}}),
             {"72", "110", "182", "2,4"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g Ges1r Ges2r Mat1g Mat2g Bio1g Bio2g Che1g Che2g",
             {}},
        // Geschichte's 0-point course fails every Teil 1 that takes it, and Englisch with
        // PGW has three courses below 5 points: no selection passes, and the one with the
        // higher total says why.
        Fall{"aZeroInTeil1FailsIt",
             "Gy",
             mit(Gleich10, {{"Eng", 15, 4, true}, {"PGW", 4, 4, true}, {"Ges", 7, 0, true}}),
             {"54", "110", "164", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g Kun1g PGW1r PGW2r Mat1g Mat2g Bio1g Bio2g Che1g Che2g",
             {"Anzahl der Unterkurse auf oberem Niveau ist > 2. " + Keine}},
        // Geschichte 15/0 is the only social science held: in Teil 1 or in Teil 2 its 0-point
        // course fails every selection. The best of them stops at it in Teil 1.
        Fall{"aZeroNoSelectionAvoids",
             "Gy",
             mit(Grund, {{"Kun", 7, 7, true}, {"Ges", 15, 0, true}, {"PGW", -1, -1}, {"Bio", 11, 10, false}}),
             {"-", "-", "-", "---"},
             "Eng1r Eng2r Ges1r Ges2r",
             {"Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau = FHR nicht erreicht. ", "! " + Keine}},
        // A 0-point course stops the pass at the step that took it, each step with its own text.
        Fall{"zeroDeutsch",
             "Gy",
             mit(Grund, {{"Deu", 0, 8}}),
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1r Eng2r Bio1r Bio2r",
             {"Fehlende Note oder 0-Punkte-Kurs in Deutsch = FHR nicht erreicht. ", "! " + Keine}},
        Fall{"zeroMathematik",
             "Gy",
             mit(Grund, {{"Mat", 6, 0}}),
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1r Eng2r Mat1g Mat2g Bio1r Bio2r",
             {"Fehlende Note oder 0-Punkte-Kurs in Mathematik = FHR nicht erreicht. ", "! " + Keine}},
        Fall{"zeroLanguage",
             "Gy",
             mit(Grund, {{"Eng", 0, 12}, {"Fra", -1, -1}, {"Kun", 10, 9, true}}),
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r Mat1g Mat2g Bio1r Bio2r",
             {"Fehlende Note oder 0-Punkte-Kurs in der Sprache = FHR nicht erreicht. ", "! " + Keine}},
        Fall{"zeroSocialScience",
             "Gy",
             mit(Grund, {{"PGW", 8, 0}, {"Ges", -1, -1}}),
             {"-", "-", "-", "---"},
             "Deu1g Deu2g Eng1r Eng2r PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r",
             {"Fehlende Note oder 0-Punkte-Kurs im gesellschaftsw. Fach = FHR nicht erreicht. ", "! " + Keine}},
        // Too few graded courses: the fill takes each course once, no field without a grade, and
        // Teil 2 stays at eight.
        Fall{"shortFill",
             "Gy",
             {{"Deu", 9, 8}, {"Eng", 12, 13, true}, {"Fra", 7, 6}, {"PGW", 8, 9}, {"Mat", 6, 7}, {"Bio", 11, 10, true}},
             {"92", "60", "152", "---"},
             "Deu1g Deu2g Eng1r Eng2r Fra1g Fra2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r",
             {"Anzahl der Kurse mit Note in Teil 2 ist < 11. " + Keine}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    HansaKolleg, Schulformen,
    ::testing::Values(
        // The best course left after Teil 1 (Sport, S1: 14) counts twice.
        Fall{"pass",
             "HaK",
             Grund,
             {"92", "107", "199", "2,1"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Spo1r Spo2g",
             {}},
        // The doubled course lies in the science the picker takes: two courses, 15 once more.
        Fall{"doubledInScience",
             "HaK",
             mit(Grund, {{"PGW", 8, 9, true}, {"Bio", 11, 15, false}}),
             {"84", "117", "201", "2,1"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1r PGW2r Mat1g Mat2g Bio1g Bio2r Spo1g Spo2g",
             {}},
        // The doubled course in Mathematik or in the chosen social science counts exactly twice.
        Fall{"doubledInMathematik",
             "HaK",
             mit(Grund, {{"Mat", 6, 15}}),
             {"92", "116", "208", "2,0"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2r Bio1r Bio2r Spo1g Spo2g",
             {}},
        Fall{"doubledInSocialScience",
             "HaK",
             mit(Grund, {{"PGW", 8, 15}}),
             {"92", "114", "206", "2,0"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2r Mat1g Mat2g Bio1r Bio2r Spo1g Spo2g",
             {}},
        // Two raised languages: only the better Deutsch course.
        Fall{"reducedDeutsch",
             "HaK",
             mit(Grund, {{"Fra", 11, 12, true}, {"Bio", 11, 10, false}, {"Deu", 10, 12}}),
             {"96", "114", "210", "1,9"}, // the fill takes the other Deutsch course (10, before Kunst)
             "Deu1g Deu2g Eng1r Eng2r Fra1r Fra2r PGW1g PGW2g Mat1g Mat2g Bio1g Bio2g Spo1r Spo2g",
             {}},
        // Equal Deutsch courses that are the best left: S1 is the doubled course, S2 the reduced one.
        Fall{"reducedDeutschDoubled",
             "HaK",
             mit(Grund, {{"Fra", 11, 12, true}, {"Bio", 11, 10, false}, {"Deu", 15, 15}}),
             {"96", "123", "219", "1,8"},
             "Deu1r Deu2g Eng1r Eng2r Fra1r Fra2r PGW1g PGW2g Mat1g Mat2g Bio1g Bio2g Spo1g Spo2g",
             {}},
        // Deutsch without a grade in the pair is an area without a course here too: named,
        // nothing marked, the fill takes a graded course.
        Fall{"reducedDeutschWithoutAGrade",
             "HaK",
             mit(Grund, {{"Fra", 11, 12, true}, {"Bio", 11, 10, false}, {"Deu", -1, -1}}),
             {"96", "111", "207", "---"},
             "Eng1r Eng2r Fra1r Fra2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1g Bio2g Spo1r Spo2g",
             {"Kein Kurs mit Note in Deutsch. " + Keine}},
        // The single Deutsch course with 0 points is a 0-point course like any other: the 0 is
        // marked, not the empty field.
        Fall{"reducedDeutschZero",
             "HaK",
             mit(Grund, {{"Fra", 11, 12, true}, {"Bio", 11, 10, false}, {"Deu", 0, -1}}),
             {"96", "102", "198", "---"},
             "Deu1g Eng1r Eng2r Fra1r Fra2r Kun1g PGW1g PGW2g Mat1g Mat2g Bio1g Bio2g Spo1r Spo2g",
             {"Fehlende Note oder 0-Punkte-Kurs in Deutsch. " + Keine}},
        // Four Unterkurse already fail at the Hansa-Kolleg.
        Fall{"fourUnterkurse",
             "HaK",
             mit(Grund, {{"Deu", 4, 4}, {"Mat", 4, 4}}),
             {"92", "93", "185", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Spo1r Spo2g",
             {"Anzahl der Unterkurse ist > 3. " + Keine}},
        // Three Teil 1 courses under 5 points: the reason names the raised level.
        Fall{"teil1Unterkurse",
             "HaK",
             mit(Grund, {{"Eng", 3, 4, true}, {"Bio", 4, 12, true}}),
             {"46", "107", "153", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Spo1r Spo2g",
             {"Anzahl der Unterkurse auf oberem Niveau ist > 2. " + Keine}},
        // 0-point courses do not stop the calculation; their messages come in the order of the
        // steps. The fill takes graded courses in place of Mathematik's.
        Fall{"zeroPointMessages",
             "HaK",
             mit(Grund, {{"Mat", -1, -1}, {"Ges", -1, -1}, {"PGW", 8, 0}}),
             {"92", "103", "195", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Bio1r Bio2r Phy1g Phy2g Spo1r Spo2g",
             {"Kein Kurs mit Note in Mathematik. Fehlende Note oder 0-Punkte-Kurs in einem gesellschaftsw. Fach. " +
              Keine}},
        // Mathematik without a grade is an area without a course, named and not marked: the
        // science step after it, which takes no 0-point course, adds no message of its own.
        Fall{"zeroMathematikOnly",
             "HaK",
             mit(Grund, {{"Mat", -1, -1}, {"Bio", 11, 10, false}, {"Kun", 10, 9, true}}),
             {"88", "114", "202", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1r Kun2r PGW1g PGW2g Bio1g Bio2g Phy1g Phy2g Spo1r Spo2g",
             {"Kein Kurs mit Note in Mathematik. " + Keine}},
        // Teil 1 covers no area, so every step runs; the doubled course is Deutsch's second
        // semester, taken by the Deutsch step that also takes a 0-point course.
        Fall{"zeroPointEveryStep",
             "HaK",
             {{"Deu", 0, 9},
              {"Eng", 7, 0},
              {"Kun", 12, 12, true},
              {"PGW", 9, 9},
              {"Mat", 8, 8},
              {"Bio", 0, 7},
              {"Spo", 13, 13, true}},
             {"100", "66", "166", "---"},
             "Deu1g Deu2r Eng1g Eng2g Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Bio1g Bio2g Spo1r Spo2r",
             {"Fehlende Note oder 0-Punkte-Kurs in einer Naturwissenschaft. Fehlende Note oder 0-Punkte-Kurs in "
              "Deutsch. Fehlende Note oder 0-Punkte-Kurs in einer Sprache. " +
              Keine}},
        // Too few graded courses: the fill takes neither a taken course again nor Kunst's field
        // without a grade, and says that Teil 2 is short.
        Fall{"shortFill",
             "HaK",
             {{"Deu", 9, 8},
              {"Eng", 12, 13, true},
              {"Kun", 10, -1},
              {"PGW", 8, 9},
              {"Mat", 6, 7},
              {"Bio", 11, 10, true}},
             {"92", "67", "159", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1r PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r",
             {"Anzahl der Kurse mit Note in Teil 2 ist < 10. " + Keine}},
        // Teil 1 exactly 40 and Teil 2 exactly 55; the doubled course, the first by code of the
        // courses at 5 points (Biologie, S1), is counted by the science step.
        Fall{"limitsExactly",
             "HaK",
             {{"Deu", 5, 5},
              {"Eng", 5, 5, true},
              {"Kun", 5, 5, true},
              {"PGW", 5, 5},
              {"Mat", 5, 5},
              {"Bio", 5, 5},
              {"Spo", 5, 5}},
             {"40", "55", "95", "4,0"},
             "Deu1g Deu2g Eng1r Eng2r Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Bio1r Bio2g Spo1g Spo2g",
             {}},
        Fall{"teil2Short",
             "HaK",
             {{"Deu", 5, 5},
              {"Eng", 5, 5, true},
              {"Kun", 5, 5, true},
              {"PGW", 5, 5},
              {"Mat", 5, 5},
              {"Bio", 5, 5},
              {"Spo", 5, 4}},
             {"40", "54", "94", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Bio1r Bio2g Spo1g Spo2g",
             {"Punktsumme in Teil 2 nicht erreicht. " + Keine}},
        Fall{"teil1Short",
             "HaK",
             mit(Grund, {{"Eng", 5, 5, true}, {"Bio", 5, 4, true}}),
             {"38", "107", "145", "---"},
             "Deu1g Deu2g Eng1r Eng2r Kun1g Kun2g PGW1g PGW2g Mat1g Mat2g Bio1r Bio2r Spo1r Spo2g",
             {"Punktsumme in Teil 1 nicht erreicht. " + Keine}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Abendgymnasium, Schulformen,
    ::testing::Values(
        // Two usable subjects: English gives both semesters, Biology its second.
        Fall{"pass", "AGy", Grund, {"105", "88", "193", "2,2"}, "Deu1g Deu2g Eng1r Eng2r Mat1g Mat2g Bio2r Spo1g", {}},
        // 26 + 6 against 18 + 10: the later subject gives both semesters.
        Fall{"directChoice",
             "AGy",
             {{"Deu", 9, 9}, {"Eng", 10, 10, true}, {"Fra", 12, 6, true}, {"Mat", 8, 8}, {"PGW", 7, 7}},
             {"84", "96", "180", "2,5"},
             "Deu1g Deu2g Eng2r Fra1r Fra2r PGW1g PGW2g Mat1g Mat2g",
             {}},
        // Both arrangements give 25: the earlier subject gives both semesters.
        Fall{"directChoiceTie",
             "AGy",
             {{"Deu", 8, 8}, {"Eng", 8, 8}, {"Kun", 10, 6, true}, {"PGW", 8, 8}, {"Mat", 8, 8}, {"Spo", 10, 9, true}},
             {"75", "128", "203", "2,1"},
             "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Spo2r",
             {}},
        // Neither subject has a grade in the second semester: no single course, and Kunst's
        // empty second semester is a Teil 1 course without points.
        Fall{"noSingleCourse",
             "AGy",
             {{"Deu", 8, 8}, {"Eng", 8, 8}, {"Kun", 12, -1, true}, {"PGW", 8, 8}, {"Mat", 8, 8}, {"Spo", 9, -1, true}},
             {"36", "128", "164", "---"},
             "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g",
             {"Fehlende Note oder 0-Punkte-Kurs auf erhöhtem Niveau. Anzahl der Kurse in Teil 1 ist < 3. "
              "Punktsumme in Teil 1 nicht erreicht. " +
              Keine}},
        // Teil 2 may hold four Unterkurse, not five.
        Fall{
            "fourUnterkurse",
            "AGy",
            {{"Deu", 4, 4}, {"Eng", 5, 12}, {"Kun", 10, 10, true}, {"PGW", 12, 12}, {"Mat", 4, 4}, {"Spo", 9, 9, true}},
            {"87", "114", "201", "2,1"},
            "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Spo2r",
            {}},
        Fall{
            "fiveUnterkurse",
            "AGy",
            {{"Deu", 4, 4}, {"Eng", 4, 12}, {"Kun", 10, 10, true}, {"PGW", 12, 12}, {"Mat", 4, 4}, {"Spo", 9, 9, true}},
            {"87", "112", "199", "---"},
            "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Spo2r",
            {"Anzahl der Unterkurse ist > 4. " + Keine}},
        // Deutsch gives both semesters, Mathematik its second; its first is left for the fill, which
        // of the 6-point courses takes Biologie's first, the first by code.
        Fall{"deutschAndMathematikInTeil1",
             "AGy",
             {{"Deu", 10, 10, true}, {"Eng", 8, 8}, {"PGW", 7, 7}, {"Mat", 6, 9, true}, {"Bio", 6, 6}},
             {"87", "72", "159", "2,8"},
             "Deu1r Deu2r Eng1g Eng2g PGW1g PGW2g Mat2r Bio1g",
             {}},
        // Each arrangement reaches exactly 45 in Teil 1; the one with the best total is taken, of
        // equal ones the first by code: Biologie both, PGW second.
        Fall{"variantAtTheMinimum",
             "AGy",
             {{"Deu", 5, 5}, {"Eng", 5, 5, true}, {"PGW", 5, 5, true}, {"Mat", 5, 5}, {"Bio", 5, 5, true}},
             {"45", "60", "105", "3,8"},
             "Deu1g Deu2g Eng1g Eng2g PGW2r Mat1g Mat2g Bio1r Bio2r",
             {}},
        // The best total (Sport both, Kunst second: 144) has 42 in Teil 1 and is passed over, so
        // is the 141 before it; of the two arrangements with 125 the first stands.
        Fall{"variantBelow45",
             "AGy",
             {{"Deu", 12, 6},
              {"Eng", 4, 2},
              {"Kun", 9, 2, true},
              {"Ges", 12, 5, true},
              {"Mat", 5, 5},
              {"Spo", 10, 2, true}},
             {"57", "68", "125", "3,4"},
             "Deu1g Deu2g Eng1g Eng2g Kun2r Ges1r Ges2r Mat1g Mat2g",
             {}},
        // Every arrangement has a Teil 2 of exactly 50, the minimum: accepted; its eight courses
        // below 5 points fail it.
        Fall{"variantTeil2At50",
             "AGy",
             {{"Deu", 4, 4},
              {"Eng", 3, 3},
              {"Kun", 8, 8, true},
              {"Mus", 7, 7, true},
              {"PGW", 3, 2},
              {"Mat", 3, 3},
              {"Spo", 6, 6, true}},
             {"69", "50", "119", "---"},
             "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r Mus2r PGW1g PGW2g Mat1g Mat2g",
             {"Anzahl der Unterkurse ist > 4. " + Keine}},
        // The trials fill up to five courses as the calculation does: English and PGW leave
        // Deutsch and Mathematik, and PGW's first semester fills.
        Fall{"variantTrialFills",
             "AGy",
             {{"Deu", 5, 6}, {"Eng", 13, 9, true}, {"PGW", 10, 14, true}, {"Mat", 7, 7, true}},
             {"108", "70", "178", "2,5"},
             "Deu1g Deu2g Eng1r Eng2r PGW1g PGW2r Mat1g Mat2g",
             {}},
        Fall{"noUsableSubject",
             "AGy",
             {{"Deu", 9, 9}, {"Eng", -1, -1, true}, {"Fra", 6, 6}, {"Mat", 8, 8}, {"PGW", 7, 7}},
             {"0", "120", "120", "---"},
             "Deu1g Deu2g Fra1g Fra2g PGW1g PGW2g Mat1g Mat2g",
             {"Es fehlen brauchbare Noten auf erhöhtem Niveau.",
              "Anzahl der Kurse in Teil 1 ist < 3. Punktsumme in Teil 1 nicht erreicht. " + Keine}},
        // A raised subject below 5 points is held like any other: its courses count below 5.
        // Alone it gives Teil 1 both its semesters and no third course.
        Fall{"raisedBelow5IsHeld",
             "AGy",
             {{"Deu", 9, 9}, {"Eng", 4, 4, true}, {"Mat", 8, 8}, {"PGW", 7, 7}},
             {"24", "96", "120", "---"},
             "Deu1g Deu2g Eng1r Eng2r PGW1g PGW2g Mat1g Mat2g",
             {"Anzahl der Kurse in Teil 1 ist < 3. Punktsumme in Teil 1 nicht erreicht. " + Keine}},
        // Every raised subject takes part, not only the first three in row order: Sport, the
        // fourth, with the most points, gives both semesters, Biologie its second.
        Fall{"variantSearch",
             "AGy",
             {{"Deu", 9, 9},
              {"Eng", 10, 10, true},
              {"Fra", 7, 7},
              {"PGW", 12, 6, true},
              {"Mat", 8, 8},
              {"Bio", 8, 14, true},
              {"Spo", 15, 15, true}},
             {"132", "108", "240", "1,4"},
             "Deu1g Deu2g Eng1g Eng2g Mat1g Mat2g Bio2r Spo1r Spo2r",
             {}},
        // The minimums the window shows, 45 and 50, are the three Teil 1 courses at 5 points
        // (weight 3) and the five Teil 2 courses at 5 points (weight 2): plain Teil 1 15 (45)
        // passes and 14 (42) fails, plain Teil 2 25 (50) passes and 24 (48) fails. Deutsch gives
        // both semesters, Mathematik its second; the fill takes the best single course, on a tie
        // Mathematik's first.
        Fall{"minimumsPass",
             "AGy",
             {{"Deu", 5, 5, true}, {"Eng", 5, 5}, {"PGW", 5, 5}, {"Mat", 5, 5, true}, {"Spo", 5, -1}},
             {"45", "50", "95", "4,0"},
             "Deu1r Deu2r Eng1g Eng2g PGW1g PGW2g Mat1g Mat2r",
             {}},
        Fall{"teil2At48",
             "AGy",
             {{"Deu", 5, 5, true}, {"Eng", 5, 5}, {"PGW", 5, 5}, {"Mat", 4, 5, true}, {"Spo", 4, -1}},
             {"45", "48", "93", "---"},
             "Deu1r Deu2r Eng1g Eng2g PGW1g PGW2g Mat1g Mat2r",
             {"Punktsumme in Teil 2 nicht erreicht. " + Keine}},
        Fall{"teil1At42",
             "AGy",
             {{"Deu", 5, 5, true}, {"Eng", 5, 5}, {"PGW", 5, 5}, {"Mat", 5, 4, true}, {"Spo", 5, -1}},
             {"42", "50", "92", "---"},
             "Deu1r Deu2r Eng1g Eng2g PGW1g PGW2g Mat1g Mat2r",
             {"Punktsumme in Teil 1 nicht erreicht. " + Keine}},
        // A 0-point course of the language fails the result and is named; the sums stand.
        Fall{"zeroLanguage",
             "AGy",
             {{"Deu", 9, 9}, {"Eng", 12, 0}, {"Kun", 10, 10, true}, {"PGW", 7, 7}, {"Mat", 8, 8}, {"Spo", 9, 9, true}},
             {"87", "120", "207", "---"},
             "Deu1g Deu2g Eng1g Eng2g Kun1r Kun2r PGW1g PGW2g Mat1g Mat2g Spo2r",
             {"Fehlende Note oder 0-Punkte-Kurs in einer Sprache. " + Keine}},
        // Teil 1 takes the second course of Spanisch, newly begun and the only graded language:
        // the language step takes its first course as one course, and five courses need no fill.
        Fall{"newLanguageSingleCourse",
             "AGy",
             {{"Deu", 10, 10}, {"Spn", 9, 8, true}, {"Mat", 8, 8}, {"Bio", 12, 10, true}},
             {"90", "90", "180", "2,5"},
             "Deu1g Deu2g Spn1g Spn2r Mat1g Mat2g Bio1r Bio2r",
             {}},
        // The trials count that course as well: Kunst both and Spanisch second (60 + 134) beats
        // Biologie both and Kunst second (84 + 106).
        Fall{"variantWithNewLanguageSingleCourse",
             "AGy",
             {{"Deu", 10, 10}, {"Spn", 9, 8, true}, {"Kun", 6, 6, true}, {"Mat", 8, 8}, {"Bio", 12, 10, true}},
             {"60", "134", "194", "2,2"},
             "Deu1g Deu2g Spn1g Spn2r Kun1r Kun2r Mat1g Mat2g Bio1g Bio2g",
             {}},
        // No arrangement reaches 45 and 50: the one with the highest total stands (Biologie both,
        // PGW second, 39 + 96, the first of two by code), and the reason is its Teil 1.
        Fall{"noVariantAccepted",
             "AGy",
             {{"Deu", 9, 9},
              {"Eng", 5, 4, true},
              {"Fra", 7, 7},
              {"PGW", 5, 4, true},
              {"Mat", 8, 8},
              {"Bio", 5, 4, true}},
             {"39", "96", "135", "---"},
             "Deu1g Deu2g Fra1g Fra2g PGW2r Mat1g Mat2g Bio1r Bio2r",
             {"Punktsumme in Teil 1 nicht erreicht. " + Keine}}),
    [](const auto& info) { return std::string(info.param.name); });

// The Gymnasium stops at Geschichte's 0-point course and marks the courses up to it. Englisch and
// Französisch, 12 points each, are both in Teil 2, one for the language and one filling it up:
// only the language's is marked, and of the two, which show the same, the first by code serves
// the language, whichever of them the list puts first.
TEST_F(FhrTest, AStoppedCalculationMarksTheLanguageByCodeWhereverItStands)
{
    for (const bool getauscht : {false, true}) {
        SCOPED_TRACE(getauscht ? "Französisch above Englisch" : "Englisch above Französisch");
        setzeJahrgang();
        if (getauscht)
            std::swap(globalsModule.Faechernam[2], globalsModule.Faechernam[3]);
        globalsModule.Schulform = QStringLiteral("Gy");
        f = FHRRechnung{};
        for (const Note& n : std::vector<Note>{{"Deu", 10, 10},
                                               {"Eng", 12, 12},
                                               {"Fra", 12, 12},
                                               {"Kun", 12, 12, true},
                                               {"Mus", 12, 12, true},
                                               {"Ges", 0, 0},
                                               {"Mat", 10, 10},
                                               {"Bio", 10, 10}})
            paar(n.code, n.p1, n.p2, n.erhoeht);
        rechneS1S2();
        EXPECT_EQ(ergebnis(), (QStringList{"-", "-", "-", "---"}));
        QStringList kurse = marken().split(QLatin1Char(' '));
        kurse.sort();
        EXPECT_EQ(kurse.join(QLatin1Char(' ')),
                  QStringLiteral("Bio1g Bio2g Deu1g Deu2g Eng1g Eng2g Ges1g Kun1r Kun2r Mat1g Mat2g Mus1r Mus2r"));
        EXPECT_EQ(f.Meldungen, (QStringList{"Fehlende Note oder 0-Punkte-Kurs im gesellschaftsw. Fach = FHR nicht "
                                            "erreicht. ",
                                            "! " + Keine}));
    }
}

// The same worked example in the two semesters of a repeated year's first pass.
TEST_F(FhrTest, FirstPassSemestersMarkTheFirstPassFields)
{
    for (const char* schulform : {"Gy", "HaK", "AGy"}) {
        globalsModule.Schulform = schulform;
        FHRRechnung s12;
        FHRRechnung w;
        for (const Note& n : Grund) {
            const Integer r = zeileVon(n.code);
            s12.NS1[r].Text = w.SW1[r].Text = punkteText(n.p1);
            s12.NS2[r].Text = w.SW2[r].Text = punkteText(n.p2);
            s12.niv[r] = w.nivW[r] = n.erhoeht ? Kugel::Blau1 : Kugel::Weiss1;
        }
        s12.FHRSem[0] = s12.FHRSem[1] = true;
        w.FHRSem[4] = w.FHRSem[5] = true;
        s12.BerFHR_Action();
        w.BerFHR_Action();
        aufzeichnung::ergebnis(s12);
        aufzeichnung::ergebnis(w);
        EXPECT_EQ(w.sem1, 5);
        EXPECT_EQ((QStringList{w.Kurse1, w.Kurse2, w.FHRSum, w.FHRErg}),
                  (QStringList{s12.Kurse1, s12.Kurse2, s12.FHRSum, s12.FHRErg}));
        for (Integer r = 0; r <= 29; ++r) {
            EXPECT_EQ(w.SW1[r].Auswahl, s12.NS1[r].Auswahl) << schulform << " row " << r;
            EXPECT_EQ(w.SW2[r].Auswahl, s12.NS2[r].Auswahl) << schulform << " row " << r;
            EXPECT_EQ(w.NS1[r].Auswahl, Marke::Weiss);
            EXPECT_EQ(w.NS2[r].Auswahl, Marke::Weiss);
        }
    }
}

// Any number of raised subjects at the Abendgymnasium: every one takes part, so the row a subject
// stands in decides nothing. With every subject raised, raising only the two that the best
// arrangement takes gives the same figures, marks and messages.
TEST_F(FhrTest, AbendgymnasiumTriesEveryRaisedSubject)
{
    globalsModule.Schulform = "AGy";
    auto rechne = [](const std::function<bool(Integer)>& erhoeht) {
        FHRRechnung g;
        for (Integer r = 0; r < globalsModule.fachanzahl; ++r) {
            g.NS1[r].Text = QString::number(5 + r % 7);
            g.NS2[r].Text = QString::number(13 - r % 5);
            g.niv[r] = erhoeht(r) ? Kugel::Blau1 : Kugel::Weiss1;
        }
        g.FHRSem[0] = g.FHRSem[1] = true;
        g.BerFHR_Action();
        return g;
    };
    auto ergebnis = [](const FHRRechnung& g) { return QStringList{g.Kurse1, g.Kurse2, g.FHRSum, g.FHRErg}; };
    const FHRRechnung drei = rechne([](Integer r) { return r <= 2; });
    EXPECT_EQ(drei.Kurse1, "90"); // Französisch both semesters, Englisch its second: 18 + 12
    const FHRRechnung alle = rechne([](Integer) { return true; });
    EXPECT_EQ(ergebnis(alle), (QStringList{"108", "150", "258", "1,1"}));
    std::set<Integer> genommen;
    for (Integer r = 0; r <= 29; ++r)
        if (alle.NS1[r].Auswahl == Marke::Rose || alle.NS2[r].Auswahl == Marke::Rose)
            genommen.insert(r);
    ASSERT_EQ(genommen.size(), 2u);
    const FHRRechnung zwei = rechne([&](Integer r) { return genommen.count(r) > 0; });
    EXPECT_EQ(ergebnis(zwei), ergebnis(alle));
    EXPECT_EQ(zwei.Meldungen, alle.Meldungen);
    for (Integer r = 0; r <= 29; ++r) {
        EXPECT_EQ(zwei.NS1[r].Auswahl, alle.NS1[r].Auswahl) << r;
        EXPECT_EQ(zwei.NS2[r].Auswahl, alle.NS2[r].Auswahl) << r;
    }
}

// Deutsch on the raised level and in Teil 1: Teil 2 has no Deutsch step.
TEST_F(FhrTest, DeutschInTeil1SkipsTheDeutschStep)
{
    for (const Note& n : mit(Grund, {{"Deu", 14, 14, true}, {"Bio", 11, 10, false}}))
        paar(n.code, n.p1, n.p2, n.erhoeht);
    rechneS1S2();
    EXPECT_TRUE(f.flDeu);
    EXPECT_EQ(f.NS1[0].Auswahl, Marke::Rose);
    EXPECT_EQ(f.NS2[0].Auswahl, Marke::Rose);
    EXPECT_EQ(f.Kurse1, "106");
}

} // namespace
} // namespace fhrtest
