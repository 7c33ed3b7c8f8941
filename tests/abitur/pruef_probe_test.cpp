/*
 * Runs the trial calculation of the second examination block, PruefProbeRechnen, against one fixed
 * year group and compares results, sums, minimum checks and additional oral examinations. The
 * calculation takes its input from two places: the grade matrix and flags come as arguments, while
 * the examination subjects and their points are set in globalsModule. A test therefore builds the
 * matrix first, which also registers the subject names globally, then fills the examination
 * fields, then calculates. The table covers whole results case by case; two further tests look at
 * single values and at the flags for practical parts.
 */
#include "abitur/pruef_probe.h"
#include "support/aufzeichnung_abitur.h"

#include "model/globals.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// The year group of every case: code, raised level, the four semester points (-1 empty).
struct Fach {
    const char* code;
    bool erhoeht;
    std::array<Integer, 4> noten;
};
// The averages carry the cases on additional oral examinations: written 6 in Deu is 4 below 10,
// written 7 in Bio only 3.75 below 10.75. Changing a grade here can turn those expectations over.
// The position in the list also fixes the subject's matrix row.
const std::vector<Fach> kFaecher{
    {"Deu", true, {10, 10, 10, 10}},  // average 10
    {"Mat", false, {8, 8, 8, 8}},     // average 8
    {"Eng", true, {9, 9, 9, 9}},      // average 9
    {"Bio", false, {10, 10, 10, 13}}, // sum 43, average 10.75
    {"Spo", true, {11, 11, 11, 11}},  // average 11
    {"Phy", true, {5, 5, 5, 5}},      // average 5
    {"Kun", false, {-1, -1, -1, -1}}, // no grades
    {"Mus", false, {-1, -1, -1, -1}}, // no grades
    {"Ges", false, {-1, -1, -1, -1}}, // no grades
};

// The window's grade matrix as Notenfeld leaves it for kFaecher.
NotenMatrix30 matrix()
{
    NotenMatrix30 M;
    // Rows without a subject keep this empty state. The role column starts at 0, since -1 marks an
    // empty field elsewhere in the matrix.
    for (Integer r = 0; r <= 29; ++r)
        for (Integer c = 0; c <= 7; ++c)
            M(r, c) = c == NotenSpalteRolle ? 0 : -1;
    // Counts from 1 for the global subject names, while matrix rows count from 0: Deu is name 1
    // and row 0.
    Integer i = 0;
    for (const Fach& f : kFaecher) {
        ++i;
        globalsModule.Faechernam[i] = QString::fromUtf8(f.code);
        // Standard level is stored as -1, not 0; the level test below expects the same -1 back in
        // PruefNiveau.
        M(i - 1, NotenSpalteEA) = f.erhoeht ? 1 : -1;
        for (Integer k = 1; k <= 4; ++k)
            M(i - 1, k) = f.noten[std::size_t(k - 1)];
    }
    globalsModule.fachanzahl = i;
    return M;
}

constexpr Integer _ = KeinWert;
// This marker and the next one stand in an oral field in place of points. They must not enter the
// arithmetic: written 6 stays 6 * 5 = 30 with either of them, and the additional examination still
// counts as possible.
constexpr Integer V = ZusatzVerzicht;
constexpr Integer N = ZusatzNichtMoeglich;

struct Fall {
    const char* name;
    std::array<const char*, 4> pf;
    // Copied in this order to PFs (written), PFm (oral), PFprkt1 and PFprkt2 (practical parts).
    // Index 0 here is examination 1, because the global fields count from 1.
    std::array<Integer, 4> s, m, p1, p2;
    bool eASport = false;
    bool bll2 = false;
    // Text as entered, so it may be empty; it affects the sum only when bll2 is set.
    const char* bllPunkte = "";
    // Expected
    Integer gewicht;
    // Points already multiplied by the weight, e.g. 11 * 5 = 55.
    std::array<Integer, 4> ergebnis;
    Integer summe;
    // Examinations without a subject or result count as below the minimum too, hence 4 when
    // nothing is chosen.
    Integer unterMinimum;
    std::array<bool, 3> zusatz;
    // In the table this is true exactly where the sum is under 100, more than two examinations
    // miss the minimum, no raised one reaches it, or an additional oral examination is possible.
    bool problemBlatt;
};

const std::array<Integer, 4> leer{_, _, _, _};

