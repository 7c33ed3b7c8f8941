#include "abitur/block1.h"
#include "abitur/durchschnitt.h"
#include "block1_fixture.h"
#include "support/aufzeichnung_abitur.h"

#include <functional>
#include <map>
#include <span>
#include <string>

namespace {

using Marken = std::map<std::string, std::array<Markierung, 4>>;
constexpr Markierung W = Markierung::Weiss;
constexpr Markierung G = Markierung::Grau;
constexpr Markierung R = Markierung::Rose;

// Block 2 as the student's record holds it: none, or 250 points that passed.
const Blockstand kOhneBlock2;
const Blockstand kBlock2{250, Ausgang::Bestanden};

// The total and the average beside this run's Block 1, as the record gives them once the window
// took the run.
Gesamtergebnis gesamtMit(const Block1Ergebnis& erg, const Blockstand& block2)
{
    const AbiturAusgabe& aus = erg.fenster;
    return gesamtergebnis(
        {aus.punkte, aus.nichtBestanden.value_or(false) ? Ausgang::NichtBestanden : Ausgang::Bestanden}, block2);
}

struct Problemfall {
    const char* name;
    std::function<void(AbiturEingabe&)> aendern;
    const char* auswahlMeldung; // the selection's message; empty for none
    Integer Z;
    Marken marken; // marks of the rows named here
};

class Block1Test : public AbiturTest {
protected:
    void SetUp() override
    {
        AbiturTest::SetUp();
        standardListe();
    }

    // German on the raised level as examination 1, a profile-giving Biology as examination 2,
    // Mathematics and the core language English on the standard level as examinations 3 and 4.
    static AbiturEingabe hauptweg()
    {
        AbiturEingabe ein;
        ein.Fremdspr = QStringLiteral("Eng: Englisch");
        pruefung(ein, 1, "Deu");
        pruefung(ein, 2, "Bio", true);
        pruefung(ein, 3, "Mat");
        pruefung(ein, 4, "Eng");
        ein.Niv[zeile("Deu")] = true;
        ein.Niv[zeile("Bio")] = true;
        noten(ein, "Deu", {10, 10, 10, 10});
        noten(ein, "Bio", {9, 9, 9, 9});
        noten(ein, "Mat", {8, 8, 8, 8});
        noten(ein, "Eng", {7, 7, 7, 7});
        noten(ein, "Kun", {6, 6, 6, 6});
        noten(ein, "Mus", {5, 5, 5, 5});
        noten(ein, "PGW", {12, 12, 12, 12});
        noten(ein, "Ges", {11, 11, 11, 11});
        noten(ein, "Phy", {3, 3, 3, 3});
        noten(ein, "Spo", {13, 13, 13, 13});
        noten(ein, "Sem", {15, 15, 14, 14});
        return ein;
    }

    // Every subject of the list with the same grade g in all four semesters.
    static AbiturEingabe gleichmaessig(int g)
    {
        AbiturEingabe ein = hauptweg();
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i)
            noten(ein, globalsModule.Faechernam[i].toUtf8().constData(), {g, g, g, g});
        return ein;
    }

