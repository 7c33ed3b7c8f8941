#include "abitur/admission.h"

#include "model/globals.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace {

// One subject row of the grade matrix as Notenfeld leaves it; -1 is an empty semester.
struct Zeile {
    const char* code;
    Integer rolle;
    Integer bereich;
    std::array<Integer, 4> noten;
};

constexpr Integer O = 0;                                   // no role
constexpr Integer K = RolleKernfach;                       // 1
constexpr Integer P = RollePruefungsfach;                  // 10
constexpr Integer KP = RolleKernfach + RollePruefungsfach; // 11
constexpr Integer PR = RolleProfilfach;                    // 12
constexpr Integer X = -1;                                  // no area

// Fills the subject list and the matrix; the area bounds follow the usual list order:
// Deu, Eng | Spn | Kun, Mus, The | Ges, PGW, Geo | Mat, Bio, Phy | Spo, Sem.
NotenMatrix30 matrix(const std::vector<Zeile>& zeilen, Integer NFS = 3, Integer KUM = 6, Integer GSW = 9,
                     Integer NTW = 12)
{
    globalsModule = GlobalsModule{};
    NotenMatrix30 M;
    for (Integer r = 0; r <= 29; ++r) {
        for (Integer c = 0; c <= 7; ++c)
            M(r, c) = c == NotenSpalteRolle ? 0 : -1;
    }
    Integer i = 0;
    for (const Zeile& z : zeilen) {
        ++i;
        globalsModule.Faechernam[i] = QString::fromUtf8(z.code);
        M(i - 1, NotenSpalteRolle) = z.rolle;
        M(i - 1, NotenSpalteBereich) = z.bereich;
        for (Integer k = 1; k <= 4; ++k)
            M(i - 1, k) = z.noten[static_cast<std::size_t>(k - 1)];
    }
    globalsModule.fachanzahl = i;
    globalsModule.FSP = 2;
    globalsModule.NFS = NFS;
    globalsModule.KUM = KUM;
    globalsModule.GSW = GSW;
    globalsModule.NTW = NTW;
    return M;
}

// A small year group after two semesters. The comments give what each row contributes.
const std::vector<Zeile> kJahrgang{
    {"Deu", K, X, {10, 0, -1, -1}},          // 0 in a core subject: zeroKern, taken out
    {"Eng", KP, X, {0, 8, -1, -1}},          // core and examination subject: zeroKern, taken out
    {"Spn", O, BereichNSpr, {0, 5, -1, -1}}, // obligatory only with "2. Fremdsprache Pflicht"
    {"Kun", O, BereichKU, {6, 0, -1, -1}},   // only Mus is a complete arts subject: obligatory
    {"Mus", O, BereichKU, {7, 7, -1, -1}},
    {"The", O, BereichKU, {-1, -1, -1, -1}},
    {"Ges", PR, BereichGW, {0, 9, -1, -1}}, // profile subject: zeroProf, taken out
    {"PGW", P, BereichGW, {0, 11, -1, -1}}, // examination subject: stays for the obligatory test
    {"Geo", O, BereichGW, {8, 8, -1, -1}},
    {"Mat", K, X, {12, 12, -1, -1}},
    {"Bio", O, BereichNW, {3, 4, -1, -1}},
    {"Phy", O, BereichNW, {0, -1, -1, -1}}, // only Bio is a complete science: obligatory
    {"Spo", O, X, {0, 10, 15, -1}},         // sport is always obligatory; semester 3 not examined
    {"Sem", O, X, {0, 5, -1, -1}},          // no area: never obligatory
};

struct ZulassFall {
    const char* name;
    std::vector<Zeile> zeilen;
    Integer semCount;
    bool CheckSpr;
    Integer courses, zeroKern, zeroProf, points, low;
    std::vector<const char*> pflicht;
};

class ZulassTabelle : public ::testing::TestWithParam<ZulassFall> {};

