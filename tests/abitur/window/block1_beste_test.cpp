// „Block 1 : Kurse“ counts the best Block 1 the rules allow, in either order of two rows: where
// two subjects could cover an area, the one whose leftover courses are worth more as further
// courses; where one more course lifts the rounded E, that course, up to 40 courses.
//
// Every student has the same year group,
//   Deu | Eng | Kun, Mus | Geo, Ges | Mat, Bio, Che, Phy | Spo, Sem
// German (raised, the doubled core subject), Biology (raised, the doubled profile subject),
// Mathematics and English as examinations, English as the core language; a subject without
// grades is left empty. At the Gymnasium and the Hansa-Kolleg the obligatory courses are 24
// (German and Biology twice, Mathematics, English, one subject each of the arts and the social
// sciences), so 32 courses count 40 times and E is P itself; at the Abendgymnasium they are 18
// (two single courses of the social sciences instead of the two areas).

#include "ahr_fixture.h"

namespace {

struct Noten {
    const char* code;
    std::array<int, 4> punkte; // -1: no grade
};

struct Fall {
    const char* name;
    const char* schulform; // "Gy", "HaK" or "AGy"
    std::vector<Noten> noten;
    std::array<const char*, 2> getauscht; // the two subjects whose rows change places
    const char* block1;
    const char* kurse;
    // The marks of the two subjects, semester by semester: g grey, - white.
    std::array<const char*, 2> marken;
};

void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

// German 13 and Biology 12 doubled, Mathematics and English 12: 2 · (52 + 48) + 48 + 48 = 296.
const std::vector<Noten> kRest = {
    {"Deu", {13, 13, 13, 13}}, {"Bio", {12, 12, 12, 12}}, {"Mat", {12, 12, 12, 12}}, {"Eng", {12, 12, 12, 12}}};

std::vector<Noten> mit(std::vector<Noten> noten, const std::vector<Noten>& dazu)
{
    noten.insert(noten.end(), dazu.begin(), dazu.end());
    return noten;
}

const Fall kFaelle[] = {
    // Geographie 10/15/15/15 (55) has the higher sum, Geschichte 13/13/15/11 (52) the better
    // leftovers. 32 courses, so 8 further ones: Sport's 15s, Seminar's 15 and three of the other
    // subject. Geschichte covering the area: 296 + Kunst 48 + 52 + 60 + 15 + Geographie 15 + 15 + 15
    // = 516. Geographie covering it: 296 + 48 + 55 + 60 + 15 + Geschichte 15 + 13 + 13 = 515.
    // A 33rd course (11 or 10) would lower E.
    {"Gesellschaftswissenschaft",
     "Gy",
     mit(kRest, {{"Kun", {12, 12, 12, 12}},
                 {"Geo", {10, 15, 15, 15}},
                 {"Ges", {13, 13, 15, 11}},
                 {"Spo", {15, 15, 15, 15}},
                 {"Sem", {15, -1, -1, -1}}}),
     {"Geo", "Ges"},
     "516",
     "Block 1 (32 Kurse)",
     {"-ggg", "gggg"}},
    // Musik 10/8/5/9 and Kunst 8/7/6/11 have equal sums (32); Kunst has the higher lowest grade.
    // 8 further courses: Sport's four and Seminar's three 15s and the other subject's best.
    // Musik covering the arts: 296 + Geschichte 48 + 32 + 105 + Kunst 11 = 492; Kunst covering
    // them: 296 + 48 + 32 + 105 + Musik 10 = 491.
    {"Kuenste",
     "Gy",
     mit(kRest, {{"Ges", {12, 12, 12, 12}},
                 {"Kun", {8, 7, 6, 11}},
                 {"Mus", {10, 8, 5, 9}},
                 {"Spo", {15, 15, 15, 15}},
                 {"Sem", {15, 15, 15, -1}}}),
     {"Kun", "Mus"},
     "492",
     "Block 1 (32 Kurse)",
     {"---g", "gggg"}},
    // Geographie 10/15/11/12 and Geschichte 13/13/10/12 are alike in sum (48), deficits and
    // lowest grade: only the order of the rows told them apart. 8 further courses: six 15s of Sport and Seminar and two
    // of the other subject.
    // Geschichte covering the area: 296 + Kunst 48 + 48 + 90 + Geographie 15 + 12 = 509;
    // Geographie covering it: 296 + 48 + 48 + 90 + Geschichte 13 + 13 = 508.
    {"GleicheSummen",
     "HaK",
     mit(kRest, {{"Kun", {12, 12, 12, 12}},
                 {"Geo", {10, 15, 11, 12}},
                 {"Ges", {13, 13, 10, 12}},
                 {"Spo", {15, 15, 15, 15}},
                 {"Sem", {15, 15, -1, -1}}}),
     {"Geo", "Ges"},
     "509",
     "Block 1 (32 Kurse)",
     {"-g-g", "gggg"}},
    // Obligatory: 2 · (40 + 40) + Mathematik 36 + Englisch 36 + Kunst 32 + Geschichte 31 = 295.
    // Further: eleven 12s (Sport, Seminar, Chemie 1–3) and five 10s (Chemie 4, Physik). With the
    // 12s: 35 courses, P 427, S 43, E 397.2; each 10 raises E a little without changing the
    // rounded figure (437/44 → 397.3 … 467/47 → 397.4) until the fifth: 40 courses, P 477,
    // S 48, 40 · 477 / 48 = 397.5, so 398.
    {"VierzigKurse",
     "HaK",
     {{"Deu", {10, 10, 10, 10}},
      {"Bio", {10, 10, 10, 10}},
      {"Mat", {9, 9, 9, 9}},
      {"Eng", {9, 9, 9, 9}},
      {"Kun", {8, 8, 8, 8}},
      {"Ges", {8, 8, 8, 7}},
      {"Spo", {12, 12, 12, 12}},
      {"Sem", {12, 12, 12, 12}},
      {"Che", {12, 12, 12, 10}},
      {"Phy", {10, 10, 10, 10}}},
     {"Che", "Phy"},
     "398",
     "Block 1 (40 Kurse)",
     {"gggg", "gggg"}},
    // Obligatory: 2 · (32 + 32) + Mathematik 32 + Englisch 32 + Geschichte's two courses 16 = 208
    // from 18 courses. Further: six 15s (Sport, Chemie 1–2) and three 10s (Chemie 3, Physik 1–2).
    // All 27 courses: P 208 + 90 + 30 = 328, S 35, 40 · 328 / 35 = 374.9, so 375; without the
    // last 10, 318 / 34 gives 374.1.
    {"Abendgymnasium",
     "AGy",
     {{"Deu", {8, 8, 8, 8}},
      {"Bio", {8, 8, 8, 8}},
      {"Mat", {8, 8, 8, 8}},
      {"Eng", {8, 8, 8, 8}},
      {"Ges", {8, 8, -1, -1}},
      {"Spo", {15, 15, 15, 15}},
      {"Che", {15, 15, 10, -1}},
      {"Phy", {10, 10, -1, -1}}},
     {"Che", "Phy"},
     "375",
     "Block 1 (27 Kurse)",
     {"ggg-", "gg--"}},
};

class Block1Beste : public AHRTest, public ::testing::WithParamInterface<std::tuple<Fall, bool>> {
protected:
    void SetUp() override
    {
        AHRTest::SetUp();
        const SubjectRow weitere[] = {{"Geo", "Geographie", "2", ""}, {"Che", "Chemie", "3", ""}};
        ASSERT_TRUE(insertSubjects(weitere, 100));
    }