    // Each case changes the main path; Block 1 then gives the case's selection message, Z and marks.
    // Whatever the selection says is missing fails Block 1: the lamp stays red, and beside a passed
    // Block 2 there is no total and no average.
    static void pruefeProblemfaelle(std::span<const Problemfall> faelle)
    {
        for (const Problemfall& f : faelle) {
            SCOPED_TRACE(f.name);
            AbiturEingabe ein = hauptweg();
            f.aendern(ein);
            const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));
            const std::vector<QString>& m = erg.fenster.Meldungen;
            if (*f.auswahlMeldung == 0) {
                EXPECT_TRUE(m.empty() || !m[0].startsWith(QStringLiteral("Fehler:")));
            } else {
                ASSERT_FALSE(m.empty());
                EXPECT_EQ(m[0].toStdString(), std::string(f.auswahlMeldung));
                EXPECT_EQ(erg.fenster.lampe, LampeRot);
                EXPECT_EQ(erg.fenster.nichtBestanden, true);
                EXPECT_EQ(gesamtMit(erg, kBlock2), (Gesamtergebnis{QString(), QStringLiteral("---")}));
            }
            EXPECT_EQ(erg.Z, f.Z);
            for (const auto& [code, marken] : f.marken)
                for (Integer k = 1; k <= 4; ++k)
                    EXPECT_EQ((*erg.fenster.Auswahl)(zeile(code.c_str()), k), marken[static_cast<std::size_t>(k - 1)])
                        << code << " " << k;
        }
    }

    static void erwarteMarken(const Block1Ergebnis& erg, const Marken& marken)
    {
        ASSERT_TRUE(erg.fenster.Auswahl.has_value());
        const MarkenRaster& m = *erg.fenster.Auswahl;
        for (Integer r = 0; r < AbiturZeilen; ++r) {
            const std::string code =
                r < globalsModule.fachanzahl ? globalsModule.Faechernam[r + 1].toStdString() : std::string();
            const auto it = marken.find(code);
            for (Integer k = 1; k <= 4; ++k) {
                const Markierung soll = it == marken.end() ? W : it->second[static_cast<std::size_t>(k - 1)];
                EXPECT_EQ(m(r, k), soll) << "row " << r << " (" << code << ") semester " << k;
                // The marks are the grids' picture.
                EXPECT_EQ(erg.courseSelected(r, k), soll != W);
                EXPECT_EQ(erg.courseFixed(r, k), soll == R);
            }
        }
    }
};

struct Hauptweg {
    const char* schulform;
    bool bim;
    Integer E, kurse, P;
    const char* durchschnitt;
    Marken marken;
};

class Block1Hauptweg : public Block1Test, public ::testing::WithParamInterface<Hauptweg> {};

TEST_P(Block1Hauptweg, MarksResultAndGreenLamp)
{
    const Hauptweg& f = GetParam();
    globalsModule.Schulform = QString::fromUtf8(f.schulform);
    AbiturEingabe ein = hauptweg();
    ein.BIM = f.bim;

    const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));

    EXPECT_EQ(erg.E, f.E);
    EXPECT_EQ(erg.Kurse, f.kurse);
    EXPECT_EQ(erg.S, f.kurse + 8);
    EXPECT_EQ(erg.P, f.P);
    EXPECT_EQ(erg.Z, 0);
    erwarteMarken(erg, f.marken);
    const AbiturAusgabe& aus = erg.fenster;
    EXPECT_EQ(aus.punkte, f.E);
    EXPECT_EQ(aus.Block1Text, QStringLiteral("Block 1 (%1 Kurse)").arg(f.kurse));
    EXPECT_EQ(gesamtMit(erg, kBlock2), (Gesamtergebnis{text::str(f.E + 250), QString::fromUtf8(f.durchschnitt)}));
    EXPECT_EQ(aus.lampe, LampeGruen);
    EXPECT_EQ(aus.nichtBestanden, false);
    EXPECT_EQ(aus.inclBLSichtbar, false);
    EXPECT_TRUE(aus.Meldungen.empty());
}

// Gy and HaK: Deu and Bio doubled, Mat and Eng once, Kun for the arts and PGW for the social
// sciences, filled up to 32 with Sem and Spo, then Ges raises E course by course to 398.
// BIM: no arts subject; the fill takes Ges instead, and no search finds a better course.
// AGy: two single social-science courses instead of whole subjects; the fill stops at 20
// courses, the single search and then a pair of Ges raise E to 414.
const Marken gyMarken = {{"Deu", {R, R, R, R}}, {"Bio", {R, R, R, R}}, {"Mat", {G, G, G, G}},
                         {"Eng", {G, G, G, G}}, {"Kun", {G, G, G, G}}, {"PGW", {G, G, G, G}},
                         {"Sem", {G, G, G, G}}, {"Spo", {G, G, G, G}}, {"Ges", {G, G, G, G}}};
const Marken bimMarken = {{"Deu", {R, R, R, R}}, {"Bio", {R, R, R, R}}, {"Mat", {G, G, G, G}}, {"Eng", {G, G, G, G}},
                          {"PGW", {G, G, G, G}}, {"Sem", {G, G, G, G}}, {"Spo", {G, G, G, G}}, {"Ges", {G, G, G, G}}};

