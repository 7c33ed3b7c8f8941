// Teil 1 on the raised level and the Hansa-Kolleg's helpers, on a prepared calculation table.

#include "fhr_fixture.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <random>
#include <set>

namespace fhrtest {
namespace {

class Tabelle : public FhrTest {
protected:
    void SetUp() override
    {
        FhrTest::SetUp();
        f.sem1 = 1;
    }
    // The table's cells and the grades the window shows for them in the pair of sem1; -1 is a
    // field without a grade, which the table reads as 0.
    void zelle(const char* code, Integer p1, Integer p2, bool erhoeht = false)
    {
        const Integer r = zeileVon(code);
        f.noten(r, 0) = erhoeht ? 1 : 0;
        f.noten(r, 1) = std::max<Integer>(p1, 0);
        f.noten(r, 2) = std::max<Integer>(p2, 0);
        f.kursfeld(r, 1)->Text = punkteText(p1);
        f.kursfeld(r, 2)->Text = punkteText(p2);
    }
};

TEST_F(Tabelle, FHRCheckNiveauGymRanksTheRaisedSubjects)
{
    struct Z {
        const char* code;
        Integer p1, p2;
    };
    const struct {
        std::vector<Z> erhoeht;
        bool zweitbester;
        Integer punkte, unterkurse, anzahl;
        const char* marken;
    } faelle[] = {
        {{}, true, 0, 0, 0, ""},
        {{{"Eng", 7, 3}}, true, 10, 1, 1, "Eng1r Eng2r"},
        // Equal sums: the later subject takes the best and the second place.
        {{{"Eng", 10, 10}, {"Kun", 10, 10}, {"PGW", 10, 10}}, true, 40, 0, 3, "Kun1r Kun2r PGW1r PGW2r"},
        {{{"Eng", 10, 10}, {"Kun", 10, 10}, {"PGW", 10, 10}}, false, 40, 0, 3, "Eng1r Eng2r PGW1r PGW2r"},
        // An equal fourth does not displace the third.
        {{{"Eng", 12, 13}, {"Fra", 10, 10}, {"Kun", 9, 9}, {"PGW", 9, 9}}, false, 43, 0, 4, "Eng1r Eng2r Kun1r Kun2r"},
        {{{"Eng", 9, 9}, {"Fra", 12, 13}}, true, 43, 0, 2, "Eng1r Eng2r Fra1r Fra2r"},
        // 0 points and a field without a grade beside a grade are Unterkurse.
        {{{"Eng", 0, 4}, {"Fra", -1, 12}}, true, 16, 3, 2, "Eng1r Eng2r Fra1r Fra2r"},
        // A raised subject without a single grade is none, second or third by its sum of 0.
        {{{"Eng", 10, 10}, {"Fra", -1, -1}}, true, 20, 0, 1, "Eng1r Eng2r"},
        {{{"Eng", -1, -1}, {"Fra", 10, 10}, {"Kun", -1, -1}, {"PGW", 0, 0}}, true, 20, 2, 2, "Fra1r Fra2r PGW1r PGW2r"},
        {{{"Eng", -1, -1}}, true, 0, 0, 0, ""},
        // A third subject with a grade holds the third place at a sum of 0, before or after the
        // two better ones.
        {{{"Eng", 10, 10}, {"Fra", 10, 10}, {"Kun", 0, 0}}, false, 20, 2, 3, "Fra1r Fra2r Kun1r Kun2r"},
        {{{"Eng", 10, 10}, {"Fra", 10, 10}, {"Kun", 0, -1}}, false, 20, 2, 3, "Fra1r Fra2r Kun1r Kun2r"},
        {{{"Eng", 0, 0}, {"Kun", 10, 10}, {"PGW", 10, 10}}, false, 20, 2, 3, "Eng1r Eng2r PGW1r PGW2r"},
    };
    for (const auto& c : faelle) {
        f.noten.fill(0);
        for (Integer r = 0; r <= 29; ++r)
            f.NS1[r].Text = f.NS2[r].Text = QString();
        f.auswahlloesch();
        f.flSpr = f.flGw = false;
        for (const Z& z : c.erhoeht)
            zelle(z.code, z.p1, z.p2, true);
        Integer punkte = -1, unterkurse = -1, anzahl = -1;
        f.FHRCheckNiveauGym(punkte, unterkurse, anzahl, c.zweitbester);
        EXPECT_EQ(punkte, c.punkte) << c.marken;
        EXPECT_EQ(unterkurse, c.unterkurse) << c.marken;
        EXPECT_EQ(anzahl, c.anzahl) << c.marken;
        EXPECT_EQ(marken(), c.marken);
        for (const Z& z : c.erhoeht) {
            const Integer r = zeileVon(z.code);
            const bool gewaehlt = f.NS1[r].Auswahl == Marke::Rose;
            // A taken course leaves the table (-1): no later step reads it.
            EXPECT_EQ(f.noten(r, 1) < 0 && f.noten(r, 2) < 0, gewaehlt) << z.code;
            EXPECT_EQ(f.noten(r, 0), 1) << "the flag stays";
        }
    }
}

// Without equal sums, the rows the raised subjects stand in decide nothing: generated subjects,
// some without a single grade and some at 0 points, give the same Teil 1 in every order.
TEST_F(Tabelle, FHRCheckNiveauGymChoosesTheSameSubjectsInEveryRowOrder)
{
    const char* const zeilen[] = {"Eng", "Fra", "Kun", "PGW", "Bio"};
    std::mt19937 zufall(3);
    int geprueft = 0;
    for (int lauf = 0; lauf < 300; ++lauf) {
        // Grades of up to five subjects, -1 for a field without one, with sums all different.
        std::vector<std::pair<Integer, Integer>> faecher;
        std::set<Integer> summen;
        const int anzahl = 1 + int(zufall() % 5);
        while (int(faecher.size()) < anzahl) {
            auto note = [&] {
                return zufall() % 4 == 0 ? Integer(-1) : Integer(zufall() % 3 == 0 ? 0 : zufall() % 16);
            };
            const Integer p1 = note(), p2 = note();
            if (p1 >= 0 || p2 >= 0) {
                if (!summen.insert(std::max<Integer>(p1, 0) + std::max<Integer>(p2, 0)).second)
                    continue;
            }
            faecher.push_back({p1, p2});
        }
        for (bool zweitbester : {true, false}) {
            std::vector<int> folge(faecher.size());
            std::iota(folge.begin(), folge.end(), 0);
            std::optional<std::array<Integer, 4>> erstes;
            do {
                f.noten.fill(0);
                f.auswahlloesch();
                for (const char* code : zeilen)
                    zelle(code, -1, -1);
                for (std::size_t k = 0; k < folge.size(); ++k)
                    zelle(zeilen[k], faecher[folge[k]].first, faecher[folge[k]].second, true);
                std::array<Integer, 4> e{};
                e[3] = f.FHRCheckNiveauGym(e[0], e[1], e[2], zweitbester);
                if (!erstes)
                    erstes = e;
                EXPECT_EQ(e, *erstes) << "run " << lauf;
                ++geprueft;
            } while (std::next_permutation(folge.begin(), folge.end()));
        }
    }
    EXPECT_GT(geprueft, 3000);
}

TEST_F(Tabelle, FHRCheckNiveauGymTakesAnyNumberOfRaisedSubjects)
{
    globalsModule.Schulform = "Gy";
    for (Integer r = 0; r < 14; ++r)
        zelle(globalsModule.Faechernam[r + 1].toLatin1().constData(), 1 + r / 2, 1 + r / 2, true);
    Integer punkte = 0, unterkurse = 0, anzahl = 0;
    f.FHRCheckNiveauGym(punkte, unterkurse, anzahl, true);
    EXPECT_EQ(anzahl, 14);
    EXPECT_EQ(punkte, 28); // rows 13 and 12, seven points each
    EXPECT_EQ(f.NS1[13].Auswahl, Marke::Rose);
    EXPECT_EQ(f.NS2[12].Auswahl, Marke::Rose);
}

TEST_F(Tabelle, FHRHansaSucheBestFindsTheBestCourseLeft)
{
    // A field without a grade is no course to double.
    Integer fach = 0, spalte = 7;
    f.FHRHansaSucheBest(fach, spalte);
    EXPECT_EQ(fach, -1) << "no grade at all: no course";
    EXPECT_EQ(spalte, 7);
    zelle("Eng", -1, 0);
    f.FHRHansaSucheBest(fach, spalte);
    EXPECT_EQ(fach, 2) << "0 points are a course";
    EXPECT_EQ(spalte, 2);

    zelle("Deu", 8, 12);
    zelle("Fra", 12, 5);
    f.FHRHansaSucheBest(fach, spalte);
    EXPECT_EQ(fach, 1);
    EXPECT_EQ(spalte, 2);

    globalsModule.fachanzahl = 0;
    spalte = 7;
    f.FHRHansaSucheBest(fach, spalte);
    EXPECT_EQ(fach, -1);
    EXPECT_EQ(spalte, 7);
}

TEST_F(Tabelle, FHRHansaSprTakesTheBetterDeutschCourseWithTwoRaisedLanguages)
{
    const struct {
        std::vector<const char*> erhoeht;
        Integer deu1, deu2;
        Integer doppelFach, doppelSpalte;
        Integer punkte, kurse, unterkurse, doppelDanach;
        const char* marken;
    } faelle[] = {
        {{"Eng"}, 10, 12, 5, 1, 0, 0, 0, 5, ""},
        {{"Deu", "Eng"}, 10, 12, 5, 1, 0, 0, 0, 5, ""}, // Deutsch itself is no language
        {{"Eng", "Spn"}, 10, 12, 5, 1, 12, 1, 0, 5, "Deu3g"},
        {{"Eng", "Fra"}, 10, 12, 1, 2, 24, 1, 0, 0, "Deu3g"},
        {{"Eng", "Fra"}, 12, 10, 1, 2, 12, 1, 0, 1, "Deu2g"},
        {{"Eng", "Fra"}, 9, 9, 1, 1, 9, 1, 0, 1, "Deu3g"}, // equal: the second semester
        {{"Eng", "Fra"}, 0, 0, 5, 1, 0, 1, 50, 5, "Deu3g"},
        {{"Eng", "Fra"}, 3, 2, 5, 1, 3, 1, 1, 5, "Deu2g"},
        // A raised language without a grade in the pair ("-") is no language taken.
        {{"Eng", "Fra-"}, 10, 12, 5, 1, 0, 0, 0, 5, ""},
        {{"Eng-", "Fra-"}, 10, 12, 5, 1, 0, 0, 0, 5, ""},
    };
    f.sem1 = 2;
    for (const auto& c : faelle) {
        f.noten.fill(0);
        f.auswahlloesch();
        f.flDeu = false;
        zelle("Deu", c.deu1, c.deu2);
        for (QString code : c.erhoeht) {
            const bool ohneNote = code.endsWith(QLatin1Char('-'));
            code.chop(ohneNote ? 1 : 0);
            const Integer r = zeileVon(code.toLatin1().constData());
            f.noten(r, 0) = 1;
            f.NS2[r].Text = f.NS3[r].Text = ohneNote ? QString() : QStringLiteral("8");
        }
        Integer punkte = 0, kurse = 0, unterkurse = 0, fach = c.doppelFach;
        f.FHRHansaSpr(punkte, kurse, unterkurse, fach, c.doppelSpalte);
        EXPECT_EQ(punkte, c.punkte) << c.marken;
        EXPECT_EQ(kurse, c.kurse) << c.marken;
        EXPECT_EQ(unterkurse, c.unterkurse) << c.marken;
        EXPECT_EQ(fach, c.doppelDanach) << c.marken;
        EXPECT_EQ(marken(), c.marken);
        EXPECT_EQ(f.flDeu, c.kurse == 1);
        if (c.kurse == 1) { // the taken course leaves the table, the other stays
            const Integer gewaehlt = c.deu2 < c.deu1 ? 1 : 2;
            EXPECT_EQ(f.noten(0, gewaehlt), -1);
            EXPECT_EQ(f.noten(0, 3 - gewaehlt), gewaehlt == 1 ? c.deu2 : c.deu1);
        }
    }
}

} // namespace
} // namespace fhrtest
