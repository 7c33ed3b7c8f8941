#include "abitur/block2.h"
#include "support/aufzeichnung_abitur.h"

#include "abitur/durchschnitt.h"

#include "model/globals.h"
#include "platform/ui_service.h"
#include "support/subject_list.h"

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

// -1 in every examination input stands for an empty field.
struct Pruefungen {
    std::array<const char*, 4> PF{"Deu", "Mat", "Eng", "Bio"};
    std::array<Integer, 3> s{-1, -1, -1};     // written points of examinations 1..3
    std::array<Integer, 4> m{-1, -1, -1, -1}; // oral points of examinations 1..4
    std::array<Integer, 4> p1{-1, -1, -1, -1};
    std::array<Integer, 4> p2{-1, -1, -1, -1};
    std::array<bool, 4> sport1{}; // prkt1 shown
    std::array<bool, 4> sport2{}; // prkt2 shown
    bool BLLBl2 = false;
    Integer BL = -1;
    bool eASport = false;
    std::vector<const char*> erhoeht{"Deu"}; // subjects on the raised level
};

// A small year group: Deu, Eng, Fra, Kun, Ges, PGW, Mat, Bio, Phy, Spo.
void jahrgang()
{
    globalsModule = GlobalsModule{};
    liste({"Deu", "Eng", "Fra", "Kun", "Ges", "PGW", "Mat", "Bio", "Phy", "Spo"}, 3, 3, 4, 6, 9);
}

AbiturEingabe setze(const Pruefungen& p)
{
    jahrgang();
    GlobalsModule& g = globalsModule;
    for (Integer j = 1; j <= 4; ++j) {
        g.PF[j] = QString::fromUtf8(p.PF[j - 1]);
        g.PFs[j] = j <= 3 ? p.s[j - 1] : -1;
        g.PFm[j] = p.m[j - 1];
        g.PFprkt1[j] = p.p1[j - 1];
        g.PFprkt2[j] = p.p2[j - 1];
    }
    g.BL = p.BL;
    for (const char* code : p.erhoeht) {
        for (Integer k = 1; k <= g.fachanzahl; ++k) {
            if (g.Faechernam[k] == QString::fromUtf8(code))
                g.daten(k, 11) = 1;
        }
    }
    AbiturEingabe ein;
    ein.BLLBl2 = p.BLLBl2;
    for (Integer i = 0; i < 4; ++i) {
        ein.prkt1Sichtbar[i] = p.sport1[static_cast<std::size_t>(i)];
        ein.prkt2Sichtbar[i] = p.sport2[static_cast<std::size_t>(i)];
    }
    return ein;
}

struct Block2Fall {
    const char* name;
    Pruefungen p;
    std::array<Integer, 4> r;
    Integer summe;
    bool bestanden;
    std::vector<const char*> meldungen{};
};

class Block2Tabelle : public ::testing::TestWithParam<Block2Fall> {};

TEST_P(Block2Tabelle, WeightedResultsSumAndPassRules)
{
    const Block2Fall& f = GetParam();
    RecordingUi rec;
    ScopedUi scope(rec);
    const AbiturEingabe ein = setze(f.p);
    const GlobalsModule vorher = globalsModule;
    const Block2Ergebnis aus = aufzeichnung::ergebnis(BerechnePruefSch(ein, f.p.eASport));

    for (Integer j = 1; j <= 4; ++j)
        EXPECT_EQ(aus.r[j], f.r[j - 1]) << "Prüfung " << j;
    EXPECT_EQ(aus.summe, f.summe);
    // The result is handed back: the calculation records nothing itself.
    EXPECT_EQ(globalsModule.AHRT2, vorher.AHRT2);
    EXPECT_EQ(aus.bestanden, f.bestanden);
    // Without a Block 1 result: no total, and "---" for a Block 2 that failed.
    const Blockstand block2{aus.summe, f.bestanden ? Ausgang::Bestanden : Ausgang::NichtBestanden};
    EXPECT_EQ(gesamtergebnis({}, block2), (Gesamtergebnis{QString(), f.bestanden ? QString() : QStringLiteral("---")}));

    std::vector<QString> erwartet;
    for (const char* m : f.meldungen)
        erwartet.push_back(QString::fromUtf8(m));
    EXPECT_EQ(aus.Meldungen, erwartet);
    EXPECT_TRUE(rec.calls.empty()); // the calculation itself shows nothing
}