INSTANTIATE_TEST_SUITE_P(Schulformen, Block1Hauptweg,
                         ::testing::Values(Hauptweg{"Gy", false, 398, 36, 438, "2,0", gyMarken},
                                           Hauptweg{"", false, 398, 36, 438, "2,0", gyMarken},
                                           Hauptweg{"HaK", false, 398, 36, 438, "2,0", gyMarken},
                                           Hauptweg{"HaK", true, 414, 32, 414, "1,9", bimMarken},
                                           Hauptweg{"AGy", false, 414, 32, 414, "1,9", bimMarken}));

TEST_F(Block1Test, EveningSchoolTakesSingleCoursesAndReportsMissingSocialSciences)
{
    globalsModule.Schulform = QStringLiteral("AGy");
    AbiturEingabe ein = hauptweg();
    noten(ein, "PGW", {-1, -1, -1, -1});
    noten(ein, "Ges", {-1, -1, -1, -1});
    noten(ein, "Spn", {3, 0, -1, 2}); // the owed new language: its best semester only
    ein.CheckSpr = true;

    const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));

    // A missing social science raises no deficit of its own, and the figures would pass; but
    // what the message says is missing fails Block 1: the lamp says the same, and no second
    // message follows the one that says why.
    ASSERT_EQ(erg.fenster.Meldungen.size(), 1u);
    EXPECT_EQ(erg.fenster.Meldungen[0], QStringLiteral("Fehler:\nEs fehlen Kurse in einer Gesellschaftswissenschaft."));
    EXPECT_EQ(erg.Z, 1);
    EXPECT_EQ(erg.P, 325);
    EXPECT_EQ(erg.E, 394);
    EXPECT_EQ(erg.Kurse, 25);
    EXPECT_EQ(erg.fenster.lampe, LampeRot);
    EXPECT_EQ(erg.fenster.nichtBestanden, true);
    EXPECT_EQ(gesamtMit(erg, kOhneBlock2), (Gesamtergebnis{QString(), QStringLiteral("---")}));
    erwarteMarken(erg, {{"Deu", {R, R, R, R}},
                        {"Bio", {R, R, R, R}},
                        {"Mat", {G, G, G, G}},
                        {"Eng", {G, G, G, G}},
                        {"Spn", {G, W, W, W}},
                        {"Sem", {G, G, G, G}},
                        {"Spo", {G, G, G, G}}});
}

TEST_F(Block1Test, FillDilutesDeficitsToOneFifth)
{
    // Eight deficit courses. The Gymnasium fills to 32 and then, while 5 · Z is above S, up
    // to 40 courses; the Abendgymnasium fills to 20 and then while Z / S is above a fifth.
    // Both take Ges and then Mus although Mus lowers E, and 5 · Z = S still passes.
    for (const char* form : {"Gy", "AGy"}) {
        SCOPED_TRACE(form);
        globalsModule.Schulform = QString::fromUtf8(form);
        AbiturEingabe ein = hauptweg();
        noten(ein, "Mat", {4, 4, 4, 4});
        noten(ein, "Eng", {4, 4, 4, 4});

        const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));

        EXPECT_EQ(erg.Z, 8);
        EXPECT_EQ(erg.Kurse, 40);
        EXPECT_EQ(erg.P, 430);
        EXPECT_EQ(erg.E, 358);
        EXPECT_EQ(erg.fenster.lampe, LampeGruen);
        EXPECT_EQ(gesamtMit(erg, kOhneBlock2), Gesamtergebnis{}); // no Block 2: no average
        EXPECT_TRUE(erg.fenster.Meldungen.empty());
        EXPECT_TRUE(erg.courseSelected(zeile("Mus"), 4));
        EXPECT_FALSE(erg.courseSelected(zeile("Phy"), 1));
    }
}