    // The year group, with the two subjects of the case in the given order.
    static void jahrgang(const Fall& f, bool getauscht)
    {
        QStringList codes = {"Deu", "Eng", "Kun", "Mus", "Geo", "Ges", "Mat", "Bio", "Che", "Phy", "Spo", "Sem"};
        if (getauscht)
            codes.swapItemsAt(codes.indexOf(QLatin1String(f.getauscht[0])),
                              codes.indexOf(QLatin1String(f.getauscht[1])));
        liste(codes, 2, 2, 4, 6, 10);
    }
};

TEST_P(Block1Beste, CountsTheBestSelectionInEitherOrder)
{
    const auto& [f, getauscht] = GetParam();
    jahrgang(f, getauscht);
    AHRDaten& w = oeffnen();
    const QString form = QString::fromLatin1(f.schulform);
    if (form == QStringLiteral("HaK"))
        klick(w.Hansa());
    else if (form == QStringLiteral("AGy"))
        klick(w.Abend());
    ASSERT_EQ(w.Hansa().value(), form == QStringLiteral("HaK"));
    ASSERT_EQ(w.Abend().value(), form == QStringLiteral("AGy"));
    pruefungsfaecher(w);
    klick(w.Niv(zeile(QStringLiteral("Deu"))));
    klick(w.Niv(zeile(QStringLiteral("Bio"))));
    for (const Noten& n : f.noten)
        noten(w, QString::fromLatin1(n.code), n.punkte);

    klick(w.BerMax());
    EXPECT_EQ(w.AHRGk().text(), QString::fromLatin1(f.block1));
    EXPECT_EQ(w.Block1Text().text(), QString::fromLatin1(f.kurse));
    EXPECT_EQ(AHRDaten::lampe(w.Canvas22()), LampeGruen);
    EXPECT_TRUE(recorder.messages().empty());
    for (std::size_t j = 0; j < 2; ++j)
        EXPECT_EQ(marken(w, f.getauscht[j]), QString::fromLatin1(f.marken[j])) << f.getauscht[j];
}

INSTANTIATE_TEST_SUITE_P(Faelle, Block1Beste, ::testing::Combine(::testing::ValuesIn(kFaelle), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Fall, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_getauscht" : "");
                         });

} // namespace