Pruefungen mit(std::initializer_list<Integer> s, std::initializer_list<Integer> m)
{
    Pruefungen p;
    std::copy(s.begin(), s.end(), p.s.begin());
    std::copy(m.begin(), m.end(), p.m.begin());
    return p;
}

Pruefungen bll(Pruefungen p, Integer BL)
{
    p.BLLBl2 = true;
    p.BL = BL;
    return p;
}

Pruefungen erhoeht(Pruefungen p, std::vector<const char*> codes)
{
    p.erhoeht = std::move(codes);
    return p;
}

Pruefungen pf(Pruefungen p, std::array<const char*, 4> codes)
{
    p.PF = codes;
    return p;
}

// Sport as examination j (1..4) with the practical parts a and b; prkt1/prkt2 shown as given.
Pruefungen sport(Pruefungen p, Integer j, Integer a, Integer b, bool zeige1 = true, bool zeige2 = true, bool eA = false)
{
    const auto i = static_cast<std::size_t>(j - 1);
    p.PF[i] = "Spo";
    p.p1[i] = a;
    p.p2[i] = b;
    p.sport1[i] = zeige1;
    p.sport2[i] = zeige2;
    p.eASport = eA;
    if (eA)
        p.erhoeht.push_back("Spo");
    return p;
}

const char* const kFehlen = "Es fehlen praktische Noten in Sport.";
const char* const kFehlt = "Es fehlt eine praktische Note in Sport.";
const char* const kFuerBeide = "Es fehlt eine praktische Note in Sport. Die andere zählt für beide.";