// clang-format off
const Fall kFaelle[] = {
    {"NothingChosen", {"", "", "", ""}, leer, leer, leer, leer, false, false, "",
     5, {0, 0, 0, 0}, 0, 4, {false, false, false}, true},
    {"LearningAchievementInBlock2", {"", "", "", ""}, leer, leer, leer, leer, false, true, "12",
     4, {0, 0, 0, 0}, 48, 4, {false, false, false}, true},
    {"LearningAchievementEmpty", {"", "", "", ""}, leer, leer, leer, leer, false, true, "",
     4, {0, 0, 0, 0}, 0, 4, {false, false, false}, true},
    {"LearningAchievementNotInBlock2IsNotRead", {"", "", "", ""}, leer, leer, leer, leer, false, false, "12",
     5, {0, 0, 0, 0}, 0, 4, {false, false, false}, true},
    // Round((9 + Round(23 / 2)) / 2) = 11: the congratulation, one examination below the minimum.
    {"WrittenSportRaised", {"Spo", "Deu", "Mat", ""}, {9, 10, 8, _}, leer, {10, _, _, _}, {13, _, _, _}, true,
     false, "", 5, {55, 50, 40, 0}, 145, 1, {false, false, false}, false},
    {"WrittenSportStandard", {"Spo", "Deu", "Mat", ""}, {9, 10, 8, _}, leer, {10, _, _, _}, {13, _, _, _}, false,
     false, "", 5, {45, 50, 40, 0}, 135, 1, {false, false, false}, false},
    // A practical part missing: the examination counts nothing.
    {"WrittenSportOnePracticalPart", {"Spo", "Deu", "Mat", ""}, {9, 10, 8, _}, leer, {10, _, _, _}, leer, true,
     false, "", 5, {0, 50, 40, 0}, 90, 2, {false, false, false}, true},
    // Round((35 * 8 + 65 * 11) / 100) = 10; Round((8 + 11) / 2) = 10.
    {"OralSportStandard", {"Deu", "Mat", "Eng", "Spo"}, {10, 8, 9, _}, {_, _, _, 8}, {_, _, _, 10}, {_, _, _, 11},
     false, false, "", 5, {50, 40, 45, 50}, 185, 0, {false, false, false}, false},
    {"OralSportRaised", {"Deu", "Mat", "Eng", "Spo"}, {10, 8, 9, _}, {_, _, _, 8}, {_, _, _, 10}, {_, _, _, 11},
     true, false, "", 5, {50, 40, 45, 50}, 185, 0, {false, false, false}, false},
    // One practical part of the oral examination stands for the other, as in Block 2: raised,
    // Round((8 + 11) / 2) = 10; standard, Round((35 * 8 + 65 * 10) / 100) = 9.
    {"OralSportWithoutFirstPartCountsTheSecondForBoth", {"Deu", "Mat", "Eng", "Spo"}, {10, 8, 9, _}, {_, _, _, 8},
     leer, {_, _, _, 11}, true, false, "", 5, {50, 40, 45, 50}, 185, 0, {false, false, false}, false},
    // No oral points yet: no result from the practical parts alone.
    {"OralSportWithoutOralPoints", {"Deu", "Mat", "Eng", "Spo"}, {10, 8, 9, _}, leer, {_, _, _, 10},
     {_, _, _, 11}, false, false, "", 5, {50, 40, 45, 0}, 135, 1, {false, false, false}, false},
    {"OralSportWithOnlyTheFirstPart", {"Deu", "Mat", "Eng", "Spo"}, {10, 8, 9, _}, {_, _, _, 8}, {_, _, _, 10},
     leer, false, false, "", 5, {50, 40, 45, 45}, 180, 0, {false, false, false}, false},
    {"OralSportWithoutPracticalPartsCountsNothing", {"Deu", "Mat", "Eng", "Spo"}, {10, 8, 9, _}, {_, _, _, 8},
     leer, leer, false, false, "", 5, {50, 40, 45, 0}, 135, 1, {false, false, false}, false},
    // Written 6 against an average of 10: exactly 4 apart; Round((60 + 45) / 3) = 35.
    {"AdditionalOralCounts", {"Deu", "Mat", "Eng", "Mus"}, {6, 8, 9, _}, {9, _, _, 5}, leer, leer, false, false, "",
     5, {35, 40, 45, 25}, 145, 0, {true, false, false}, true},
    // Written 7 against 10.75: 3.75 apart, not possible.
    {"AdditionalOralNotPossible", {"Bio", "Mat", "Eng", "Mus"}, {7, 8, 9, _}, {9, _, _, 5}, leer, leer, false, false,
     "", 5, {35, 40, 45, 25}, 145, 0, {false, false, false}, false},
    {"AdditionalOralWaived", {"Deu", "Mat", "Eng", "Mus"}, {6, 8, 9, _}, {V, _, _, 5}, leer, leer, false, false, "",
     5, {30, 40, 45, 25}, 140, 0, {true, false, false}, true},
    {"AdditionalOralMarkedImpossible", {"Deu", "Mat", "Eng", "Mus"}, {6, 8, 9, _}, {N, _, _, 5}, leer, leer, false,
     false, "", 5, {30, 40, 45, 25}, 140, 0, {true, false, false}, true},
    {"AdditionalOralEmpty", {"Deu", "Mat", "Eng", "Mus"}, {6, 8, 9, _}, {_, _, _, 5}, leer, leer, false, false, "",
     5, {30, 40, 45, 25}, 140, 0, {true, false, false}, true},
    // No written points in a subject averaging 10: 0 deviates by 10.
    {"WrittenWithoutPoints", {"Deu", "Mat", "Eng", "Mus"}, {_, 8, 9, _}, {_, _, _, 5}, leer, leer, false, false, "",
     5, {0, 40, 45, 25}, 110, 1, {true, false, false}, true},
    // 22 + 17 + 45 + 15: one point missing.
    {"OnePointMissing", {"Deu", "Mat", "Eng", "Mus"}, {6, 4, 9, _}, {1, 2, _, 3}, leer, leer, false, false, "",
     5, {22, 17, 45, 15}, 99, 3, {true, true, false}, true},
    // Two examinations below the minimum and the raised Physics with exactly 25.
    {"TwoBelowTheMinimumIsNoProblem", {"Phy", "Mat", "Kun", "Mus"}, {5, 8, 4, _}, {_, _, _, 3}, leer, leer, false,
     false, "", 5, {25, 40, 20, 15}, 100, 2, {false, false, false}, false},
    {"ThreeBelowTheMinimum", {"Phy", "Kun", "Ges", "Mus"}, {8, 4, 4, _}, {_, _, _, 4}, leer, leer, false, false, "",
     5, {40, 20, 20, 20}, 100, 3, {false, false, false}, true},
    {"NoRaisedExaminationReachesTheMinimum", {"Mat", "Kun", "Ges", "Mus"}, {8, 8, 4, _}, {_, _, _, 4}, leer, leer, false,
     false, "", 5, {40, 40, 20, 20}, 120, 2, {false, false, false}, true},
};
// clang-format on

