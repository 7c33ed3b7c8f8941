#include "abitur/block1.h"
#include "support/aufzeichnung_abitur.h"

#include "abitur/durchschnitt.h"

#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

class ManuelleSumme : public ::testing::Test {
protected:
    void SetUp() override { globalsModule = GlobalsModule{}; }
    void TearDown() override { globalsModule = GlobalsModule{}; }

    // The sum's result as the record holds it once the window took it.
    static Blockstand alsBlock1(const AbiturAusgabe& aus)
    {
        return {aus.punkte, aus.nichtBestanden.value_or(false) ? Ausgang::NichtBestanden : Ausgang::Bestanden};
    }

    // Marks n fields in row order, the first `rose` of them rose, all holding `punkte`.
    static AbiturEingabe markiert(Integer n, Integer rose, const QString& punkte = QStringLiteral("10"))
    {
        AbiturEingabe ein;
        for (Integer i = 0; i < n; ++i) {
            const Integer r = i / 4;
            const Integer k = i % 4 + 1;
            ein.N(r, k) = punkte;
            ein.Auswahl(r, k) = i < rose ? Markierung::Rose : Markierung::Grau;
        }
        return ein;
    }
};

TEST_F(ManuelleSumme, TooFewCoursesForTheSchoolForm)
{
    const struct {
        const char* schulform;
        Integer markiert;
        bool bll;
        const char* meldung;
    } faelle[] = {
        {"Gy", 31, false, "Es fehlt noch 1 Pflichtkurs (32 sind erforderlich)."},
        {"", 30, false, "Es fehlen noch 2 Pflichtkurse (32 sind erforderlich)."},
        {"Gy", 31, true, "Es fehlt noch 1 Pflichtkurs (32 sind erforderlich)."}, // the achievement comes later
        {"HaK", 27, false, "Es fehlt noch 1 Pflichtkurs (28 sind erforderlich)."},
        {"AGy", 0, false, "Es fehlen noch 20 Pflichtkurse (20 sind erforderlich)."},
    };
    for (const auto& f : faelle) {
        globalsModule.Schulform = QString::fromUtf8(f.schulform);
        AbiturEingabe ein = markiert(f.markiert, 0);
        ein.BLLBl1 = f.bll;
        ein.BLLPunkte = QStringLiteral("12");
        // Beside Block 2 points that passed, and beside those of a failed Block 2.
        for (const bool bestanden : {true, false}) {
            const AbiturAusgabe aus = aufzeichnung::ergebnis(BevelButton1_Action(ein));
            const Gesamtergebnis gesamt = gesamtergebnis(
                alsBlock1(aus), Blockstand{300, bestanden ? Ausgang::Bestanden : Ausgang::NichtBestanden});
            ASSERT_EQ(aus.Meldungen.size(), 1u);
            EXPECT_EQ(aus.Meldungen[0], QString::fromUtf8(f.meldung));
            EXPECT_EQ(aus.Block1Text, QStringLiteral("Block 1 (%1 Kurse)").arg(f.markiert));
            EXPECT_EQ(aus.punkte, std::nullopt);
            EXPECT_EQ(aus.formel.has_value(), false);
            EXPECT_EQ(gesamt.gesamt, QString());
            EXPECT_EQ(gesamt.durchschnitt, bestanden ? QString() : QStringLiteral("---"));
            EXPECT_EQ(aus.nichtBestanden, false);
            EXPECT_FALSE(aus.inclBL.has_value());
            EXPECT_FALSE(aus.lampe.has_value());
        }
    }
}