INSTANTIATE_TEST_SUITE_P(
    Faelle, Block2Tabelle,
    ::testing::Values(
        // Weight 5: 10 with oral 11 -> Round(155/3) = 52; a waiver "-" or "--" counts as no oral.
        Block2Fall{"Gewicht5", mit({10, 9, 8}, {11, -1, -5, 10}), {52, 45, 40, 50}, 187, true},
        Block2Fall{"NichtMoeglichWieLeer", mit({10, 9, 8}, {-10, -1, -1, 10}), {50, 45, 40, 50}, 185, true},
        // An oral result of 0 is an oral examination with 0 points: Round(2 * 9 * 5 / 3) = 30.
        Block2Fall{"MuendlichNull", mit({10, 9, 8}, {-1, 0, -1, 10}), {50, 30, 40, 50}, 170, true},
        // Weight 4 with the special learning achievement in Block 2: Round(31 * 4 / 3) = 41, +4 x 12.
        Block2Fall{"Gewicht4MitBLL", bll(mit({10, 9, 8}, {11, -1, -1, 10}), 12), {41, 36, 32, 40}, 197, true},
        Block2Fall{"Gewicht4BLLLeer", bll(mit({10, 9, 8}, {11, -1, -1, 10}), -1), {41, 36, 32, 40}, 149, true},
        // Deficit limit 20 at weight 4: 5 points weigh 20 and are no deficit.
        Block2Fall{"Gewicht4Grenze", bll(mit({5, 4, 4}, {-1, -1, -1, 15}), 0), {20, 16, 16, 60}, 112, true},
        // Sum at the edge.
        Block2Fall{"Summe100", mit({5, 5, 5}, {-1, -1, -1, 5}), {25, 25, 25, 25}, 100, true},
        // A Block 2 that fails says why, a rule a line, as the result sheet prints it.
        Block2Fall{"Summe95",
                   mit({5, 5, 5}, {-1, -1, -1, 4}),
                   {25, 25, 25, 20},
                   95,
                   false,
                   {"Block 2 hat weniger als 100 Punkte."}},
        Block2Fall{"Summe99",
                   mit({6, 6, 5}, {5, 5, 4, 4}),
                   {28, 28, 23, 20},
                   99,
                   false,
                   {"Block 2 hat weniger als 100 Punkte."}},
        Block2Fall{"Summe100MitZusatz", mit({6, 5, 5}, {5, 5, 6, 4}), {28, 25, 27, 20}, 100, true},
        // Deficits: three fail even above 99, two do not; an examination not taken is no deficit.
        Block2Fall{"DreiDefizite",
                   mit({15, 4, 4}, {-1, -1, -1, 4}),
                   {75, 20, 20, 20},
                   135,
                   false,
                   {"Mindestens drei Prüfungen haben weniger als 25 Punkte."}},
        Block2Fall{"ZweiDefizite", mit({15, 5, 4}, {-1, -1, -1, 4}), {75, 25, 20, 20}, 140, true},
        // An examination without its subject or a mark counts nothing, and Block 2 does not pass
        // without it; what is missing is said, in one message.
        Block2Fall{"NichtGeschrieben",
                   mit({15, -1, 10}, {-1, -1, -1, 10}),
                   {75, 0, 50, 50},
                   175,
                   false,
                   {"Es fehlt die schriftliche Note in Mat."}},
        Block2Fall{"MuendlichFehlt",
                   mit({15, 10, 10}, {-1, -1, -1, -1}),
                   {75, 50, 50, 0},
                   175,
                   false,
                   {"Es fehlt die mündliche Note in Bio."}},
        Block2Fall{"OhneFach",
                   pf(mit({10, 10, 10}, {-1, -1, -1, 10}), {"Deu", "", "Eng", "Bio"}),
                   {50, 0, 50, 50},
                   150,
                   false,
                   {"Es fehlt ein Prüfungsfach: Beim 2.PF ist kein Fach gewählt."}},
        Block2Fall{"ZweiLuecken",
                   pf(mit({-1, 10, 10}, {-1, -1, -1, -1}), {"Deu", "Mat", "", "Bio"}),
                   {0, 50, 0, 0},
                   50,
                   false,
                   {"Es fehlt die schriftliche Note in Deu.\nEs fehlt ein Prüfungsfach: Beim 3.PF ist kein Fach "
                    "gewählt.\nEs fehlt die mündliche Note in Bio."}},
        // The raised-level condition: only a passed written examination in a raised subject.
        Block2Fall{"KeinErhoehtesFach",
                   erhoeht(mit({10, 10, 10}, {-1, -1, -1, 10}), {}),
                   {50, 50, 50, 50},
                   200,
                   false,
                   {"Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 25 Punkte."}},
        Block2Fall{"ErhoehtNurPruefung4",
                   erhoeht(mit({10, 10, 10}, {-1, -1, -1, 10}), {"Bio"}),
                   {50, 50, 50, 50},
                   200,
                   false,
                   {"Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 25 Punkte."}},
        Block2Fall{"ErhoehtUnter5",
                   mit({4, 10, 10}, {-1, -1, -1, 10}),
                   {20, 50, 50, 50},
                   170,
                   false,
                   {"Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 25 Punkte."}},
        Block2Fall{
            "ErhoehtDrittePruefung", erhoeht(mit({4, 10, 10}, {-1, -1, -1, 10}), {"Eng"}), {20, 50, 50, 50}, 170, true},
        Block2Fall{"FachNichtInDerListe",
                   pf(erhoeht(mit({10, 10, 10}, {-1, -1, -1, 10}), {"Deu"}), {"Lat", "Mat", "Eng", "Bio"}),
                   {50, 50, 50, 50},
                   200,
                   false,
                   {"Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 25 Punkte."}},
        // Sport as a written examination: p = Round(9.5) = 10, x = Round(9) = 9.
        Block2Fall{"SportSchriftlich", sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 3, 9, 10), {50, 45, 45, 50}, 190, true},
        // p = Round(3.5) = 4, x = 6, capped at 6 (p1 + p2 = 7 < 8).
        Block2Fall{
            "SportSchriftlichKappe6", sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 3, 3, 4), {50, 45, 30, 50}, 175, true},
        // Theory 10 with no practical points: x = Round(5) = 5, capped at 3.
        Block2Fall{
            "SportSchriftlichKappe3", sport(mit({10, 9, 10}, {-1, -1, -1, 10}), 3, 0, 0), {50, 45, 15, 50}, 160, true},
        // Theory with oral: t = Round(27 / 3) = 9, p = 10, x = Round(9.5) = 10.
        Block2Fall{"SportSchriftlichMitZusatz",
                   sport(mit({10, 9, 8}, {-1, -1, 11, 10}), 3, 10, 10),
                   {50, 45, 50, 50},
                   195,
                   true},
        Block2Fall{"SportSchriftlichOhnePraxis",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 3, 9, -1),
                   {50, 45, 0, 50},
                   145,
                   false,
                   {kFehlt}},
        // Only the second practical field shown, as after loading a grade file: still sport.
        // Weight 4: a waived oral examination leaves the theory at 8, p = 10, x = 9, r = 36.
        Block2Fall{"SportSchriftlichGewicht4",
                   bll(sport(mit({10, 9, 8}, {-1, -1, -5, 10}), 3, 9, 10), 0),
                   {40, 36, 36, 40},
                   152,
                   true},
        Block2Fall{"SportNurZweitesFeld",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 3, 9, 10, false, true),
                   {50, 45, 45, 50},
                   190,
                   true},
        Block2Fall{"SportAlsErhoehtesFach",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 1, 9, 10, true, true, true),
                   {50, 45, 40, 50},
                   185,
                   true},
        // Sport as examination 4 on the standard level: Round((350 + 455) / 100) = Round(8.05) = 8.
        Block2Fall{"Sport4Grundniveau", sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 4, 7, 7), {50, 45, 40, 40}, 175, true},
        // Round((175 + 975) / 100) = Round(11.5) = 12: halves away from zero.
        Block2Fall{
            "Sport4GrundniveauHalb", sport(mit({10, 9, 8}, {-1, -1, -1, 5}), 4, 15, 15), {50, 45, 40, 60}, 195, true},
        // Raised level: p = Round(10.5) = 11, x = Round((11 + 8) / 2) = Round(9.5) = 10.
        Block2Fall{"Sport4Erhoeht",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 8}), 4, 10, 11, true, true, true),
                   {50, 45, 40, 50},
                   185,
                   true},
        // Oral 3 < 4: x = Round(6.5) = 7 capped at 6; oral 0: capped at 3.
        Block2Fall{"Sport4ErhoehtKappe6",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 3}), 4, 10, 10, true, true, true),
                   {50, 45, 40, 30},
                   165,
                   true},
        Block2Fall{"Sport4ErhoehtKappe3",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 0}), 4, 10, 10, true, true, true),
                   {50, 45, 40, 15},
                   150,
                   true},
        // One practical part missing: the other stands for it, on either level, and that is said.
        // Standard: p = 7, Round((350 + 455) / 100) = 8; raised: p = 11, Round(19 / 2) = 10.
        Block2Fall{"Sport4GrundTeilFehlt",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 4, 7, -1),
                   {50, 45, 40, 40},
                   175,
                   true,
                   {kFuerBeide}},
        Block2Fall{"Sport4ErhoehtTeilFehlt",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 8}), 4, -1, 11, true, true, true),
                   {50, 45, 40, 50},
                   185,
                   true,
                   {kFuerBeide}},
        // The caps read the parts as they count: 3 for both is a weak side (6 < 8), 0 for both
        // none at all.
        Block2Fall{"Sport4ErhoehtTeilFehltKappe6",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 12}), 4, 3, -1, true, true, true),
                   {50, 45, 40, 30},
                   165,
                   true,
                   {kFuerBeide}},
        Block2Fall{"Sport4ErhoehtTeilFehltKappe3",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 12}), 4, -1, 0, true, true, true),
                   {50, 45, 40, 15},
                   150,
                   true,
                   {kFuerBeide}},
        // Said beside what another examination lacks, in the examinations' order.
        Block2Fall{"Sport4TeilFehltNebenLuecke",
                   sport(mit({10, -1, 8}, {-1, -1, -1, 10}), 4, 7, -1),
                   {50, 0, 40, 40},
                   130,
                   false,
                   {"Es fehlt die schriftliche Note in Mat.\nEs fehlt eine praktische Note in Sport. Die andere zählt "
                    "für beide."}},
        // Both practical parts missing: nothing computed from empty fields.
        Block2Fall{"Sport4BeideFehlen",
                   sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 4, -1, -1),
                   {50, 45, 40, 0},
                   135,
                   false,
                   {kFehlen}},
        Block2Fall{"Sport4BeideFehlenDritterDefizit",
                   sport(mit({10, 4, 4}, {-1, -1, -1, 10}), 4, -1, -1),
                   {50, 20, 20, 0},
                   90,
                   false,
                   {kFehlen}},
        // Oral sport examination not taken: everything it lacks is said.
        Block2Fall{"Sport4NichtGeprueft",
                   sport(mit({10, 9, 8}, {-1, -1, -1, -1}), 4, -1, -1),
                   {50, 45, 40, 0},
                   135,
                   false,
                   {"Es fehlt die mündliche Note in Spo.\nEs fehlen praktische Noten in Sport."}},
        // Sport chosen for examinations 2 and 3: the second counts as one without a subject, and
        // what each lacks is said in order.
        Block2Fall{"ZweiMeldungen",
                   sport(sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 2, -1, 5), 3, 5, -1),
                   {50, 0, 0, 50},
                   100,
                   false,
                   {"Es fehlt eine praktische Note in Sport.\nSpo ist als 2. und als 3. "
                    "Prüfungsfach gewählt, kann aber nur in einer Prüfung geprüft werden. Bitte für eine der beiden "
                    "Prüfungen ein anderes Fach wählen."}}),
    [](const ::testing::TestParamInfo<Block2Fall>& info) { return std::string(info.param.name); });

