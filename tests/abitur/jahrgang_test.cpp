// The admission counters and the hours checks on a grade matrix that Notenfeld builds from the
// window's data, as the admission sheet and the grade overview do: roles, areas, raised levels
// and hours must reach both as they expect them.

#include "abitur/admission.h"
#include "abitur/hours.h"

#include "block1_fixture.h"

#include <vector>

namespace {

class JahrgangTest : public AbiturTest {
protected:
    // A small year group after two semesters: Deu, Eng, Frz | Spn | Kun, Mus | PGW, Ges |
    // Mat, Bio, Phy | Spo, Sem. Examinations: Eng (profile-giving), Mat, Bio, and PGW orally.
    AbiturEingabe jahrgang()
    {
        standardListe();
        AbiturEingabe ein;
        ein.Fremdspr = QStringLiteral("Eng: Englisch");
        globalsModule.SpracheKernf = QStringLiteral("Eng");
        ein.CheckSpr = true;
        struct Zeile {
            const char* code;
            Noten4 noten;
            const char* stunden;
            bool erhoeht;
        };
        const Zeile zeilen[] = {
            {"Deu", {10, 0, -1, -1}, "4", true},  {"Eng", {0, 8, -1, -1}, "4", false},
            {"Frz", {5, 6, -1, -1}, "3", false},  {"Spn", {0, 4, -1, -1}, "4", false},
            {"Kun", {6, 0, -1, -1}, "2", false},  {"Mus", {7, 7, -1, -1}, "2", false},
            {"PGW", {0, 9, -1, -1}, "3", false},  {"Ges", {8, 8, -1, -1}, "3", false},
            {"Mat", {12, 11, -1, -1}, "4", true}, {"Bio", {9, 9, -1, -1}, "3", true},
            {"Phy", {3, -1, -1, -1}, "3", false}, {"Spo", {0, 10, -1, -1}, "2", false},
            {"Sem", {5, -1, -1, -1}, "2", false},
        };
        for (const Zeile& z : zeilen) {
            noten(ein, z.code, z.noten);
            ein.wost[zeile(z.code)] = QString::fromUtf8(z.stunden);
            ein.Niv[zeile(z.code)] = z.erhoeht;
        }
        pruefung(ein, 1, "Eng", true);
        pruefung(ein, 2, "Mat");
        pruefung(ein, 3, "Bio");
        pruefung(ein, 4, "PGW");
        return ein;
    }
};

TEST_F(JahrgangTest, AdmissionCountersAfterTwoSemesters)
{
    const AbiturEingabe ein = jahrgang();
    NotenMatrix30 noten;
    bool eASport = false;
    Notenfeld(ein, noten, eASport);
    Integer courses = 0, zeroKern = 0, zeroProf = 0, points = 0, low = 0, zeroPflicht = 0;
    std::vector<QString> names(21);
    ZulassPruef(noten, ein.CheckSpr, courses, zeroKern, zeroProf, points, low, zeroPflicht, 2, names);

    // Deu's 0 counts for the core subjects, Eng's for the profile subject; both are left out of
    // the courses. The 0-point courses of the new language (obligatory with the toggle), of Kun
    // and PGW (one complete subject in their area only) and of Spo are obligatory courses.
    EXPECT_EQ(zeroKern, 1);
    EXPECT_EQ(zeroProf, 1);
    EXPECT_EQ(courses, 22);
    EXPECT_EQ(points, 137);
    EXPECT_EQ(low, 6);
    EXPECT_EQ(zeroPflicht, 4);
    EXPECT_EQ(std::vector<QString>(names.begin() + 1, names.begin() + 6),
              (std::vector<QString>{QStringLiteral("Spn"), QStringLiteral("Kun"), QStringLiteral("PGW"),
                                    QStringLiteral("Spo"), QString()}));
}

TEST_F(JahrgangTest, HoursAndCountsAfterTwoSemesters)
{
    const AbiturEingabe ein = jahrgang();
    NotenMatrix30 M;
    bool eASport = false;
    Notenfeld(ein, M, eASport);
    BoundedArray<Integer, 11> hours{};
    BoundedArray<bool, 4> areaPF{};
    Integer eACount = 0, pfCount = 0, profCount = 0;
    bool sciComplete = false;
    PruefeStunden(M, hours, eACount, pfCount, profCount, areaPF, 2, sciComplete, ein.CheckSpr);

    // Deu and Eng count one semester each (their 0 is no course), Mat and Spo both; Mus, Ges and
    // Bio are complete, Kun, PGW, Spn and Phy are not.
    const std::vector<Integer> erwartet{4, 4, 8, 4, 6, 0, 6, 2, 0};
    for (Integer g = 1; g <= 9; ++g)
        EXPECT_EQ(hours[g], erwartet[static_cast<std::size_t>(g - 1)]) << "Stundengruppe " << g;
    EXPECT_EQ(eACount, 2);   // Deu and Mat; a raised Bio is no core subject
    EXPECT_EQ(pfCount, 4);   // Eng, PGW, Mat, Bio
    EXPECT_EQ(profCount, 0); // the core language as profile subject does not count
    EXPECT_TRUE(areaPF[1] && areaPF[2] && areaPF[3]);
    EXPECT_TRUE(sciComplete);
}

} // namespace