class TrialBlock2 : public ::testing::TestWithParam<Fall> {
protected:
    // The calculation reads global state, so subjects or points left by an earlier test would
    // change the result.
    void SetUp() override { globalsModule = GlobalsModule{}; }
    void TearDown() override { globalsModule = GlobalsModule{}; }
};

TEST_P(TrialBlock2, Case)
{
    const Fall& f = GetParam();
    // Needed before the calculation even apart from its return value, as it also fills the subject
    // names and their number in globalsModule.
    const NotenMatrix30 M = matrix();
    GlobalsModule& g = globalsModule;
    for (Integer i = 1; i <= 4; ++i) {
        const auto j = std::size_t(i - 1);
        g.PF[i] = QString::fromUtf8(f.pf[j]);
        g.PFs[i] = f.s[j];
        g.PFm[i] = f.m[j];
        g.PFprkt1[i] = f.p1[j];
        g.PFprkt2[i] = f.p2[j];
    }
    // The window shows the practical parts of a sport examination.
    std::array<bool, 5> praktisch{};
    // Index 0 stays unused so that the flags share the numbering of the examinations.
    for (std::size_t i = 1; i <= 4; ++i)
        praktisch[i] = QString::fromUtf8(f.pf[i - 1]) == QStringLiteral("Spo");
    const PruefProbe p =
        aufzeichnung::ergebnis(PruefProbeRechnen(M, f.eASport, f.bll2, QString::fromUtf8(f.bllPunkte), praktisch));
    EXPECT_EQ(p.Gewicht, f.gewicht);
    // The minimum follows the weight: 25 points at weight 5, 20 at weight 4.
    EXPECT_EQ(p.Mindestpunkte, 5 * f.gewicht);
    for (Integer i = 1; i <= 4; ++i)
        EXPECT_EQ(p.PruefErgebnis[std::size_t(i)], f.ergebnis[std::size_t(i - 1)]) << "examination " << i;
    EXPECT_EQ(p.Block2Summe, f.summe);
    // A sum of 99 lacks 1 point; from 100 on the value is 0 and never negative.
    EXPECT_EQ(p.Fehlpunkte, f.summe < 100 ? 100 - f.summe : 0);
    EXPECT_EQ(p.UnterMinimum, f.unterMinimum);
    for (Integer i = 1; i <= 3; ++i)
        EXPECT_EQ(p.ZusatzMoeglich[std::size_t(i)], f.zusatz[std::size_t(i - 1)]) << "examination " << i;
    EXPECT_EQ(p.problemBlatt(), f.problemBlatt);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, TrialBlock2, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& info) { return std::string(info.param.name); });

