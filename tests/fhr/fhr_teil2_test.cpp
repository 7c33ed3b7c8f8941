// The Teil 2 steps on a prepared calculation table.

#include "fhr_fixture.h"

#include "platform/database.h"
#include "support/catalogue_file.h"

#include <QTemporaryDir>

namespace fhrtest {
namespace {

class Teil2 : public FhrTest {
protected:
    void SetUp() override
    {
        FhrTest::SetUp();
        f.sem1 = 2; // column 1 is NS2, column 2 is NS3
    }
    // A field without a grade: the table reads it as 0.
    static constexpr Integer Leer = -100;
    // The table's cells and the grades the window shows for them (S2 and S3).
    void zelle(const char* code, Integer p1, Integer p2)
    {
        f.noten(zeileVon(code), 1) = p1 == Leer ? 0 : p1;
        f.noten(zeileVon(code), 2) = p2 == Leer ? 0 : p2;
        f.NS2[zeileVon(code)].Text = punkteText(p1);
        f.NS3[zeileVon(code)].Text = punkteText(p2);
    }
    Integer punkte = 0, kurse = 0, unterkurse = 0, zeile = 0;
};

TEST_F(Teil2, CheckTakesBothCoursesOfTheRow)
{
    const struct {
        Integer p1, p2;
        Integer punkte, unterkurse, kurse;
        const char* marken;
        Integer rest1, rest2;
    } faelle[] = {
        // The taken courses leave the table (-1).
        {12, 3, 15, 1, 2, "Ges2g Ges3g", -1, -1},
        {0, 7, 7, 50, 2, "Ges2g Ges3g", -1, -1},
        {4, 4, 8, 2, 2, "Ges2g Ges3g", -1, -1},
        {9, -1, 0, 0, 0, "", 9, -1}, // second semester already used in Teil 1: nothing at all
        // Only 0 points: one course, the first with a grade, names the area; the row leaves.
        {0, 0, 0, 50, 1, "Ges2g", -1, -1},
        {Leer, 0, 0, 50, 1, "Ges3g", -1, -1},
        // No grade at all: an area without a course, two stand-ins, nothing marked or taken.
        {Leer, Leer, 0, 2000, 2, "", 0, 0},
    };
    for (const auto& c : faelle) {
        f.auswahlloesch();
        zelle("Ges", c.p1, c.p2);
        punkte = kurse = unterkurse = 0;
        f.Check(zeileVon("Ges"), punkte, kurse, true, unterkurse, f.noten);
        EXPECT_EQ(punkte, c.punkte);
        EXPECT_EQ(unterkurse, c.unterkurse);
        EXPECT_EQ(kurse, c.kurse);
        EXPECT_EQ(marken(), c.marken);
        EXPECT_EQ(f.noten(zeileVon("Ges"), 1), c.rest1);
        EXPECT_EQ(f.noten(zeileVon("Ges"), 2), c.rest2);
    }
}

// The science picker: the best sum, unless Unterkurse already counted make a subject without
// (or with one) Unterkurs preferable.
TEST_F(Teil2, FHRCheckNwPrefersSubjectsWithoutUnterkurseOnceTheyCount)
{
    const struct {
        Integer bio1, bio2, phy1, phy2, che1, che2;
        Integer zaehler;
        const char* gewaehlt;
    } faelle[] = {
        {6, 5, 12, 3, 0, 0, 3, "Bio"}, // counter above 2: the subject without Unterkurs
        {6, 5, 12, 3, 0, 0, 2, "Phy"}, // otherwise the higher sum
        {3, 9, 10, 4, 2, 3, 4, "Phy"}, // counter above 3: the best with one Unterkurs
        {3, 9, 4, 10, 2, 3, 4, "Phy"},
        {3, 9, 10, 4, 2, 3, 3, "Phy"},               // counter 3: no second-class preference, best overall
        {1, 2, 1, 1, 2, 3, 4, "Che"},                // both courses weak everywhere: only the best overall
        {0, 5, 4, 4, 0, 0, 3, "Phy"},                // counter 3: the best overall, not Biologie's one Unterkurs
        {0, 5, 4, 4, 0, 0, 4, "Bio"},                // counter 4: the one with one Unterkurs
        {4, 9, 5, 5, 0, 0, 3, "Phy"},                // 4 points is an Unterkurs: Biologie is not without
        {7, 7, 8, 6, 0, 0, 0, "Bio"},                // equal sums: the earlier subject
        {15, 0, 9, 6, 0, 0, 0, "Phy"},               // equal sums: the one without a 0-point course, whatever its row
        {15, Leer, 9, 6, 0, 0, 0, "Phy"},            // or without a field lacking its grade
        {0, 0, 0, 0, 0, 0, 0, "Bio"},                // every science at 0 points: the first, whose 0 points count
        {Leer, 0, Leer, Leer, Leer, Leer, 0, "Bio"}, // one grade is a course
        // No science with a grade; Informatik is no candidate, and its cells stay.
        {Leer, Leer, Leer, Leer, Leer, Leer, 0, "Inf"},
    };
    for (const auto& c : faelle) {
        f.auswahlloesch();
        zelle("Bio", c.bio1, c.bio2);
        zelle("Phy", c.phy1, c.phy2);
        zelle("Che", c.che1, c.che2);
        zelle("Inf", 15, 15);
        punkte = kurse = 0;
        unterkurse = c.zaehler;
        zeile = 0;
        f.FHRCheckNw(punkte, kurse, true, unterkurse, zeile, f.noten);
        if (QLatin1String(c.gewaehlt) == QLatin1String("Inf")) {
            // No science with points: two stand-in courses, no row, no mark.
            EXPECT_EQ(zeile, -1);
            EXPECT_EQ(punkte, 0);
            EXPECT_EQ(kurse, 2);
            EXPECT_EQ(unterkurse, c.zaehler + 2000);
            EXPECT_EQ(marken(), QString());
            continue;
        }
        const Integer r = zeileVon(c.gewaehlt);
        EXPECT_EQ(zeile, r) << c.gewaehlt;
        EXPECT_EQ(punkte, f.noten(r, 1) + f.noten(r, 2));
        // A subject whose courses show 0 points gives one course, its first with a grade.
        const bool einKurs = f.noten(r, 1) + f.noten(r, 2) == 0;
        EXPECT_EQ(kurse, einKurs ? 1 : 2);
        EXPECT_EQ(marken(), einKurs ? QString("%1%2g").arg(c.gewaehlt).arg(f.NS2[r].Text.isEmpty() ? 3 : 2)
                                    : QString("%1%2g %1%3g").arg(c.gewaehlt).arg(2).arg(3));
        EXPECT_TRUE(f.noten(r, 1) >= 0 && f.noten(r, 2) >= 0) << "the picker leaves the table to its caller";
    }
}

TEST_F(Teil2, PickersCountTheirCoursesAndLeaveTheTableToTheCaller)
{
    zelle("PGW", 4, 0);
    zelle("Geo", 3, 3);
    unterkurse = 1;
    f.FHRCheckGw(punkte, kurse, false, unterkurse, zeile, f.noten);
    EXPECT_EQ(zeile, zeileVon("Geo"));
    EXPECT_EQ(punkte, 6);
    EXPECT_EQ(unterkurse, 3);
    EXPECT_EQ(marken(), QString()) << "without marking no control changes";
    EXPECT_EQ(f.noten(zeileVon("Geo"), 1), 3);

    // A language whose second semester the Abendgymnasium's Teil 1 took is no pair any more.
    zelle("Eng", 9, 9);
    zelle("Spn", 14, -1);
    punkte = kurse = unterkurse = 0;
    f.FHRCheckSpr(punkte, kurse, true, unterkurse, zeile, f.noten);
    EXPECT_EQ(zeile, zeileVon("Eng"));
    EXPECT_EQ(punkte, 18);
    EXPECT_EQ(unterkurse, 0);
    EXPECT_EQ(marken(), "Eng2g Eng3g");

    // A newly begun language is a candidate like a continued one.
    zelle("Spn", 10, 9);
    punkte = kurse = unterkurse = 0;
    f.FHRCheckSpr(punkte, kurse, false, unterkurse, zeile, f.noten);
    EXPECT_EQ(zeile, zeileVon("Spn"));
    EXPECT_EQ(punkte, 19);
}

TEST_F(Teil2, FHRCheckSprPassesOverALanguageTheCatalogueBars)
{
    QTemporaryDir dir;
    ASSERT_TRUE(openCatalogue(dir));
    const SubjectRow zeilen[] = {
        {"Eng", "Fach 1", "1", ""}, {"Fra", "Fach 2", "1", "--- kein Zeugnisfach"}, {"Spn", "Fach 3", "1", "neu"}};
    ASSERT_TRUE(insertSubjects(zeilen));
    EXPECT_EQ(FHRRechnung::HoleZeugnisfach("Fra"), "---");
    EXPECT_EQ(FHRRechnung::HoleZeugnisfach("Eng"), QString());
    EXPECT_EQ(FHRRechnung::HoleZeugnisfach("Xyz"), QString());

    zelle("Eng", 8, 8);
    zelle("Fra", 15, 15);
    zelle("Spn", 9, 6);
    f.FHRCheckSpr(punkte, kurse, true, unterkurse, zeile, f.noten);
    MarulDB().close();
    EXPECT_EQ(zeile, zeileVon("Eng"));
    EXPECT_EQ(punkte, 16);
}

TEST_F(Teil2, FHRCheckGwNwTakesOneSocialScienceOrScience)
{
    const struct {
        Integer pgw1, pgw2, phy1, phy2, inf1, che1;
        const char* gewaehlt; // nullptr: none
        Integer punkte, unterkurse;
        const char* marken;
    } faelle[] = {
        {8, 7, 9, 6, 0, 0, "PGW", 15, 0, "PGW2g PGW3g"},  // equal sums: the social science comes first
        {8, 7, 9, 7, 0, 0, "Phy", 16, 0, "Phy2g Phy3g"},  // a science needs a strictly higher sum
        {0, 0, 0, 0, 15, 5, "Che", 10, 0, "Che2g Che3g"}, // Informatik is no candidate
        // Equal sums, the social science with a 0-point course: the science without one.
        {15, 0, 9, 6, 0, 0, "Phy", 15, 0, "Phy2g Phy3g"},
        // Every candidate at 0 points: one of the social science's 0-point courses.
        {0, 0, 0, 0, 15, 0, "PGW", 0, 50, "PGW2g"},
        {Leer, Leer, Leer, Leer, 15, Leer, nullptr, 0, 2000, ""},
    };
    for (const auto& c : faelle) {
        f.auswahlloesch();
        f.noten.fill(0);
        zelle("PGW", c.pgw1, c.pgw2);
        zelle("Phy", c.phy1, c.phy2);
        zelle("Inf", c.inf1, c.inf1);
        zelle("Che", c.che1, c.che1);
        zelle("Deu", 12, 12);
        punkte = kurse = unterkurse = 0;
        f.FHRCheckGwNw(punkte, kurse, true, unterkurse, f.noten);
        EXPECT_EQ(kurse, QString(c.marken).count(QLatin1Char('g')) > 1 || !c.gewaehlt ? 2 : 1);
        if (!c.gewaehlt) {
            // Nothing to take: two stand-in courses; Deutsch is not taken in its place.
            EXPECT_EQ(punkte, c.punkte);
            EXPECT_EQ(unterkurse, c.unterkurse);
            EXPECT_EQ(marken(), QString());
            EXPECT_EQ(f.noten(0, 1), 12);
            continue;
        }
        const Integer r = zeileVon(c.gewaehlt);
        EXPECT_EQ(marken(), c.marken);
        EXPECT_EQ(f.noten(r, 1), -1);
        EXPECT_EQ(f.noten(r, 2), -1);
        EXPECT_EQ(punkte, c.punkte);
        EXPECT_EQ(unterkurse, c.unterkurse);
    }
}

TEST_F(Teil2, FHRCheck11AlleFillsWithTheBestSingleCoursesToTheSchoolFormsLimit)
{
    const struct {
        const char* schulform;
        Integer vorher;
        Integer danach;
        Integer punkte, unterkurse;
        const char* marken;
    } faelle[] = {
        {"Gy", 11, 11, 0, 0, ""},
        {"HaK", 8, 10, 18, 0, "Fra3g Kun2g"}, // row 2, semester 2 before row 4, semester 1
        {"AGy", 2, 5, 22, 1, "Fra3g Kun2g Kun3g"},
        // Each course once: after the graded ones (Deutsch S2 with 0 points the last) Teil 2
        // stays short, and no field without a grade is taken.
        {"", 4, 9, 25, 52, "Deu2g Fra2g Fra3g Kun2g Kun3g"},
    };
    for (const auto& c : faelle) {
        globalsModule.Schulform = c.schulform;
        f.auswahlloesch();
        f.noten.fill(0);
        for (Integer r = 0; r < 16; ++r)
            f.NS2[r].Text = f.NS3[r].Text = QString();
        zelle("Fra", 3, 9);
        zelle("Kun", 9, 4);
        f.NS2[zeileVon("Deu")].Text = QStringLiteral("0");
        punkte = unterkurse = 0;
        kurse = c.vorher;
        f.FHRCheck11Alle(punkte, kurse, true, unterkurse, f.noten);
        EXPECT_EQ(kurse, c.danach) << c.schulform;
        EXPECT_EQ(punkte, c.punkte) << c.schulform;
        EXPECT_EQ(unterkurse, c.unterkurse) << c.schulform;
        EXPECT_EQ(marken(), c.marken) << c.schulform;
    }
}

} // namespace
} // namespace fhrtest