TEST_F(Block1Test, SelectionProblemsOfTheGymnasium)
{
    const Problemfall faelle[] = {
        {"raised core subject with a 0-point semester",
         [](AbiturEingabe& e) {
             noten(e, "Deu", {10, 10, 0, 10});
         },
         "Fehler:\nNoten fehlen bzw. 0-Punkte-Kurs in Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach): "
         "Deu, 3. Semester.\n"
         "Fehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach: Deu, 3. Semester.",
         100,
         {{"Deu", {G, G, G, G}}, {"Bio", {R, R, R, R}}}},
        {"no raised core subject",
         [](AbiturEingabe& e) { e.Niv[zeile("Deu")] = false; },
         "Fehler:\nEin Kernfach mit erhöhtem Anforderungsniveau (Prüfungsfach) fehlt.",
         0,
         {{"Deu", {G, G, G, G}}}},
        {"two raised core subjects with equal sums",
         [](AbiturEingabe& e) {
             e.Niv[zeile("Eng")] = true;
             noten(e, "Eng", {10, 10, 10, 10});
         },
         "",
         0,
         {{"Deu", {R, R, R, R}}, {"Eng", {G, G, G, G}}}},
        {"profile subject with a blank semester",
         [](AbiturEingabe& e) {
             noten(e, "Bio", {9, -1, 9, 9});
         },
         "Fehler:\nFehlende Noten bzw. 0-Punkte-Kurse im Profil gebenden Fach (Prüfungsfach): Bio, 2. Semester.",
         101,
         {{"Bio", {R, R, R, R}}}},
        {"no profile",
         [](AbiturEingabe& e) { e.prof[1] = false; },
         "Fehler:\nEin Profil gebendes Fach (Prüfungsfach) fehlt.",
         0,
         {{"Bio", {G, G, G, G}}}},
        {"no core language chosen",
         [](AbiturEingabe& e) { e.Fremdspr.clear(); },
         "Fehler:\nDas Kernfach Fremdsprache fehlt.",
         0,
         {{"Eng", {G, G, G, G}}}},
        {"no arts and no social sciences",
         [](AbiturEingabe& e) {
             for (const char* c : {"Kun", "Mus", "PGW", "Ges"})
                 noten(e, c, {-1, -1, -1, -1});
         },
         "Fehler:\nDie notwendigen Noten in Kunst, Musik oder Darst. Spiel fehlen.\n"
         "Die notwendigen Noten in PGW, Geografie oder Geschichte fehlen.",
         104,
         {}},
        {"social-science profile: the sciences are searched, the social sciences are not",
         [](AbiturEingabe& e) {
             pruefung(e, 2, "Ges", true);
             e.Niv[zeile("Ges")] = true;
             noten(e, "Sem", {-1, -1, -1, -1});
             noten(e, "Spo", {-1, -1, -1, -1});
         },
         "",
         0,
         {{"Ges", {R, R, R, R}}, {"Bio", {G, G, G, G}}, {"Kun", {G, G, G, G}}, {"PGW", {G, G, G, G}}}},
        {"owed new language without grades: semesters 3 and 4 count as missing",
         [](AbiturEingabe& e) { e.CheckSpr = true; },
         "Fehler:\nFehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. Fremdsprache: Spn, 3. und "
         "4. Semester.",
         200,
         {{"Spn", {W, W, G, G}}}},
        {"owed new language as an examination subject",
         [](AbiturEingabe& e) {
             e.CheckSpr = true;
             pruefung(e, 3, "Spn");
             noten(e, "Spn", {6, 6, 6, 6});
         },
         "",
         0,
         {{"Spn", {G, G, G, G}}, {"Mat", {G, G, G, G}}}},
        {"German as the profile subject meets the German obligation",
         [](AbiturEingabe& e) {
             pruefung(e, 1, "Deu", true);
             pruefung(e, 2, "Bio");
             e.Niv[zeile("Mat")] = true;
         },
         "",
         0,
         {{"Deu", {R, R, R, R}}, {"Mat", {R, R, R, R}}, {"Bio", {G, G, G, G}}}},
        {"the core language as the profile subject meets the core-language obligation",
         [](AbiturEingabe& e) {
             pruefung(e, 2, "Bio");
             pruefung(e, 4, "Eng", true);
         },
         "",
         0,
         {{"Deu", {R, R, R, R}}, {"Eng", {R, R, R, R}}, {"Bio", {G, G, G, G}}}},
        {"fewer than 32 countable courses: every course with points counts",
         [](AbiturEingabe& e) {
             for (const char* c : {"Mus", "Ges", "Phy", "Spo", "Sem"})
                 noten(e, c, {-1, -1, -1, -1});
         },
         "",
         0,
         {{"Kun", {G, G, G, G}}, {"PGW", {G, G, G, G}}}},
    };
    pruefeProblemfaelle(faelle);
}