// Uses the same fixture for its reset but has no parameter, so GetParam() must not be called here.
TEST_F(TrialBlock2, SemesterSumsLevelsAndTheRequestedOralExamination)
{
    const NotenMatrix30 M = matrix();
    GlobalsModule& g = globalsModule;
    const char* pf[] = {"Bio", "Deu", "Kun", "Eng"};
    for (Integer i = 1; i <= 4; ++i) {
        g.PF[i] = QString::fromUtf8(pf[i - 1]);
        g.PFs[i] = g.PFm[i] = g.PFprkt1[i] = g.PFprkt2[i] = KeinWert;
    }
    // Points above the average open the additional examination as well: 15 against 10 in Deu is 5
    // apart.
    g.PFs[2] = 15;
    g.PFm[2] = ZusatzVerzicht;
    const PruefProbe p = aufzeichnung::ergebnis(PruefProbeRechnen(M, false, false, QString(), {}));
    EXPECT_EQ(p.Semestersumme[1], 43);
    EXPECT_EQ(p.Semestersumme[2], 40);
    EXPECT_EQ(p.Semestersumme[3], 0);
    EXPECT_EQ(p.PruefNiveau[1], -1);
    EXPECT_EQ(p.PruefNiveau[2], 1);
    EXPECT_EQ(p.PruefNiveau[4], 1);
    EXPECT_TRUE(p.ZusatzMoeglich[2]);
    EXPECT_FALSE(p.ZusatzBeantragt[2]); // waived
    // The marker is handed through unchanged, while the result below is 15 * 5 = 75 from the
    // written points alone.
    EXPECT_EQ(p.MuendPunkte[2], ZusatzVerzicht);
    EXPECT_EQ(p.SchriftPunkte[2], 15);
    EXPECT_EQ(p.PruefErgebnis[2], 75);
}

// Practical parts left in the hidden fields of an examination that is no longer sport.
TEST_F(TrialBlock2, PracticalPartsOnlyCountWhereTheWindowShowsThem)
{
    const NotenMatrix30 M = matrix();
    GlobalsModule& g = globalsModule;
    const char* pf[] = {"Deu", "Mat", "Eng", "Spo"};
    for (Integer i = 1; i <= 4; ++i) {
        g.PF[i] = QString::fromUtf8(pf[i - 1]);
        g.PFs[i] = g.PFm[i] = KeinWert;
        g.PFprkt1[i] = 10;
        g.PFprkt2[i] = 13;
    }
    g.PFs[1] = 9;
    g.PFm[4] = 8;
    // The flags decide, not the subject: examination 1 is Deu and still gets Round((9 + 12) / 2) =
    // 11, with 12 from Round(23 / 2). Examination 4 gets Round((8 + 12) / 2) = 10.
    const PruefProbe sport =
        aufzeichnung::ergebnis(PruefProbeRechnen(M, true, false, QString(), {false, true, true, true, true}));
    EXPECT_EQ(sport.SchriftPunkte[1], 11);
    EXPECT_EQ(sport.MuendPunkte[4], 10);
    // Same fields with flags 1 and 4 off: the entered 9 and 8 come back, even though examination 4
    // is still Spo. This would also fail if the first calculation had written its 11 or 10 back to
    // the global fields.
    const PruefProbe keinSport =
        aufzeichnung::ergebnis(PruefProbeRechnen(M, true, false, QString(), {false, false, true, true, false}));
    EXPECT_EQ(keinSport.SchriftPunkte[1], 9);
    EXPECT_EQ(keinSport.MuendPunkte[4], 8);
}

} // namespace
