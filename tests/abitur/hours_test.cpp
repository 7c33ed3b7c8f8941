#include "abitur/hours.h"

#include "block1_fixture.h"

#include <array>
#include <functional>
#include <string>

namespace {

struct Kurs {
    const char* code;
    Integer eA; // 1 raised, -1 not
    std::array<Integer, 4> noten;
    Integer rolle;
    Integer stunden;
};

// A year group after three semesters. Deu has 0 points in semester 2; Mus, Ges and Phy miss a
// semester; BiV (a Biology variant) has no grades.
const std::array<Kurs, 17> kJahrgang{{
    {"Deu", 1, {12, 0, 11, -1}, 11, 4},
    {"Eng", 1, {10, 10, 10, -1}, 1, 4},
    {"Frz", 1, {9, 9, 9, -1}, 10, 3},
    {"Spn", -1, {8, 8, 8, -1}, 0, 3},
    {"Kun", 1, {9, 9, 9, -1}, 0, 2},
    {"Mus", -1, {9, 0, 9, -1}, 0, 2},
    {"PGW", -1, {10, 10, 10, -1}, 12, 3},
    {"Ges", -1, {10, 10, -1, -1}, 0, 3},
    {"Rel", -1, {7, 7, 7, -1}, 0, 2},
    {"ReV", -1, {7, 7, 7, -1}, 0, 2},
    {"Mat", 1, {11, 11, 11, -1}, 1, 4},
    {"Bio", -1, {8, 8, 8, -1}, 0, 3},
    {"Phy", -1, {8, 8, 0, -1}, 0, 3},
    {"BiV", -1, {-1, -1, -1, -1}, 0, -1},
    {"Inf", -1, {9, 9, 9, -1}, 10, 3},
    {"Spo", -1, {10, 10, 10, -1}, 12, 2},
    {"Sem", -1, {11, 12, -1, -1}, 10, 2},
}};

struct Erwartet {
    std::array<Integer, 10> hours; // [1..9]
    Integer eACount, pfCount, profCount;
    std::array<bool, 4> areaPF; // [1..3]
    bool sciComplete;
};

struct StundenFall {
    const char* name;
    Integer semCount;
    bool CheckSpr;
    std::function<void(NotenMatrix30&)> aendern;
    Erwartet erwartet;
};

class StundenTest : public AbiturTest, public ::testing::WithParamInterface<StundenFall> {
protected:
    NotenMatrix30 jahrgang()
    {
        liste({"Deu", "Eng", "Frz", "Spn", "Kun", "Mus", "PGW", "Ges", "Rel", "ReV", "Mat", "Bio", "Phy", "BiV", "Inf",
               "Spo", "Sem"},
              3, 4, 6, 10, 15);
        globalsModule.SpracheKernf = QStringLiteral("Eng");
        NotenMatrix30 M;
        M.fill(-1);
        for (Integer r = 0; r <= 29; ++r)
            M(r, NotenSpalteRolle) = 0;
        for (std::size_t i = 0; i < kJahrgang.size(); ++i) {
            const Kurs& k = kJahrgang[i];
            const auto r = static_cast<Integer>(i);
            M(r, NotenSpalteEA) = k.eA;
            for (Integer s = 1; s <= 4; ++s)
                M(r, s) = k.noten[static_cast<std::size_t>(s - 1)];
            M(r, NotenSpalteRolle) = k.rolle;
            M(r, NotenSpalteStunden) = k.stunden;
        }
        return M;
    }
};

TEST_P(StundenTest, HourGroupsAndCounters)
{
    const StundenFall& f = GetParam();
    NotenMatrix30 M = jahrgang();
    if (f.aendern)
        f.aendern(M);
    const NotenMatrix30 vorher = M;
    BoundedArray<Integer, 11> hours{};
    hours[0] = 70;
    hours[10] = 71;
    BoundedArray<bool, 4> areaPF{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    bool sciComplete = true;
    PruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, f.semCount, sciComplete, f.CheckSpr);

    const Erwartet& e = f.erwartet;
    for (Integer g = 1; g <= 9; ++g)
        EXPECT_EQ(hours[g], e.hours[static_cast<std::size_t>(g)]) << "Stundengruppe " << g;
    EXPECT_EQ(hours[0], 70);
    EXPECT_EQ(hours[10], 71);
    EXPECT_EQ(eACount, e.eACount);
    EXPECT_EQ(pfCount, e.pfCount);
    EXPECT_EQ(profCount, e.profCount);
    for (Integer a = 1; a <= 3; ++a)
        EXPECT_EQ(areaPF[a], e.areaPF[static_cast<std::size_t>(a)]) << "Aufgabenfeld " << a;
    EXPECT_FALSE(areaPF[0]);
    EXPECT_EQ(sciComplete, e.sciComplete);
    EXPECT_TRUE(M == vorher);
}

// Sets the role of one subject row, or of every row when code is null.
std::function<void(NotenMatrix30&)> rolle(const char* code, Integer wert)
{
    return [code, wert](NotenMatrix30& M) {
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i) {
            if (code == nullptr || globalsModule.Faechernam[i] == QLatin1String(code))
                M(i - 1, NotenSpalteRolle) = wert;
        }
    };
}

std::function<void(NotenMatrix30&)> zelle(const char* code, Integer spalte, Integer wert)
{
    return [code, spalte, wert](NotenMatrix30& M) {
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i) {
            if (globalsModule.Faechernam[i] == QLatin1String(code))
                M(i - 1, spalte) = wert;
        }
    };
}

