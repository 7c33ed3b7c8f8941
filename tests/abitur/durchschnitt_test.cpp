/*
 * Pins the pure calculations behind the total result: points turned into an average grade text,
 * the scaling with rounding, the reset of the course selection, and the list of reasons why no
 * total can be given. Each test feeds literal inputs and compares whole results, so no global
 * state has to be set up first. The German texts are compared character by character, so rewording
 * a message means changing it here too.
 */
#include "abitur/befund.h"
#include "abitur/durchschnitt.h"

#include <gtest/gtest.h>

namespace {

TEST(BerechneAHR, AverageGradeTextIsCutToOneDecimalAtItsEdges)
{
    // The expected texts fit (1020 - points) / 18 as tenths of a grade, cut and not rounded: 318
    // gives exactly 39, "3,9", while 319 gives 38.94 and already "3,8". Below 300 there is no
    // grade, and from 823 on the text stays at "1,0", although 900 would give 6.67 tenths.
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
    // The expected values are first argument * 40 / second argument: 443 * 40 / 44 = 402.73,
    // rounded to 403.
    EXPECT_EQ(RundeE(443, 44), 403); // 402.73
    EXPECT_EQ(RundeE(1, 16), 3);     // 2.5
    EXPECT_EQ(RundeE(483, 48), 403); // 402.5
    EXPECT_EQ(RundeE(237, 47), 202); // 201.70
    EXPECT_EQ(RundeE(243, 48), 203); // 202.5
    // A negative half moves away from zero as well; rounding by adding 0.5 and flooring would give
    // -2 here.
    EXPECT_EQ(RundeE(-1, 16), -3);   // -2.5
}

TEST(Auswahlloesch, WhitensEveryFieldAndTurnsTheLampRed)
{
    AbiturAusgabe aus;
    // Every field starts out coloured, so one that the reset skips shows up as not white. Rows
    // count from 0, columns from 1.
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

// Whatever stands in the way of a total is named, each once, Block 1's first; the trial of the
// calculations runs only for a failed block's reasons, and nothing is named beside a total.
TEST(GesamtHindernisse, EveryObstacleIsNamedAtOnce)
{
    const QString b1Offen = QStringLiteral("Block 1 ist noch nicht berechnet (Knopf „Block 1 : Kurse“).");
    const QString b1Datei =
        QStringLiteral("Block 1 ist seit dem Laden der Notendatei nicht berechnet (Knopf „Block 1 : Kurse“).");
    const QString summe =
        QStringLiteral("Die Summe der eigenen Kursauswahl (Σ) ist nicht auf die Auflagen von Block 1 geprüft.");
    const QString unter100 = QStringLiteral("Block 1 hat weniger als 100 Punkte.");
    const QString b2Offen = QStringLiteral("Block 2 ist noch nicht berechnet (Knopf „Block 2 : Prüfungen“).");
    const QString b2Datei =
        QStringLiteral("Block 2 ist seit dem Laden der Notendatei nicht berechnet (Knopf „Block 2 : Prüfungen“).");
    // The third value, true, separates points loaded from a grade file from an own course sum;
    // both are Unbekannt but lead to different messages.
    const Blockstand keiner, bestanden{500, Ausgang::Bestanden}, datei{500, Ausgang::Unbekannt, true},
        gescheitert{90, Ausgang::NichtBestanden};
    const struct {
        const char* was;
        Blockstand block1, block2;
        QStringList hindernisse;
    } faelle[] = {
        {"nothing calculated", keiner, keiner, {b1Offen, b2Offen}},
        {"both from the file", datei, datei, {b1Datei, b2Datei}},
        {"own sum below 100 beside a passed Block 2", {80, Ausgang::Unbekannt}, bestanden, {summe, unter100}},
        {"passed Block 1 of 99, Block 2 missing", {99, Ausgang::Bestanden}, keiner, {unter100, b2Offen}},
        {"both failed",
         gescheitert,
         gescheitert,
         {QStringLiteral("Block 1 ist nicht bestanden: Eins. Zwei."), QStringLiteral("Block 2 ist nicht bestanden.")}},
        {"own sum beside a failed Block 2",
         {450, Ausgang::Unbekannt},
         gescheitert,
         {summe, QStringLiteral("Block 2 ist nicht bestanden.")}},
        {"failed Block 1 beside Block 2 from the file",
         gescheitert,
         datei,
         {QStringLiteral("Block 1 ist nicht bestanden: Eins. Zwei."), b2Datei}},
        {"a total", bestanden, bestanden, {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        // Counts the runs of the callback: exactly one if either block failed, even if both did,
        // otherwise none.
        int probeLaeufe = 0;
        const QStringList hindernisse = gesamtHindernisse(f.block1, f.block2, [&probeLaeufe] {
            ++probeLaeufe;
            AbiturBefund b;
            // Only Block 1 gets reasons, so a failed Block 2 is expected as the bare sentence
            // without a colon.
            b.block1 = QStringList{QStringLiteral("Eins."), QStringLiteral("Zwei.")};
            return b;
        });
        EXPECT_EQ(hindernisse, f.hindernisse);
        const bool gescheitertDa =
            f.block1.ausgang == Ausgang::NichtBestanden || f.block2.ausgang == Ausgang::NichtBestanden;
        EXPECT_EQ(probeLaeufe, gescheitertDa ? 1 : 0);
        EXPECT_EQ(keinGesamtergebnis(hindernisse, QStringLiteral(" ")),
                  hindernisse.isEmpty() ? QString() : QStringLiteral("Kein Gesamtergebnis: ") + hindernisse.join(' '));
    }
}

} // namespace