TEST_P(ZulassTabelle, CountsAndObligatoryCourses)
{
    const ZulassFall& f = GetParam();
    NotenMatrix30 noten = matrix(f.zeilen);
    Integer courses = 99, zeroKern = 99, zeroProf = 99, points = 99, low = 99, zeroPflicht = 99;
    std::vector<QString> names(21, QStringLiteral("alt"));
    ZulassPruef(noten, f.CheckSpr, courses, zeroKern, zeroProf, points, low, zeroPflicht, f.semCount, names);

    EXPECT_EQ(courses, f.courses);
    EXPECT_EQ(zeroKern, f.zeroKern);
    EXPECT_EQ(zeroProf, f.zeroProf);
    EXPECT_EQ(points, f.points);
    EXPECT_EQ(low, f.low);
    EXPECT_EQ(zeroPflicht, static_cast<Integer>(f.pflicht.size()));
    ASSERT_GE(names.size(), 11u);
    for (std::size_t n = 1; n <= 10; ++n) {
        const QString erwartet = n <= f.pflicht.size() ? QString::fromUtf8(f.pflicht[n - 1]) : QString();
        EXPECT_EQ(names[n], erwartet) << "names(" << n << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, ZulassTabelle,
    ::testing::Values(
        ZulassFall{"KleinerJahrgang", kJahrgang, 2, true, 22, 2, 1, 125, 8, {"Spn", "Kun", "PGW", "Phy", "Spo"}},
        ZulassFall{"OhneZweiteFremdsprache", kJahrgang, 2, false, 22, 2, 1, 125, 8, {"Kun", "PGW", "Phy", "Spo"}},
        // Semester 3 adds the Sport course with 15 points only.
        ZulassFall{"DreiHalbjahre", kJahrgang, 3, false, 23, 2, 1, 140, 8, {"Kun", "PGW", "Phy", "Spo"}},
        ZulassFall{"KeinHalbjahr", kJahrgang, 0, true, 0, 0, 0, 0, 0, {}},
        // 4 points: a course and an Unterkurs; 5 points: a course only; no grade: nothing.
        ZulassFall{"Unterkursgrenze", {{"Deu", K, X, {4, 5, -1, -1}}}, 4, false, 2, 0, 0, 9, 1, {}},
        // Two other complete arts subjects: the 0 in Kun is no obligatory course, but still a course.
        ZulassFall{"KuensteGedeckt",
                   {{"Deu", K, X, {9, 9, 9, 9}},
                    {"Eng", K, X, {9, 9, 9, 9}},
                    {"Spn", O, BereichNSpr, {-1, -1, -1, -1}},
                    {"Kun", O, BereichKU, {0, 6, -1, -1}},
                    {"Mus", O, BereichKU, {7, 7, -1, -1}},
                    {"The", O, BereichKU, {5, 1, -1, -1}}},
                   2,
                   false,
                   10,
                   0,
                   0,
                   62,
                   2,
                   {}},
        // A subject with 6 and 0 points in the two semesters examined is not complete.
        ZulassFall{"NichtVollstaendig",
                   {{"Deu", K, X, {9, 9, 9, 9}},
                    {"Eng", K, X, {9, 9, 9, 9}},
                    {"Spn", O, BereichNSpr, {-1, -1, -1, -1}},
                    {"Kun", O, BereichKU, {0, 6, -1, -1}},
                    {"Mus", O, BereichKU, {7, 7, -1, -1}},
                    {"The", O, BereichKU, {6, 0, -1, -1}}},
                   2,
                   false,
                   10,
                   0,
                   0,
                   62,
                   2,
                   {"Kun", "The"}},
        // Music practice is never obligatory; a subject chosen for two examinations (20, 21) is no
        // core or profile subject: its 0 stays, is a course and is tested (Deu has no area).
        ZulassFall{"MusikpraxisUndDoppeltePruefung",
                   {{"Deu", KP + P, X, {0, 9, -1, -1}},
                    {"Eng", 2 * P, X, {9, 0, -1, -1}},
                    {"Spn", O, BereichNSpr, {-1, -1, -1, -1}},
                    {"Mpr", O, BereichMusPr, {0, 0, -1, -1}}},
                   2,
                   true,
                   6,
                   0,
                   0,
                   18,
                   4,
                   {}},
        // Core subjects on the profile: 12 counts as profile, not as core.
        ZulassFall{"KernfachAlsProfil", {{"Deu", PR, X, {0, 0, 0, 9}}}, 4, false, 1, 0, 3, 9, 0, {}}),
    [](const ::testing::TestParamInfo<ZulassFall>& info) { return std::string(info.param.name); });

TEST(Zulassung, TakesOutExactlyTheReportedZeroCoursesOfCoreAndProfileSubjects)
{
    NotenMatrix30 noten = matrix(kJahrgang);
    Integer courses = 0, zeroKern = 0, zeroProf = 0, points = 0, low = 0, zeroPflicht = 0;
    std::vector<QString> names(21);
    ZulassPruef(noten, true, courses, zeroKern, zeroProf, points, low, zeroPflicht, 2, names);
    EXPECT_EQ(noten(0, 2), KeinWert); // Deu
    EXPECT_EQ(noten(1, 1), KeinWert); // Eng
    EXPECT_EQ(noten(6, 1), KeinWert); // Ges
    EXPECT_EQ(noten(7, 1), 0);        // PGW, an examination subject
    EXPECT_EQ(noten(12, 1), 0);       // Spo
    EXPECT_EQ(noten(0, 1), 10);
}

TEST(Zulassung, TheListOfObligatoryCoursesGrowsAsNeeded)
{
    // Seven arts subjects without a single point in four semesters: 28 obligatory courses.
    std::vector<Zeile> zeilen{
        {"Deu", K, X, {9, 9, 9, 9}}, {"Eng", K, X, {9, 9, 9, 9}}, {"Spn", O, X, {-1, -1, -1, -1}}};
    const std::array<const char*, 7> kuenste{"Kun", "Mus", "The", "DSp", "Ku2", "Mu2", "Th2"};
    for (const char* c : kuenste)
        zeilen.push_back({c, O, BereichKU, {0, 0, 0, 0}});
    NotenMatrix30 noten = matrix(zeilen, 3, 10, 10, 10);
    Integer courses = 0, zeroKern = 0, zeroProf = 0, points = 0, low = 0, zeroPflicht = 0;
    std::vector<QString> names(21);
    ZulassPruef(noten, false, courses, zeroKern, zeroProf, points, low, zeroPflicht, 4, names);
    EXPECT_EQ(zeroPflicht, 28);
    ASSERT_GE(names.size(), 29u);
    EXPECT_EQ(names[1], QStringLiteral("Kun"));
    EXPECT_EQ(names[4], QStringLiteral("Kun"));
    EXPECT_EQ(names[5], QStringLiteral("Mus"));
    EXPECT_EQ(names[28], QStringLiteral("Th2"));
    EXPECT_EQ(courses, 36);
    EXPECT_EQ(low, 28);
}

TEST(Zulassung, ReadsNoMoreThanThirtySubjects)
{
    std::vector<Zeile> zeilen;
    for (int i = 0; i < 35; ++i)
        zeilen.push_back({"Spo", O, X, {0, -1, -1, -1}});
    NotenMatrix30 noten;
    {
        // matrix() fills only the first 30 rows; the list itself holds 35 codes.
        std::vector<Zeile> dreissig(zeilen.begin(), zeilen.begin() + 30);
        noten = matrix(dreissig);
        for (Integer i = 31; i <= 35; ++i)
            globalsModule.Faechernam[i] = QStringLiteral("Spo");
        globalsModule.fachanzahl = 35;
    }
    Integer courses = 0, zeroKern = 0, zeroProf = 0, points = 0, low = 0, zeroPflicht = 0;
    std::vector<QString> names;
    ZulassPruef(noten, false, courses, zeroKern, zeroProf, points, low, zeroPflicht, 4, names);
    EXPECT_EQ(courses, 30);
    EXPECT_EQ(zeroPflicht, 30);
    EXPECT_EQ(names.size(), 31u);
}

} // namespace
