/*
 * Pins the small conversions between stored marks and their texts, the list splitter zerlege, the
 * short subject names and the start values of the shared state. Marks are integers in which
 * negative values carry special entries: note1 and note4 read text into them, note2, note3 and
 * note5 turn them into text. zerlege writes its fields from element 1 on and reports their number
 * through its last argument. Most tests use local objects; the last one swaps a fresh state into
 * globalsModule, because effektiveSchulform reads it from there, and must swap the old one back.
 */
#include "model/globals.h"

#include <gtest/gtest.h>

namespace {

// One input with the results of both readers, since they disagree on the same text: for "--" note1
// gives -10 and note4 gives -100.
struct TextToValue {
    const char* input;
    Integer note1;
    Integer note4;
};

class CellTextToValue : public ::testing::TestWithParam<TextToValue> {};

TEST_P(CellTextToValue, EntryAndGradeFileConversions)
{
    const TextToValue& c = GetParam();
    const QString t = QString::fromUtf8(c.input);
    EXPECT_EQ(note1(t), c.note1) << "note1(" << c.input << ")";
    EXPECT_EQ(note4(t), c.note4) << "note4(" << c.input << ")";
}

// note1 gives -1 for blank text, -10 and -5 for exactly "--" and "-", and 0 for text it cannot
// read. It ignores blanks around a number but not around a dash, so " - " is 0. note4 gives -100
// for whatever is not a plain number, even " 12 ". Both cut 7.9 down to 7, and neither limits the
// range: 20 stays 20.
INSTANTIATE_TEST_SUITE_P(Cases, CellTextToValue,
                         ::testing::Values(TextToValue{"", -1, -100}, TextToValue{"   ", -1, -100},
                                           TextToValue{"--", -10, -100}, TextToValue{"-", -5, -100},
                                           TextToValue{" - ", 0, -100}, TextToValue{"12", 12, 12},
                                           TextToValue{" 12 ", 12, -100}, TextToValue{"7.9", 7, 7},
                                           TextToValue{"12abc", 0, -100}, TextToValue{"abc", 0, -100},
                                           TextToValue{"20", 20, 20}, TextToValue{"-3", -3, -3},
                                           TextToValue{"-1", -1, -1}, TextToValue{"-100", -100, -100}));

struct ValueToText {
    Integer value;
    const char* note2;
    const char* note5;
};

class CellValueToText : public ::testing::TestWithParam<ValueToText> {};

TEST_P(CellValueToText, EntryAndGridTexts)
{
    const ValueToText& c = GetParam();
    EXPECT_EQ(note2(c.value), QString::fromUtf8(c.note2)) << "note2(" << c.value << ")";
    EXPECT_EQ(note5(c.value), QString::fromUtf8(c.note5)) << "note5(" << c.value << ")";
}

// The values sit on the edges of the ranges. note2 shows "--" up to -6, "-" from -5 to -2 and
// nothing for -1, so the -10, -5 and -1 of note1 return to their texts. note5 drops the sign from
// -20 upwards and is empty at -21 and below.
INSTANTIATE_TEST_SUITE_P(Cases, CellValueToText,
                         ::testing::Values(ValueToText{-100, "--", ""}, ValueToText{-21, "--", ""},
                                           ValueToText{-20, "--", "20"}, ValueToText{-10, "--", "10"},
                                           ValueToText{-6, "--", "6"}, ValueToText{-5, "-", "5"},
                                           ValueToText{-2, "-", "2"}, ValueToText{-1, "", "1"},
                                           ValueToText{0, "0", "0"}, ValueToText{15, "15", "15"}));

// note3 takes text, not a number: blank text and -100 print nothing, other numbers lose their
// sign, and unreadable text prints as 0.
TEST(CellValues, Note3PrintsAbsoluteStoredValues)
{
    EXPECT_EQ(note3(QString()), QString());
    EXPECT_EQ(note3(QStringLiteral("  ")), QString());
    EXPECT_EQ(note3(QStringLiteral("-100")), QString());
    EXPECT_EQ(note3(QStringLiteral("12")), QStringLiteral("12"));
    EXPECT_EQ(note3(QStringLiteral("-3")), QStringLiteral("3"));
    EXPECT_EQ(note3(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(note3(QStringLiteral("abc")), QStringLiteral("0"));
}

TEST(ListSplitting, DefaultYearGroupList)
{
    BoundedArray<QString, 35> arr;
    Integer n = 0;
    zerlege(QStringLiteral("Deu, Eng, Frz, Spa, Spn, Kun, Mus, The, Mpr, PGW, Geo, Ges, Wir, Rel, Phi, Päd, Mat, "
                           "Bio, Che, Phy, Inf, Spo, Sem"),
            QStringLiteral(","), arr, n);
    EXPECT_EQ(n, 23);
    EXPECT_EQ(arr[1], QStringLiteral("Deu"));
    EXPECT_EQ(arr[2], QStringLiteral("Eng"));
    EXPECT_EQ(arr[16], QStringLiteral("Päd"));
    EXPECT_EQ(arr[23], QStringLiteral("Sem"));
    EXPECT_EQ(arr[0], QString());
}

// A last empty field is not counted, but one further in is: "Deu,Eng," has 2 fields, while
// "Deu,Eng,," has 3 because just the final one is dropped. Blank text is a single empty field and
// so counts 0.
TEST(ListSplitting, EmptyFieldsAtTheEndAndInside)
{
    struct Case {
        const char* list;
        Integer n;
    };
    for (const Case& c :
         {Case{"Deu,Eng,", 2}, Case{"Deu,Eng,,", 3}, Case{"Deu,,Eng", 3}, Case{"", 0}, Case{"   ", 0}}) {
        BoundedArray<QString, 35> arr;
        arr.fill(QStringLiteral("old"));
        // A start value that no split can give shows that n is set even for an empty list.
        Integer n = -7;
        zerlege(QString::fromUtf8(c.list), QStringLiteral(","), arr, n);
        EXPECT_EQ(n, c.n) << c.list;
        EXPECT_EQ(arr[0], QStringLiteral("old")) << "element 0 is never touched";
    }
    BoundedArray<QString, 35> arr;
    arr.fill(QStringLiteral("old"));
    Integer n = 0;
    zerlege(QStringLiteral("Deu,,Eng"), QStringLiteral(","), arr, n);
    EXPECT_EQ(arr[2], QString());
    EXPECT_EQ(arr[4], QStringLiteral("old")) << "elements after the field count keep what they held";
    // Four pieces and a count of 3: element 4 is overwritten although n does not include it, so a
    // caller cannot rely on elements past n keeping their content.
    zerlege(QStringLiteral("Deu,Eng,,"), QStringLiteral(","), arr, n);
    EXPECT_EQ(arr[3], QString());
    EXPECT_EQ(arr[4], QString()) << "the dropped last field is still written";
}

TEST(ListSplitting, LongerSeparatorWithoutOverlap)
{
    BoundedArray<QString, 10> arr;
    Integer n = 0;
    // The search goes on behind a separator it has found: of "---" the first two dashes separate
    // and the third begins the next field, "- c".
    zerlege(QStringLiteral("a -- b --- c"), QStringLiteral("--"), arr, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(arr[2], QStringLiteral("b"));
    EXPECT_EQ(arr[3], QStringLiteral("- c"));
}

TEST(ListSplitting, GradeFileLineKeepsTheLastBufferFieldWhenShorter)
{
    BoundedArray<QString, 14> buf;
    // With 13 fields, element 14 has to survive: readers of short grade-file lines see what an
    // earlier line left there.
    buf[14] = QStringLiteral("keep");
    Integer n = 0;
    zerlege(QStringLiteral("1;2;3;4;5;6;7;8;9;10;11;12;13"), QStringLiteral(";"), buf, n);
    EXPECT_EQ(n, 13);
    EXPECT_EQ(buf[13], QStringLiteral("13"));
    EXPECT_EQ(buf[14], QStringLiteral("keep"));
}

TEST(ListSplitting, OverLongListNeverWritesPastTheBound)
{
    BoundedArray<QString, 35> arr;
    QStringList codes;
    for (int i = 1; i <= 40; ++i)
        codes << QStringLiteral("F%1").arg(i);
    Integer n = 0;
    EXPECT_THROW(zerlege(codes.join(QLatin1Char(',')), QStringLiteral(","), arr, n), OutOfBoundsException);
    // After the exception n is the full 40 although the writing stopped at element 35, so n must
    // not serve as a loop limit for arr then.
    EXPECT_EQ(n, 40);
    EXPECT_EQ(arr[35], QStringLiteral("F35"));
}

TEST(SubjectShortName, PrintForms)
{
    EXPECT_EQ(FachKurz(QStringLiteral("Politik/Gesellschaft/Wirtschaft")), QStringLiteral("Pol./Ges./Wirtsch."));
    EXPECT_EQ(FachKurz(QStringLiteral("POLITIK")), QStringLiteral("Pol./Ges./Wirtsch."));
    EXPECT_EQ(FachKurz(QStringLiteral("Darstellendes Spiel")), QStringLiteral("Darstell. Spiel"));
    EXPECT_EQ(FachKurz(QStringLiteral("Deutsch")), QStringLiteral("Deutsch"));
    // Two letters are not enough to be taken for "Politik", while the word itself counts in upper
    // case too.
    EXPECT_EQ(FachKurz(QStringLiteral("Po")), QStringLiteral("Po"));
}

TEST(SharedState, StartValues)
{
    const GlobalsModule g;
    EXPECT_EQ(g.fachanzahl, 0);
    EXPECT_EQ(g.factor, 1);
    EXPECT_EQ(g.daten(30, 13), 0);
    // note2 prints 0 as "0", so a fresh matrix holds marks of zero rather than empty cells until
    // it is filled.
    EXPECT_EQ(g.daten(1, 1), 0) << "not KeineNote before any copy or load";
    EXPECT_EQ(g.Faechernam.upperBound(), 35);
    EXPECT_EQ(g.gDirectives.size(), 1U);
    EXPECT_EQ(g.gDirectives[0], nullptr);
    EXPECT_TRUE(g.jg.isEmpty());
    GlobalsModule s;
    s.Schulform = QString();
    // From here s holds the state that was there before, until the swap at the end puts it back.
    // The checks between are EXPECT, which do not leave the test early and skip that swap.
    std::swap(globalsModule, s);
    EXPECT_EQ(effektiveSchulform(), QStringLiteral("Gy"));
    globalsModule.Schulform = QStringLiteral("HaK");
    EXPECT_EQ(effektiveSchulform(), QStringLiteral("HaK"));
    // The spelling is normalised whatever the case, and a missing form or "Gymnasium" gives "Gy".
    globalsModule.Schulform = QStringLiteral("agy");
    EXPECT_EQ(effektiveSchulform(), QStringLiteral("AGy"));
    globalsModule.Schulform = QStringLiteral("Gymnasium");
    EXPECT_EQ(effektiveSchulform(), QStringLiteral("Gy"));
    std::swap(globalsModule, s);
}

} // namespace
