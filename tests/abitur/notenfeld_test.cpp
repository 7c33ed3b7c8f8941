/*
 * These tests cover the predicates that sort a subject code into an area, and the matrix that
 * Notenfeld builds from the window's entries. The predicates read the list and its part limits
 * from the shared state, so a test calls liste or standardListe before asking. Notenfeld then
 * turns each row in use into level, four grades, role, area and hours, and reports whether sport
 * counts as raised. Several tests fill the matrix with a marker value first, to show which cells
 * are written and which are left alone.
 */
#include "abitur/notenfeld.h"
#include "abitur/predicates.h"
#include "block1_fixture.h"

namespace {

class Praedikate : public AbiturTest {};

TEST_F(Praedikate, AreaFollowsListRangeAndMainSubject)
{
    // Deu Eng | Spn | Kun Mpr Mpx Mu6 GeV | PGW PGV Ges GeW | Mat Bio BiV | Spo
    liste({"Deu", "Eng", "Spn", "Kun", "Mpr", "Mpx", "Mu6", "GeV", "PGW", "PGV", "Ges", "GeW", "Mat", "Bio", "BiV",
           "Spo"},
          2, 3, 8, 12, 15);
    // The limits after the list are the last rows of its parts, counted from 1: languages to 2,
    // new languages to 3, arts to 8, social sciences to 12, mathematics and sciences to 15. Mat
    // opens the last of these parts but is no science, and Spo lies behind it.
    const struct {
        const char* code;
        bool gw, ku, nw, nspr, musPr;
    } faelle[] = {
        {"PGW", true, false, false, false, false},
        {"PGV", true, false, false, false, false}, // variant of PGW in the social sciences
        {"Ges", true, false, false, false, false},
        {"GeW", false, false, false, false, false}, // note with further words
        {"GeV", false, false, false, false, false}, // in the arts part, note with a leading blank
        {"Kun", false, true, false, false, false},
        {"Mpr", false, false, false, false, true},
        {"MPR", false, false, false, false, true},
        {"Mpx", false, false, false, false, true},
        {"Mu6", false, false, false, false, false},
        {"Bio", false, false, true, false, false},
        {"BiV", false, false, true, false, false},
        {"Mat", false, false, false, false, false},
        {"Spn", false, false, false, true, false},
        {"Eng", false, false, false, false, false},
        {"Lat", false, false, false, false, false}, // not in the list
    };
    for (const auto& f : faelle) {
        const QString c = QString::fromUtf8(f.code);
        // All five predicates are asked for each code, so a code that fell into a second area
        // would fail too. Mpr, for example, stands among the arts rows but must not count as art.
        EXPECT_EQ(GWFach(c), f.gw) << f.code;
        EXPECT_EQ(KUFach(c), f.ku) << f.code;
        EXPECT_EQ(NWFach(c), f.nw) << f.code;
        EXPECT_EQ(NSprFach(c), f.nspr) << f.code;
        EXPECT_EQ(MusPrx(c), f.musPr) << f.code;
    }
}

TEST_F(Praedikate, SubjectOutsideItsRangeIsNotInTheArea)
{
    // "Ges" and the PGW variant stand in the arts part here.
    liste({"Deu", "Eng", "Kun", "Ges", "PGV", "PGW", "Mat"}, 2, 2, 5, 6, 7);
    // The parts end at rows 2, 2, 5, 6 and 7, which leaves PGW in row 6 as the one social science
    // row.
    EXPECT_FALSE(GWFach(QStringLiteral("Ges")));
    EXPECT_FALSE(GWFach(QStringLiteral("PGV")));
    // PGV stands in row 5, inside the arts part, but is a variant of PGW. Position and main
    // subject disagree, so it belongs to neither area.
    EXPECT_FALSE(KUFach(QStringLiteral("PGV")));
    EXPECT_TRUE(GWFach(QStringLiteral("PGW")));
    // No newly begun languages: NFS equals FSP.
    EXPECT_FALSE(NSprFach(QStringLiteral("Kun")));
}

TEST_F(Praedikate, ReligionAndMainSubjects)
{
    // A list of one subject shows that these answers do not depend on the list or its limits.
    liste({"Deu"}, 1, 1, 1, 1, 1);
    EXPECT_TRUE(RePhiFach(QStringLiteral("Rel"))); // not even in the list
    EXPECT_TRUE(RePhiFach(QStringLiteral("Phi")));
    EXPECT_TRUE(RePhiFach(QStringLiteral("ReV")));
    EXPECT_FALSE(RePhiFach(QStringLiteral("PGV")));
    EXPECT_EQ(HoleHauptfach(QStringLiteral("PGV")), QStringLiteral("PGW"));
    // The leading blank is kept, so this result does not equal "Ges" when compared.
    EXPECT_EQ(HoleHauptfach(QStringLiteral("GeV")), QStringLiteral(" Ges"));
    EXPECT_EQ(HoleHauptfach(QStringLiteral("Mat")), QStringLiteral("Mat")); // empty note
    EXPECT_EQ(HoleHauptfach(QStringLiteral("Xyz")), QStringLiteral("Xyz")); // no row
    EXPECT_EQ(HoleHauptfach(QStringLiteral("O'N")), QStringLiteral("PGW")); // the code is bound, not pasted
}

class NotenfeldTest : public AbiturTest {
protected:
    void SetUp() override
    {
        AbiturTest::SetUp();
        standardListe();
    }
};

TEST_F(NotenfeldTest, EmptyListKeepsInitialValues)
{
    // No row is in use, so the 12 entered in row 0 must not reach the matrix, and the flag passed
    // in as true must come back false.
    globalsModule.fachanzahl = 0;
    AbiturEingabe ein;
    ein.N1[0] = QStringLiteral("12");
    NotenfeldMatrix M;
    // A value that Notenfeld does not write, so untouched cells can be told from cells set to -1
    // or 0.
    M.fill(77);
    bool eASport = true;
    Notenfeld(ein, M, eASport);
    EXPECT_FALSE(eASport);
    for (Integer r = 0; r < AbiturZeilen; ++r) {
        // The initial values cover all the rows, not just those in use. The role starts at 0,
        // which means no role, while -1 stands for a missing value in the other columns.
        for (Integer c = 0; c <= 7; ++c)
            EXPECT_EQ(M(r, c), c == NotenSpalteRolle ? 0 : -1) << r << "," << c;
        EXPECT_EQ(M(r, 8), 77) << "column 8 untouched";
    }
}

TEST_F(NotenfeldTest, RowsCarryGradesLevelRoleAreaAndHours)
{
    AbiturEingabe ein;
    ein.Fremdspr = QStringLiteral("Eng: Englisch");
    pruefung(ein, 1, "Deu");
    pruefung(ein, 2, "Bio", true);
    pruefung(ein, 3, "Ges");
    pruefung(ein, 4, "Ges"); // chosen twice: one examination subject
    noten(ein, "Deu", {10, 11, 12, 13});
    ein.Niv[zeile("Deu")] = true;
    ein.wost[zeile("Deu")] = QStringLiteral("6");
    noten(ein, "Bio", {-1, -1, 7, -1});
    ein.Niv[zeile("Bio")] = true;
    ein.wost[zeile("Bio")] = QStringLiteral("3");
    noten(ein, "Kun", {5, 5, 5, 5}); // hours field empty: 0
    ein.Niv[zeile("Phy")] = true;    // raised, but no grade
    ein.wost[zeile("Phy")] = QStringLiteral("4");
    ein.N1[zeile("Mus")] = QStringLiteral("  "); // blanks only
    NotenfeldMatrix M;
    Notenfeld(ein, M);

    // Columns: 0 level, 1 to 4 grades, 5 role, 6 area, 7 hours. Level and hours need at least one
    // grade: Phy is raised with 4 hours but keeps -1 in both, while a single grade in semester 3
    // is enough for Bio. Role and area do not need one, as Ges shows. The 6 hours entered for Deu
    // arrive as 4.
    const struct {
        const char* code;
        std::array<Integer, 8> erwartet; // columns 0..7
    } faelle[] = {
        {"Deu", {1, 10, 11, 12, 13, 11, -1, 4}},           {"Eng", {-1, -1, -1, -1, -1, 1, -1, -1}},
        {"Spn", {-1, -1, -1, -1, -1, 0, BereichNSpr, -1}}, {"Kun", {-1, 5, 5, 5, 5, 0, BereichKU, 0}},
        {"Mus", {-1, -1, -1, -1, -1, 0, BereichKU, -1}},   {"PGW", {-1, -1, -1, -1, -1, 0, BereichGW, -1}},
        {"Ges", {-1, -1, -1, -1, -1, 10, BereichGW, -1}},  {"Mat", {-1, -1, -1, -1, -1, 1, -1, -1}},
        {"Bio", {1, -1, -1, 7, -1, 12, BereichNW, 3}},     {"Phy", {-1, -1, -1, -1, -1, 0, BereichNW, -1}},
    };
    for (const auto& f : faelle)
        for (Integer c = 0; c <= 7; ++c)
            EXPECT_EQ(M(zeile(f.code), c), f.erwartet[static_cast<std::size_t>(c)]) << f.code << " column " << c;
    for (Integer r = globalsModule.fachanzahl; r < AbiturZeilen; ++r)
        EXPECT_EQ(M(r, NotenSpalteRolle), 0);
}

TEST_F(NotenfeldTest, RoleCodes)
{
    // Role 0 is none, 1 a core subject without examination, 10 an examination subject, 11 one that
    // is also a core subject, and 12 the profile-giving one, core or not. With Ges in examinations
    // 1 and 2 the toggle at 2 is ignored (10); with Ges in 2 and 4 the one at 2 decides (12).
    const struct {
        const char* pf[4];
        bool prof[4];
        const char* code;
        Integer rolle;
    } faelle[] = {
        {{"Deu", "", "", ""}, {false, false, false, false}, "Deu", 11},
        {{"Deu", "", "", ""}, {true, false, false, false}, "Deu", 12},
        // A subject that several choosers name is one examination subject, with the role its
        // first examination gives it.
        {{"Mat", "Mat", "", ""}, {false, false, false, false}, "Mat", 11},
        {{"Ges", "Ges", "", ""}, {false, true, false, false}, "Ges", 10},
        {{"", "Ges", "", "Ges"}, {false, true, false, false}, "Ges", 12},
        {{"Deu", "Deu", "", "Deu"}, {false, false, false, false}, "Deu", 11},
        {{"", "", "", ""}, {true, true, true, true}, "Kun", 0},
        {{"eng", "", "", ""}, {false, false, false, false}, "Eng", 11}, // letter case ignored
    };
    for (const auto& f : faelle) {
        // Fresh entries for each case, so no chooser or toggle carries over from the one before.
        AbiturEingabe ein;
        ein.Fremdspr = QStringLiteral("Eng: Englisch");
        for (Integer j = 1; j <= 4; ++j)
            pruefung(ein, j, f.pf[j - 1], f.prof[j - 1]);
        NotenfeldMatrix M;
        Notenfeld(ein, M);
        EXPECT_EQ(M(zeile(f.code), NotenSpalteRolle), f.rolle) << f.code;
    }
}

TEST_F(NotenfeldTest, RaisedSportNeedsASemesterOneGrade)
{
    // Raised sport with a grade in semester 2 alone: the level column already says 1, but the flag
    // stays false, so the two must not be taken for the same thing.
    AbiturEingabe ein;
    ein.Niv[zeile("Spo")] = true;
    noten(ein, "Spo", {-1, 12, -1, -1});
    NotenMatrix30 M;
    // This matrix has one row more than Notenfeld fills; the 9 shows that row 30 is left alone.
    M.fill(9);
    bool eASport = true;
    Notenfeld(ein, M, eASport);
    EXPECT_FALSE(eASport);
    EXPECT_EQ(M(zeile("Spo"), NotenSpalteEA), 1);
    for (Integer c = 0; c <= 8; ++c)
        EXPECT_EQ(M(30, c), 9) << "row 30 untouched";

    // The semester 1 grade is the sole change, and it turns the flag on.
    noten(ein, "Spo", {12, 12, -1, -1});
    Notenfeld(ein, M, eASport);
    EXPECT_TRUE(eASport);
}

} // namespace