TEST_F(Block1Test, SelectionProblemsOfTheEveningSchool)
{
    const Problemfall faelle[] = {
        {"two raised core subjects with equal sums",
         [](AbiturEingabe& e) {
             e.Niv[zeile("Eng")] = true;
             noten(e, "Eng", {10, 10, 10, 10});
         },
         "",
         0,
         {{"Deu", {R, R, R, R}}, {"Eng", {G, G, G, G}}}},
        {"German as the profile subject meets the German obligation",
         [](AbiturEingabe& e) {
             pruefung(e, 1, "Deu", true);
             pruefung(e, 2, "Bio");
             e.Niv[zeile("Mat")] = true;
         },
         "",
         0,
         {{"Deu", {R, R, R, R}}, {"Mat", {R, R, R, R}}, {"Bio", {G, G, G, G}}}},
        {"the core language as the profile subject meets the core-language obligation",
         [](AbiturEingabe& e) {
             pruefung(e, 2, "Bio");
             pruefung(e, 4, "Eng", true);
         },
         "",
         0,
         {{"Deu", {R, R, R, R}}, {"Eng", {R, R, R, R}}, {"Bio", {G, G, G, G}}}},
        {"profile subject with a 0-point semester",
         [](AbiturEingabe& e) {
             noten(e, "Bio", {9, 0, 9, 9});
         },
         "Fehler:\nFehlende Noten bzw. 0-Punkte-Kurse im Profil gebenden Fach (Prüfungsfach): Bio, 2. Semester.",
         101,
         {{"Bio", {R, R, R, R}}}},
        {"another examination subject with a blank semester: 100, not 101",
         [](AbiturEingabe& e) {
             noten(e, "Mat", {8, -1, 8, 8});
         },
         "Fehler:\nFehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach: Mat, 2. Semester.",
         100,
         {{"Mat", {G, G, G, G}}}},
        {"owed new language without any semester of at least 1 point",
         [](AbiturEingabe& e) {
             e.CheckSpr = true;
             noten(e, "Spn", {0, -1, 0, -1});
         },
         "Fehler:\nFehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. Fremdsprache: Spn.",
         100,
         {{"Spn", {W, W, W, W}}}},
        {"owed new language as an examination subject",
         [](AbiturEingabe& e) {
             e.CheckSpr = true;
             pruefung(e, 3, "Spn");
             noten(e, "Spn", {6, 6, 6, 6});
         },
         "",
         0,
         {{"Spn", {G, G, G, G}}, {"Mat", {G, G, G, G}}}},
    };
    globalsModule.Schulform = QStringLiteral("AGy");
    pruefeProblemfaelle(faelle);
}

// The total and its average need a passed Block 1 and a Block 2 that passed; "---" is the sign
// of a failed block.
TEST_F(Block1Test, TotalAddsBlockTwoAndSportLevelIsReported)
{
    const struct {
        Blockstand block2;
        bool block1Bestanden;
        const char* gesamt;
        const char* durchschnitt;
    } faelle[] = {
        {kBlock2, true, "648", "2,0"}, // (1020 - 648) / 18 = 20.67
        {kOhneBlock2, true, "", ""},
        {Blockstand{250, Ausgang::NichtBestanden}, true, "", "---"},
        // Block 2 points from a grade file do not say that it passed.
        {Blockstand{250, Ausgang::Unbekannt}, true, "", ""},
        {kBlock2, false, "", "---"},
    };
    for (const auto& f : faelle) {
        AbiturEingabe ein = hauptweg();
        ein.Niv[zeile("Spo")] = true;
        if (!f.block1Bestanden)
            noten(ein, "Deu", {0, 10, 10, 10});
        const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));
        EXPECT_EQ(erg.fenster.eASport, true);
        EXPECT_EQ(erg.fenster.lampe, f.block1Bestanden ? LampeGruen : LampeRot);
        EXPECT_EQ(erg.fenster.nichtBestanden, !f.block1Bestanden);
        EXPECT_EQ(gesamtMit(erg, f.block2),
                  (Gesamtergebnis{QString::fromUtf8(f.gesamt), QString::fromUtf8(f.durchschnitt)}));
    }
}

