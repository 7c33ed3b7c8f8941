/*
 * PFFaerben is compared here, row by row, with hand-written colours for the four examination
 * subjects in globalsModule.PF. SetUp first builds the catalogue, the list and the labels in FA,
 * because the colouring works on those label texts; a test then sets PF through pruefungen and
 * reads back one colour per row in use. The RecordingUi shows whether the colouring reported
 * anything while it ran.
 */
#include "abitur/highlight.h"

#include "block1_fixture.h"
#include "model/subjects.h"
#include "platform/ui_service.h"

#include <array>
#include <vector>

namespace {

class FaerbenTest : public AbiturTest {
protected:
    void SetUp() override
    {
        AbiturTest::SetUp();
        const SubjectRow zeilen[] = {
            {"Deu", "Deutsch", "1", ""},    {"Eng", "Englisch", "1", ""},   {"Spn", "Spanisch", "1", "neu"},
            {"Ges", "Geschichte", "1", ""}, {"Mth", "Mathematik", "1", ""}, {"Bio", "Biologie", "1", ""},
            {"Spo", "Sport", "1", ""},
        };
        ASSERT_TRUE(insertSubjects(zeilen, 100));
        liste({"Deu", "Eng", "Spn", "Ges", "Mth", "Bio", "Xyz", "Spo"}, 2, 3, 3, 4, 6);
        // The labels as the window writes them when it opens; "Xyz" is not in the catalogue.
        ScopedUi still(rec);
        // The list counts from 1 and the labels from 0, so row i has its label at FA[i - 1].
        for (Integer i = 1; i <= globalsModule.fachanzahl; ++i)
            FA[i - 1] = Fachname(globalsModule.Faechernam[i]);
        // Drops what the label lookups recorded, so that a test sees just the messages of its own
        // call.
        rec.clear();
    }

    void pruefungen(const char* p1, const char* p2, const char* p3, const char* p4)
    {
        globalsModule.PF[1] = QString::fromUtf8(p1);
        globalsModule.PF[2] = QString::fromUtf8(p2);
        globalsModule.PF[3] = QString::fromUtf8(p3);
        globalsModule.PF[4] = QString::fromUtf8(p4);
    }

    RecordingUi rec;
    BoundedArray<QString, 29> FA;
};

constexpr Farbe S = FarbeSchwarz;
constexpr Farbe R = FarbeSchriftlich;
constexpr Farbe B = FarbeMuendlich;

TEST_F(FaerbenTest, WrittenRedOralBlueOthersBlack)
{
    ScopedUi scope(rec);
    EXPECT_EQ(FA[2], QStringLiteral("Spanisch (neu)"));
    EXPECT_EQ((FarbeSchriftlich), (Farbe{207, 0, 0}));
    EXPECT_EQ((FarbeMuendlich), (Farbe{0, 0, 255}));

    struct Fall {
        std::array<const char*, 4> PF;
        std::vector<Farbe> farben;
    };
    // The colours stand in list order: Deu, Eng, Spn, Ges, Mth, Bio, Xyz, Spo. In the first case
    // examinations 1 to 3 turn rows 1, 5 and 4 red and the oral one, Bio, turns row 6 blue.
    const std::vector<Fall> faelle{
        {{"Deu", "Mth", "Ges", "Bio"}, {R, S, S, R, R, B, S, S}},
        // A new subject for examination 2: the former one turns black again.
        {{"Deu", "Spn", "Ges", "Bio"}, {R, S, R, R, S, B, S, S}},
        // The same subject twice: the first examination's colour, the later one counting as
        // one without a subject.
        {{"Bio", "Spn", "Ges", "Bio"}, {S, S, R, R, S, R, S, S}},
        {{"Spo", "", "", "Spo"}, {S, S, S, S, S, S, S, R}},
        {{"", "Spo", "", "Spo"}, {S, S, S, S, S, S, S, R}},
        // No examination subjects: all black.
        {{"", "", "", ""}, {S, S, S, S, S, S, S, S}},
    };
    for (const Fall& f : faelle) {
        pruefungen(f.PF[0], f.PF[1], f.PF[2], f.PF[3]);
        EXPECT_EQ(PFFaerben(FA), f.farben) << f.PF[0] << " " << f.PF[1] << " " << f.PF[2] << " " << f.PF[3];
    }
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(FaerbenTest, AnUnknownCodeIsReportedOnceAndMatchesTheLabelShowingIt)
{
    ScopedUi scope(rec);
    pruefungen("Deu", "Xyz", "Ges", "Xyz");
    EXPECT_EQ(PFFaerben(FA), (std::vector<Farbe>{R, S, S, R, S, S, R, S}));
    EXPECT_EQ(rec.messages(),
              std::vector<QString>{QStringLiteral("Datenfehler\n\nKonnte den Fachnamen zu 'Xyz' nicht finden.")});
}

TEST_F(FaerbenTest, OnlyTheRowsInUseAreColoured)
{
    ScopedUi scope(rec);
    // Bio is row 6 and so falls outside the five rows: the oral examination colours nothing, and
    // the result has five entries, not eight.
    globalsModule.fachanzahl = 5;
    FA[6] = QStringLiteral("Deutsch"); // a hidden row beyond the list keeps its colour
    pruefungen("Deu", "Mth", "Ges", "Bio");
    EXPECT_EQ(PFFaerben(FA), (std::vector<Farbe>{R, S, S, R, R}));
}

} // namespace