std::function<void(NotenMatrix30&)> beide(std::function<void(NotenMatrix30&)> a, std::function<void(NotenMatrix30&)> b)
{
    return [a, b](NotenMatrix30& M) {
        a(M);
        b(M);
    };
}

// Deu 4 h in semesters 1 and 3 (8); Eng and Mat 3 x 4; Kun 3 x 2; PGW 3 x 3; Rel and its variant
// 2 x 3 x 2; Bio and Inf 2 x 3 x 3; Spo 3 x 2; Spn 3 x 3 with the toggle on.
const Erwartet kBasis{{0, 8, 12, 12, 6, 9, 12, 18, 6, 9}, 3, 6, 2, {false, true, true, true}, true};

Erwartet mit(Erwartet e, std::function<void(Erwartet&)> f)
{
    f(e);
    return e;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, StundenTest,
    ::testing::Values(
        StundenFall{"DreiHalbjahre", 3, true, nullptr, kBasis},
        StundenFall{"OhneZweiteFremdsprachePflicht", 3, false, nullptr,
                    mit(kBasis, [](Erwartet& e) { e.hours[9] = 0; })},
        // No semester: no hours, every science row counts as complete, the counters as usual.
        StundenFall{"KeinHalbjahr", 0, true, nullptr, mit(kBasis, [](Erwartet& e) { e.hours.fill(0); })},
        // Semester 4 has no grades: the all-or-nothing groups get nothing, the others as before.
        StundenFall{"VierHalbjahre", 4, true, nullptr,
                    mit(kBasis,
                        [](Erwartet& e) {
                            for (int g : {4, 5, 6, 7, 9})
                                e.hours[static_cast<std::size_t>(g)] = 0;
                            e.sciComplete = false;
                        })},
        // 0 points in one semester: the whole social science adds nothing.
        StundenFall{"GesellschaftMitNull", 3, true, zelle("PGW", 2, 0),
                    mit(kBasis, [](Erwartet& e) { e.hours[5] = 0; })},
        // Informatics alone is no complete science.
        StundenFall{"InformatikOhneNaturwissenschaft", 3, true, zelle("Bio", 3, 0),
                    mit(kBasis,
                        [](Erwartet& e) {
                            e.hours[7] = 9;
                            e.sciComplete = false;
                        })},
        // German as the profile-giving examination subject counts no profile; raised arts, sport
        // and another continued language count no raised core subject.
        StundenFall{"DeutschAlsProfil", 3, true, beide(rolle("Deu", 12), zelle("Spo", NotenSpalteEA, 1)), kBasis},
        // A subject chosen for two examinations counts once.
        StundenFall{"DoppeltePruefung", 3, true, rolle("Mat", 21), mit(kBasis, [](Erwartet& e) { e.pfCount = 7; })},
        // Sport as the only examination subject: counted, no task field.
        StundenFall{"NurSport", 3, true, beide(rolle(nullptr, 0), rolle("Spo", 12)),
                    mit(kBasis,
                        [](Erwartet& e) {
                            e.pfCount = 1;
                            e.profCount = 1;
                            e.areaPF = {false, false, false, false};
                        })},
        // A newly begun language without the toggle falls among the other rows: task field by position.
        StundenFall{"NeueSpracheOhnePflicht", 3, false, beide(rolle(nullptr, 0), rolle("Spn", 12)),
                    mit(kBasis,
                        [](Erwartet& e) {
                            e.hours[9] = 0;
                            e.pfCount = 1;
                            e.profCount = 0;
                            e.areaPF = {false, true, false, false};
                        })},
        // A seminar after the sciences: counted, no task field.
        StundenFall{"NurSeminar", 3, true, beide(rolle(nullptr, 0), rolle("Sem", 10)),
                    mit(kBasis,
                        [](Erwartet& e) {
                            e.pfCount = 1;
                            e.profCount = 0;
                            e.areaPF = {false, false, false, false};
                        })},
        // Religion counts in task field 2 as examination and profile subject, the variant too.
        StundenFall{"ReligionsvarianteAlsProfil", 3, true, beide(rolle(nullptr, 0), rolle("ReV", 12)),
                    mit(kBasis,
                        [](Erwartet& e) {
                            e.pfCount = 1;
                            e.profCount = 1;
                            e.areaPF = {false, false, true, false};
                        })}),
    [](const ::testing::TestParamInfo<StundenFall>& info) { return std::string(info.param.name); });

TEST_F(StundenTest, WithoutACoreLanguageItsGroupKeepsItsValue)
{
    NotenMatrix30 M = jahrgang();
    globalsModule.SpracheKernf = QStringLiteral(" ");
    BoundedArray<Integer, 11> hours{};
    hours[2] = 5;
    BoundedArray<bool, 4> areaPF{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    bool sciComplete = false;
    PruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, 3, sciComplete, true);
    EXPECT_EQ(hours[2], 5);
    EXPECT_EQ(eACount, 2); // Deu and Mat
}

TEST_F(StundenTest, ASecondCallAddsAgainButStartsTheScienceFlagAfresh)
{
    NotenMatrix30 M = jahrgang();
    BoundedArray<Integer, 11> hours{};
    BoundedArray<bool, 4> areaPF{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    bool sciComplete = false;
    PruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, 3, sciComplete, true);
    EXPECT_TRUE(sciComplete);
    M(11, 3) = 0; // Bio
    PruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, 3, sciComplete, true);
    EXPECT_FALSE(sciComplete);
    EXPECT_EQ(hours[1], 16);
    EXPECT_EQ(hours[7], 27);
    EXPECT_EQ(eACount, 6);
    EXPECT_EQ(pfCount, 12);
    EXPECT_EQ(profCount, 4);
}

} // namespace
