#include "abitur/searches.h"

#include "model/globals.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A Block 1 working set with a small pool of free courses.
struct Pool {
    NotenfeldMatrix M;
    KursRaster sel{};
    Integer S = 40;
    Integer P = 400;
    Integer Z = 0;
    Integer musik = 0;
    bool stop = false;

    Pool()
    {
        for (Integer r = 0; r < AbiturZeilen; ++r)
            for (Integer c = 0; c <= 8; ++c)
                M(r, c) = c == NotenSpalteRolle ? 0 : -1;
    }
    // Free courses of row r, semesters 1.. in order.
    Pool& zeile(Integer r, std::vector<Integer> noten, Integer bereich = -1)
    {
        for (std::size_t k = 0; k < noten.size(); ++k)
            M(r, static_cast<Integer>(k) + 1) = noten[k];
        M(r, NotenSpalteBereich) = bereich;
        return *this;
    }
    Integer gewaehlt() const
    {
        Integer n = 0;
        for (Integer r = 0; r < AbiturZeilen; ++r)
            for (Integer k = 1; k <= 4; ++k)
                n += sel(r, k) ? 1 : 0;
        return n;
    }
};

TEST(Suchemax, TakesTheFirstBestCourseAndCountsDeficits)
{
    Pool p;
    p.S = 10;
    p.P = 100;
    p.zeile(2, {0, 4, -1, 4}).zeile(5, {4, 4});
    bool neu = true;
    suchemax(p.S, p.P, p.Z, p.sel, p.M, neu, p.musik);
    EXPECT_TRUE(p.sel(2, 2)); // equal points: lower row, earlier semester
    EXPECT_EQ(p.M(2, 2), KeinWert);
    EXPECT_EQ(p.S, 11);
    EXPECT_EQ(p.P, 104);
    EXPECT_EQ(p.Z, 1);
    EXPECT_TRUE(neu);
}

TEST(Suchemax, NothingAdmissibleAddsTwentyTwo)
{
    Pool p;
    p.S = 31;
    p.P = 300;
    p.zeile(0, {0, 0, 0, 0}).zeile(3, {15, 15}, BereichMusPr); // music practice before 32 courses
    bool neu = false;
    suchemax(p.S, p.P, p.Z, p.sel, p.M, neu, p.musik);
    EXPECT_EQ(p.Z, 22);
    EXPECT_EQ(p.S, 31);
    EXPECT_EQ(p.P, 300);
    EXPECT_EQ(p.gewaehlt(), 0);
    EXPECT_EQ(p.M(3, 1), 15);
}

TEST(Suchemax, MusicPracticeOnlyFromThirtyTwoCoursesAndAtMostThree)
{
    const struct {
        Integer S;
        Integer musik;
        bool musikGenommen;
    } faelle[] = {{31, 0, false}, {32, 0, true}, {32, 2, true}, {32, 3, false}};
    for (const auto& f : faelle) {
        Pool p;
        p.S = f.S;
        p.musik = f.musik;
        p.zeile(1, {14}, BereichMusPr).zeile(4, {9});
        bool neu = false;
        suchemax(p.S, p.P, p.Z, p.sel, p.M, neu, p.musik);
        EXPECT_EQ(p.sel(1, 1), f.musikGenommen) << f.S << "/" << f.musik;
        EXPECT_EQ(p.sel(4, 1), !f.musikGenommen) << f.S << "/" << f.musik;
        EXPECT_EQ(p.musik, f.musik + (f.musikGenommen ? 1 : 0));
    }
}

TEST(Suchebest, CountsOnlyWhenTheRoundedResultRises)
{
    const struct {
        Integer S, P;
        Integer beste;
        bool gezaehlt;
    } faelle[] = {
        {40, 400, 11, true},  // 400.98 -> 401
        {40, 400, 10, false}, // stays 400
        {47, 237, 6, true},   // 201.70 -> 202, then 202.5 -> 203
        {40, 400, 0, false},  // nothing free
    };
    for (const auto& f : faelle) {
        Pool p;
        p.S = f.S;
        p.P = f.P;
        p.zeile(7, {f.beste, 3});
        suchebest(p.S, p.P, p.sel, p.M, p.stop, p.musik);
        EXPECT_EQ(p.stop, !f.gezaehlt) << f.P << "+" << f.beste;
        EXPECT_EQ(p.S, f.S + (f.gezaehlt ? 1 : 0));
        EXPECT_EQ(p.P, f.P + (f.gezaehlt ? f.beste : 0));
        EXPECT_EQ(p.sel(7, 1), f.gezaehlt);
    }
}