TEST_F(Block1Test, FailingRunCollectsProblemsThenJudges)
{
    AbiturEingabe ein = hauptweg();
    pruefung(ein, 1, "Eng");
    pruefung(ein, 2, "Mat"); // no profile-giving subject
    pruefung(ein, 3, "PGW");
    pruefung(ein, 4, "Bio");
    ein.Niv[zeile("Deu")] = false;
    ein.Niv[zeile("Bio")] = false;
    ein.Niv[zeile("Eng")] = true;
    noten(ein, "Eng", {10, 10, 10, 10});
    noten(ein, "Deu", {10, -1, 0, 10}); // two German semesters without points
    noten(ein, "Spn", {6, 6, 0, 7});
    noten(ein, "Sem", {4, 4, 4, 4});
    ein.CheckSpr = true;
    ein.BLLBl1 = true; // no points entered

    const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));

    const AbiturAusgabe& aus = erg.fenster;
    ASSERT_EQ(aus.Meldungen.size(), 2u);
    EXPECT_EQ(aus.Meldungen[0], QStringLiteral("Fehler:\n"
                                               "Ein Profil gebendes Fach (Prüfungsfach) fehlt.\n"
                                               "Fehlende Note oder 0-Punkte-Kurs in Deutsch: 2. und 3. Semester.\n"
                                               "Fehlende Noten oder 0-Punkte-Kurse im Pflichtfach neuaufgen. "
                                               "Fremdsprache: Spn, 3. Semester.\n"
                                               "Die Note in der Besonderen Lernleistung fehlt noch."));
    EXPECT_EQ(aus.Meldungen[1], QStringLiteral("Fehlende Note oder 0-Punkte-Kurs: Kein Abschluss möglich."));
    EXPECT_EQ(erg.Z, 300);
    // The figures are the marked courses': German's empty semester is no course, and only
    // English's four are doubled. 33 courses and the learning achievement, S = 33 + 4 + 1,
    // E = Round(343 · 40 / 38).
    EXPECT_EQ(erg.P, 343);
    EXPECT_EQ(erg.S, 38);
    EXPECT_EQ(erg.E, 361);
    EXPECT_EQ(erg.Kurse, 34);
    EXPECT_EQ(aus.punkte, 361);
    EXPECT_EQ(aus.Block1Text, QStringLiteral("Block 1 (34 Kurse)"));
    EXPECT_EQ(gesamtMit(erg, kOhneBlock2), (Gesamtergebnis{QString(), QStringLiteral("---")}));
    EXPECT_EQ(aus.lampe, LampeRot);
    EXPECT_EQ(aus.inclBL, QStringLiteral("incl.BL: "));
    EXPECT_EQ(aus.inclBLSichtbar, true);
    erwarteMarken(erg, {{"Eng", {R, R, R, R}},
                        {"Mat", {G, G, G, G}},
                        {"PGW", {G, G, G, G}},
                        {"Bio", {G, G, G, G}},
                        {"Deu", {G, G, G, G}},
                        {"Spn", {W, W, G, G}},
                        {"Kun", {G, G, G, G}},
                        {"Spo", {G, G, G, G}},
                        {"Ges", {G, G, G, G}}});
}

TEST_F(Block1Test, JudgementMessages)
{
    const struct {
        int g;
        bool bllOhnePunkte;
        Integer E, kurse, Z;
        Lampe lampe;
        const char* meldung; // the judgement, empty when passed
    } faelle[] = {
        // Uniform 5 points: E = 200 passes; the courses that leave E equal stop at 40.
        {5, false, 200, 40, 0, LampeGruen, ""},
        // Uniform 4 points: the 32 courses are there, but deficits fail before the points.
        {4, false, 160, 32, 32, LampeRot, "Mehr als 1/5 der Noten ist nicht ausreichend!"},
        // A special learning achievement without points lowers E below 200, with as many
        // courses as E allows.
        {5, true, 196, 40, 0, LampeRot, "Notwendige Punktzahl in Block 1 ist nicht erreicht!"},
    };
    for (const auto& f : faelle) {
        AbiturEingabe ein = gleichmaessig(f.g);
        ein.BLLBl1 = f.bllOhnePunkte;
        const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));
        EXPECT_EQ(erg.E, f.E) << f.g;
        EXPECT_EQ(erg.Kurse, f.kurse) << f.g;
        EXPECT_EQ(erg.Z, f.Z) << f.g;
        EXPECT_EQ(erg.fenster.lampe, f.lampe) << f.g;
        const std::vector<QString>& m = erg.fenster.Meldungen;
        if (*f.meldung == 0) {
            EXPECT_TRUE(m.empty()) << f.g;
            // A total below 300.
            EXPECT_EQ(gesamtMit(erg, {50, Ausgang::Bestanden}),
                      (Gesamtergebnis{text::str(f.E + 50), QStringLiteral("---")}));
        } else {
            ASSERT_FALSE(m.empty());
            EXPECT_EQ(m.back(), QString::fromUtf8(f.meldung)) << f.g;
        }
    }
}