TEST_F(ManuelleSumme, SumsRoseTwiceAndGreyOnce)
{
    const struct {
        const char* schulform;
        Integer markiert, rose;
        bool bll;
        Blockstand block2;
        Integer E;
        const char* kurse;
        QString punkte, erg;
        std::optional<QString> inclBL;
    } faelle[] = {
        {"Gy", 32, 8, false, {}, 400, "32", QString(), QString(), std::nullopt},
        {"Gy", 32, 8, true, {}, 402, "33", QString(), QString(), QStringLiteral("incl.BL: 12")},
        {"Gy",
         32,
         8,
         false,
         {250, Ausgang::Bestanden},
         400,
         "32",
         QStringLiteral("650"),
         QStringLiteral("2,0"),
         std::nullopt},
        // Points of a failed Block 2 make no total; those of a grade file neither.
        {"Gy", 32, 8, false, {250, Ausgang::NichtBestanden}, 400, "32", QString(), QStringLiteral("---"), std::nullopt},
        {"Gy", 32, 8, false, {250, Ausgang::Unbekannt}, 400, "32", QString(), QString(), std::nullopt},
        {"AGy",
         20,
         0,
         false,
         {0, Ausgang::Bestanden},
         400,
         "20",
         QStringLiteral("400"),
         QStringLiteral("3,4"),
         std::nullopt},
        {"HaK", 28, 28, false, {}, 400, "28", QString(), QString(), std::nullopt},
    };
    for (const auto& f : faelle) {
        globalsModule.Schulform = QString::fromUtf8(f.schulform);
        AbiturEingabe ein = markiert(f.markiert, f.rose);
        ein.BLLBl1 = f.bll;
        ein.BLLPunkte = QStringLiteral("12");
        const AbiturAusgabe aus = aufzeichnung::ergebnis(BevelButton1_Action(ein));
        EXPECT_TRUE(aus.Meldungen.empty());
        EXPECT_EQ(aus.punkte, f.E) << f.schulform << f.markiert;
        EXPECT_EQ(aus.Block1Text, QStringLiteral("Block 1 (%1 Kurse)").arg(QString::fromUtf8(f.kurse)));
        // Its points are no failed Block 1, with or without Block 2 points: beside a Block 2 that
        // passed they make the total, whichever was pressed first.
        const Gesamtergebnis gesamt = gesamtergebnis(alsBlock1(aus), f.block2);
        EXPECT_EQ(gesamt.gesamt, f.punkte);
        EXPECT_EQ(gesamt.durchschnitt, f.erg);
        EXPECT_EQ(aus.nichtBestanden, std::optional<bool>(false));
        EXPECT_EQ(aus.inclBL, f.inclBL);
        EXPECT_FALSE(aus.inclBLSichtbar.has_value());
        EXPECT_FALSE(aus.lampe.has_value()); // the lamp keeps its state
    }
}

// A marked field without a grade is no course: it counts neither towards the minimum nor in the
// points or the divisor.
TEST_F(ManuelleSumme, EmptyMarkedFieldCountsNowhereAndRowsBeyondTheListCount)
{
    globalsModule.fachanzahl = 3; // hidden rows are summed too
    AbiturEingabe ein = markiert(32, 0);
    ein.N(0, 1).clear();
    ein.Auswahl(29, 4) = Markierung::Weiss;
    AbiturAusgabe aus = aufzeichnung::ergebnis(BevelButton1_Action(ein));
    EXPECT_EQ(aus.punkte, std::nullopt);
    EXPECT_EQ(aus.Block1Text, QStringLiteral("Block 1 (31 Kurse)"));
    EXPECT_EQ(aus.Meldungen,
              std::vector<QString>{QStringLiteral("Es fehlt noch 1 Pflichtkurs (32 sind erforderlich).")});
    ein.Auswahl(29, 4) = Markierung::Grau;
    ein.N(29, 4) = QStringLiteral("15");
    aus = aufzeichnung::ergebnis(BevelButton1_Action(ein));
    EXPECT_EQ(aus.punkte, 406); // 325 / 32
    EXPECT_EQ(aus.Block1Text, QStringLiteral("Block 1 (32 Kurse)"));
    // Blanks are no grade either; the rose mark on an empty field counts no more than the grey.
    ein.N(0, 1) = QStringLiteral(" ");
    ein.Auswahl(0, 1) = Markierung::Rose;
    EXPECT_EQ(aufzeichnung::ergebnis(BevelButton1_Action(ein)).punkte, 406);
}

} // namespace