// A practical part that the other stands for is filled in the calculation only: the student's
// record keeps it empty, as the window shows it.
TEST(Block2Sport, LeavesAMissingPracticalPartEmpty)
{
    for (const auto& [a, b] : {std::pair<Integer, Integer>{7, -1}, {-1, 9}, {-1, -1}}) {
        const AbiturEingabe ein = setze(sport(mit({10, 9, 8}, {-1, -1, -1, 10}), 4, a, b));
        aufzeichnung::ergebnis(BerechnePruefSch(ein, false));
        EXPECT_EQ(globalsModule.PFprkt1[4], a);
        EXPECT_EQ(globalsModule.PFprkt2[4], b);
    }
}

TEST(Block2BLL, WritesItsBlock2PointsOnlyWhenCountedAndAboveZero)
{
    struct Fall {
        bool BLLBl2;
        Integer BL;
        std::optional<Integer> punkte;
    };
    const std::array<Fall, 4> faelle{Fall{true, 12, 48}, Fall{true, 0, std::nullopt}, Fall{true, -1, std::nullopt},
                                     Fall{false, 12, std::nullopt}};
    for (const Fall& f : faelle) {
        Pruefungen p = mit({10, 9, 8}, {-1, -1, -1, 10});
        p.BLLBl2 = f.BLLBl2;
        p.BL = f.BL;
        const Block2Ergebnis aus = aufzeichnung::ergebnis(BerechnePruefSch(setze(p), false));
        EXPECT_EQ(aus.lernleistung, f.punkte) << f.BLLBl2 << " " << f.BL;
        EXPECT_EQ(aus.gewicht, f.BLLBl2 ? 4 : 5);
    }
}