TEST_F(Block1Test, SpecialAchievementWhereTheQuotientEndsInHalf)
{
    // Uniform 10 points and 13 points for the achievement: 40 courses (the achievement one of
    // them), P = 483, S = 48, 40 · 483 / 48 = 402.5, which rounds up.
    AbiturEingabe ein = gleichmaessig(10);
    ein.BLLBl1 = true;
    ein.BLLPunkte = QStringLiteral("13");
    const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));
    EXPECT_EQ(erg.P, 483);
    EXPECT_EQ(erg.S, 48);
    EXPECT_EQ(erg.E, 403);
    EXPECT_EQ(erg.fenster.Block1Text, QStringLiteral("Block 1 (40 Kurse)"));
    EXPECT_EQ(erg.fenster.inclBL, QStringLiteral("incl.BL: 13"));
    EXPECT_EQ(erg.fenster.inclBLSichtbar, true);
    EXPECT_EQ(erg.fenster.lampe, LampeGruen);
    EXPECT_TRUE(erg.fenster.Meldungen.empty());
}

TEST_F(Block1Test, ExaminationSubjectOutsideTheListCountsAsMissing)
{
    for (const char* form : {"Gy", "AGy"}) {
        globalsModule.Schulform = QString::fromUtf8(form);
        AbiturEingabe ein = hauptweg();
        pruefung(ein, 4, "Xyz"); // a grade file of another year group
        const Block1Ergebnis erg = aufzeichnung::ergebnis(Block1(ein));
        EXPECT_EQ(erg.Z, 400) << form;
        ASSERT_EQ(erg.fenster.Meldungen.size(), 2u) << form;
        EXPECT_EQ(erg.fenster.Meldungen[0],
                  QStringLiteral("Fehler:\nFehlende Note oder 0-Punkte-Kurs in einem Prüfungsfach: "
                                 "Xyz, 1., 2., 3. und 4. Semester."));
        EXPECT_EQ(erg.fenster.Meldungen[1],
                  QStringLiteral("Fehlende Note oder 0-Punkte-Kurs: Kein Abschluss möglich."));
        // English is still taken as the core language.
        EXPECT_TRUE(erg.courseSelected(zeile("Eng"), 1)) << form;
    }
}

TEST_F(Block1Test, FullListOfThirtySubjectsStaysInsideTheGrid)
{
    liste({"Deu", "Eng", "Frz", "Spn", "Kun", "Mus", "The", "PGW", "Ges", "Geo", "Mat", "Bio", "Phy", "Che", "Spo",
           "S01", "S02", "S03", "S04", "S05", "S06", "S07", "S08", "S09", "S10", "S11", "S12", "S13", "S14", "Sem"},
          3, 4, 7, 10, 14);
    AbiturEingabe ein = hauptweg();
    pruefung(ein, 4, "Xyz");
    for (Integer r = 0; r < AbiturZeilen; ++r)
        for (Integer k = 1; k <= 4; ++k)
            ein.N(r, k) = QStringLiteral("9");
    globalsModule.Schulform = QStringLiteral("AGy");
    const Block1Ergebnis agy = aufzeichnung::ergebnis(Block1(ein));
    EXPECT_EQ(agy.Z, 400);
    globalsModule.Schulform = QStringLiteral("Gy");
    const Block1Ergebnis gy = aufzeichnung::ergebnis(Block1(ein));
    EXPECT_EQ(gy.Z, 400);
    EXPECT_LE(gy.S, 48);
}

} // namespace
