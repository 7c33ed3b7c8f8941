#include "abitur/durchschnitt.h"

#include <gtest/gtest.h>

namespace {

TEST(BerechneAHR, AverageGradeTextIsCutToOneDecimalAtItsEdges)
{
    const struct {
        Integer punkte;
        const char* text;
    } faelle[] = {
        {-5, "---"},  {0, "---"},   {299, "---"}, {300, "4,0"}, {301, "3,9"}, {317, "3,9"}, {318, "3,9"}, {319, "3,8"},
        {450, "3,1"}, {555, "2,5"}, {700, "1,7"}, {804, "1,2"}, {805, "1,1"}, {822, "1,1"}, {823, "1,0"}, {900, "1,0"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(BerechneAHR(f.punkte), QString::fromUtf8(f.text)) << f.punkte;
}

TEST(RundeE, HalvesRoundAwayFromZero)
{
    EXPECT_EQ(RundeE(443, 44), 403); // 402.73
    EXPECT_EQ(RundeE(1, 16), 3);     // 2.5
    EXPECT_EQ(RundeE(483, 48), 403); // 402.5
    EXPECT_EQ(RundeE(237, 47), 202); // 201.70
    EXPECT_EQ(RundeE(243, 48), 203); // 202.5
    EXPECT_EQ(RundeE(-1, 16), -3);   // -2.5
}

TEST(Auswahlloesch, WhitensEveryFieldAndTurnsTheLampRed)
{
    AbiturAusgabe aus;
    MarkenRaster bunt;
    bunt.fill(Markierung::Rose);
    bunt(3, 2) = Markierung::Grau;
    aus.Auswahl = bunt;
    aus.lampe = LampeGruen;
    Auswahlloesch(aus);
    ASSERT_TRUE(aus.Auswahl.has_value());
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k)
            EXPECT_EQ((*aus.Auswahl)(r, k), Markierung::Weiss) << r << "," << k;
    EXPECT_EQ(aus.lampe, LampeRot);
}

} // namespace