TEST(Suchebest, NegativeSumWithoutAnyFreeCourseCountsNothing)
{
    // With P below 0 a larger divisor alone would raise E; without a course there is nothing to count.
    Pool p;
    p.S = 8;
    p.P = -8;
    suchebest(p.S, p.P, p.sel, p.M, p.stop, p.musik);
    EXPECT_TRUE(p.stop);
    EXPECT_EQ(p.S, 8);
    EXPECT_EQ(p.P, -8);
}

TEST(Suchebest, SkipsMusicPracticeRowsOnceThreeAreTaken)
{
    Pool p;
    p.P = 300;
    p.musik = 3;
    p.zeile(0, {15, 15}, BereichMusPr).zeile(2, {12});
    suchebest(p.S, p.P, p.sel, p.M, p.stop, p.musik);
    EXPECT_TRUE(p.sel(2, 1));
    EXPECT_FALSE(p.sel(0, 1));
    EXPECT_EQ(p.musik, 3);

    Pool q;
    q.P = 300;
    q.musik = 2;
    q.zeile(0, {15}, BereichMusPr);
    suchebest(q.S, q.P, q.sel, q.M, q.stop, q.musik);
    EXPECT_TRUE(q.sel(0, 1));
    EXPECT_EQ(q.musik, 3);
}

TEST(Suchebestalle, TakesCoursesWhileTheResultStaysEqual)
{
    Pool p; // S 40, P 400: twelve courses of exactly the average
    p.zeile(0, {10, 10, 10, 10}).zeile(1, {10, 10, 10, 10}).zeile(2, {10, 10, 10, 10}).zeile(3, {4, 4});
    suchebestalle(p.S, p.P, p.sel, p.M, p.musik);
    EXPECT_EQ(p.S, 52);
    EXPECT_EQ(p.P, 520);
    EXPECT_FALSE(p.sel(3, 1)); // 4 points never

    Pool q; // the same pool, limited to 48
    q.zeile(0, {10, 10, 10, 10}).zeile(1, {10, 10, 10, 10}).zeile(2, {10, 10, 10, 10});
    suchebestalle(q.S, q.P, q.sel, q.M, q.musik, 48);
    EXPECT_EQ(q.S, 48);
    EXPECT_EQ(q.gewaehlt(), 8);

    Pool r; // a course that would raise E ends it
    r.zeile(0, {11, 10});
    suchebestalle(r.S, r.P, r.sel, r.M, r.musik);
    EXPECT_EQ(r.S, 40);
}

TEST(Suchebest2, CountsTheFirstGroupThatRaisesTheResult)
{
    const struct {
        Integer S, P;
        std::vector<Integer> pool;
        Integer neuS, neuP;
    } faelle[] = {
        {40, 300, {8, 8}, 42, 316},           // pair: 300.95 -> 301
        {40, 310, {8, 8, 8}, 43, 334},        // three: 310.70 -> 311
        {40, 313, {8, 8, 8, 8}, 44, 345},     // four: 313.64 -> 314
        {40, 400, {10, 10, 10, 10}, 40, 400}, // never more than 400
        {46, 300, {8, 8}, 48, 316},           // a pair still fits at S 46: 260.87 -> 263.33
        {47, 100, {15, 15, 15, 15}, 47, 100}, // no room for a pair
        {40, 300, {8, 4}, 40, 300},           // second pick below 5
        {45, 346, {8, 8, 8, 8}, 45, 346},     // four would give 309 > 308, but is not tried at S 45
    };
    for (const auto& f : faelle) {
        Pool p;
        p.S = f.S;
        p.P = f.P;
        p.zeile(9, f.pool);
        suchebest2(p.S, p.P, p.sel, p.M, p.stop, p.musik);
        EXPECT_EQ(p.S, f.neuS) << f.P;
        EXPECT_EQ(p.P, f.neuP) << f.P;
        EXPECT_EQ(p.stop, f.neuS == f.S) << f.P;
        EXPECT_EQ(p.gewaehlt(), f.neuS - f.S);
    }
}

TEST(Suchebest2, MusicPracticePicksCountTowardsTheLimit)
{
    // Counter 2 and the best course is music practice: the other picks leave music rows out.
    Pool p;
    p.P = 300;
    p.musik = 2;
    p.zeile(0, {8}, BereichMusPr).zeile(1, {8, 8}, BereichMusPr).zeile(5, {8});
    suchebest2(p.S, p.P, p.sel, p.M, p.stop, p.musik);
    EXPECT_EQ(p.S, 42);
    EXPECT_TRUE(p.sel(0, 1));
    EXPECT_TRUE(p.sel(5, 1));
    EXPECT_FALSE(p.sel(1, 1));
    EXPECT_EQ(p.musik, 3);

    Pool q; // no group counted: the counter keeps its value
    q.musik = 2;
    q.zeile(0, {10}, BereichMusPr).zeile(5, {10, 10, 10});
    suchebest2(q.S, q.P, q.sel, q.M, q.stop, q.musik);
    EXPECT_TRUE(q.stop);
    EXPECT_EQ(q.musik, 2);
}

class HoleNotenBereichTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        globalsModule = GlobalsModule{};
        p = Pool{};
        // Deu Eng | Kun Mus | PGW Ges | Mat Bio Phy
        globalsModule.fachanzahl = 9;
        globalsModule.FSP = 2;
        globalsModule.NFS = 2;
        globalsModule.KUM = 4;
        globalsModule.GSW = 6;
        globalsModule.NTW = 9;
        p.zeile(2, {-1, -1, -1, -1}, BereichKU).zeile(3, {-1, -1, -1, -1}, BereichKU);
        p.zeile(4, {-1, -1, -1, -1}, BereichGW).zeile(5, {-1, -1, -1, -1}, BereichGW);
        p.zeile(6, {15, 15, 15, 15}, BereichNW).zeile(7, {-1}, BereichNW).zeile(8, {-1}, BereichNW);
        p.P = 0;
    }
    void TearDown() override { globalsModule = GlobalsModule{}; }
    Pool p;
};

TEST_F(HoleNotenBereichTest, BestSubjectByAdjustedSumThenDeficitsOrLowestGrade)
{
    const struct {
        std::vector<Integer> erstes, zweites;
        Integer gewaehlteZeile;
    } faelle[] = {
        {{10, 10, 10, 10}, {4, 12, 12, 12}, 2}, // equal sums: fewer deficits
        {{4, 12, 12, 12}, {10, 10, 10, 10}, 3},
        {{1, 15, 15, 7}, {4, 4, 15, 15}, 3}, // equal sums: higher lowest grade wins despite more deficits
        {{9, 9, 9, 9}, {9, 9, 9, 9}, 2},     // identical: the earlier one
        {{15, 15, 0, 15}, {2, 2, 2, 2}, 3},  // a 0-point semester never qualifies
    };
    for (const auto& f : faelle) {
        SetUp();
        p.zeile(2, f.erstes, BereichKU).zeile(3, f.zweites, BereichKU);
        QString meldung = QStringLiteral("unverändert");
        HoleNotenBereich(BereichKU, p.M, p.sel, p.P, p.Z, meldung);
        EXPECT_EQ(meldung, QStringLiteral("unverändert"));
        for (Integer k = 1; k <= 4; ++k) {
            EXPECT_TRUE(p.sel(f.gewaehlteZeile, k));
            EXPECT_EQ(p.M(f.gewaehlteZeile, k), KeinWert);
        }
        EXPECT_EQ(p.gewaehlt(), 4);
    }
}

TEST_F(HoleNotenBereichTest, ChosenSubjectAddsSumAndDeficits)
{
    p.zeile(5, {4, 5, 3, 12}, BereichGW);
    p.Z = 7;
    QString meldung;
    HoleNotenBereich(BereichGW, p.M, p.sel, p.P, p.Z, meldung);
    EXPECT_EQ(p.P, 24);
    EXPECT_EQ(p.Z, 9);
    EXPECT_TRUE(meldung.isEmpty());
}

TEST_F(HoleNotenBereichTest, NoQualifyingSubjectSetsTheAreaSentence)
{
    const struct {
        Integer bereich;
        const char* satz;
    } faelle[] = {
        {BereichKU, "Die notwendigen Noten in Kunst, Musik oder Darst. Spiel fehlen."},
        {BereichGW, "Die notwendigen Noten in PGW, Geografie oder Geschichte fehlen."},
    };
    for (const auto& f : faelle) {
        SetUp();
        p.zeile(4, {10, 10, -1, 10}, BereichGW); // an empty third semester
        p.Z = 3;
        QString meldung;
        HoleNotenBereich(f.bereich, p.M, p.sel, p.P, p.Z, meldung);
        EXPECT_EQ(meldung, QString::fromUtf8(f.satz));
        EXPECT_EQ(p.Z, 100);
        EXPECT_EQ(p.P, 0);
        EXPECT_EQ(p.gewaehlt(), 0);
    }
}

TEST_F(HoleNotenBereichTest, MathematicsIsNoScienceCandidate)
{
    // Mat (row 6) has the best grades and a science area code; it is never taken for area 3.
    p.zeile(7, {6, 6, 6, 6}, BereichNW);
    p.zeile(8, {9, 9, 9, 9}, BereichGW); // area code changed by an obligatory rule
    QString meldung;
    HoleNotenBereich(BereichNW, p.M, p.sel, p.P, p.Z, meldung);
    EXPECT_TRUE(p.sel(7, 1));
    EXPECT_FALSE(p.sel(6, 1));
    EXPECT_EQ(p.P, 24);
}

} // namespace