struct GesamtFall {
    const char* name;
    Pruefungen p;
    Blockstand block1;
    QString gesamt;
    QString durchschnitt;
};

class Block2Gesamt : public ::testing::TestWithParam<GesamtFall> {};

// The total beside Block 2 as the record gives it once the window took its result.
TEST_P(Block2Gesamt, TotalAndAverageOnlyWithAPassedBlock1)
{
    const GesamtFall& f = GetParam();
    const Block2Ergebnis aus = aufzeichnung::ergebnis(BerechnePruefSch(setze(f.p), false));
    const Blockstand block2{aus.summe, aus.bestanden ? Ausgang::Bestanden : Ausgang::NichtBestanden};
    EXPECT_EQ(gesamtergebnis(f.block1, block2), (Gesamtergebnis{f.gesamt, f.durchschnitt}));
}

const Pruefungen kGut = mit({10, 9, 8}, {11, -1, -1, 10});    // 187 points
const Pruefungen kSchlecht = mit({5, 5, 5}, {-1, -1, -1, 4}); // 95 points

INSTANTIATE_TEST_SUITE_P(
    Faelle, Block2Gesamt,
    ::testing::Values(
        // (1020 - 687) / 18 = 18.5 -> "1,8".
        GesamtFall{"MitBlock1", kGut, {500, Ausgang::Bestanden}, QStringLiteral("687"), QStringLiteral("1,8")},
        GesamtFall{"Block1Bei100", kGut, {100, Ausgang::Bestanden}, QStringLiteral("287"), QStringLiteral("---")},
        GesamtFall{"Block1Bei99", kGut, {99, Ausgang::Bestanden}, QString(), QString()},
        GesamtFall{"OhneBlock1", kGut, {}, QString(), QString()},
        // Block 1 failed: no total, and "---" for it.
        GesamtFall{"Block1Gescheitert", kGut, {500, Ausgang::NichtBestanden}, QString(), QStringLiteral("---")},
        // Block 1's points came from a grade file, which does not say that it passed: neither.
        GesamtFall{"Block1AusDatei", kGut, {500, Ausgang::Unbekannt}, QString(), QString()},
        // A passed Block 1 of 250 points (alone below 300): (1020 - 437) / 18 = 32.4 -> "3,2".
        GesamtFall{
            "Block1BestandenVorBlock2", kGut, {250, Ausgang::Bestanden}, QStringLiteral("437"), QStringLiteral("3,2")},
        GesamtFall{"Block2Gescheitert", kSchlecht, {500, Ausgang::Bestanden}, QString(), QStringLiteral("---")},
        GesamtFall{
            "Block2NachBlock1Gescheitert", kSchlecht, {500, Ausgang::NichtBestanden}, QString(), QStringLiteral("---")},
        // A failed Block 2 beside Block 1 points from a grade file: the failure is known.
        GesamtFall{
            "Block2GescheitertNebenDatei", kSchlecht, {500, Ausgang::Unbekannt}, QString(), QStringLiteral("---")}),
    [](const ::testing::TestParamInfo<GesamtFall>& info) { return std::string(info.param.name); });

} // namespace

// Why a Block 2 fails, for the sheets that say it: what the examinations lack, else each pass
// rule its points miss; nothing for a Block 2 that passes.
TEST(Block2Gruende, WhatIsMissingElseThePassRulesMissed)
{
    struct Fall {
        const char* name;
        Pruefungen p;
        QStringList gruende;
    };
    const Fall faelle[] = {
        {"bestanden", mit({10, 9, 8}, {11, -1, -1, 10}), {}},
        {"Summe95", mit({5, 5, 5}, {-1, -1, -1, 4}), {QStringLiteral("Block 2 hat weniger als 100 Punkte.")}},
        {"DreiDefizite",
         mit({15, 4, 4}, {-1, -1, -1, 4}),
         {QStringLiteral("Mindestens drei Prüfungen haben weniger als 25 Punkte.")}},
        {"KeinErhoehtesFach",
         erhoeht(mit({10, 10, 10}, {-1, -1, -1, 10}), {}),
         {QStringLiteral("Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 25 Punkte.")}},
        {"Gewicht4",
         bll(erhoeht(mit({4, 4, 4}, {-1, -1, -1, 4}), {}), 0),
         {QStringLiteral("Block 2 hat weniger als 100 Punkte."),
          QStringLiteral("Mindestens drei Prüfungen haben weniger als 20 Punkte."),
          QStringLiteral("Keine schriftliche Prüfung auf erhöhtem Anforderungsniveau hat 20 Punkte.")}},
        {"Luecke", mit({15, -1, 10}, {-1, -1, -1, 10}), {QStringLiteral("Es fehlt die schriftliche Note in Mat.")}},
    };
    for (const Fall& f : faelle) {
        const Block2Ergebnis aus = aufzeichnung::ergebnis(BerechnePruefSch(setze(f.p), f.p.eASport));
        EXPECT_EQ(block2Gruende(aus), f.gruende) << f.name;
    }
}
