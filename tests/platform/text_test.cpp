/*
 * Runs the text helpers on literal inputs, mostly at the edges where a conversion or a split could
 * go two ways. A table of ValCase rows feeds val and isNumeric the same input, so that their
 * different strictness shows; the other tests call the helpers directly and share no state.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

namespace {

struct ValCase {
    const char* input;
    double value;
    // True when the whole input is a number, so it can be false beside a value other than 0:
    // "12abc" gives 12 and false.
    bool numeric;
};

class TextValue : public ::testing::TestWithParam<ValCase> {};

TEST_P(TextValue, LeadingNumberAndNumericTestAgree)
{
    const ValCase& c = GetParam();
    const QString s = QString::fromUtf8(c.input);
    EXPECT_DOUBLE_EQ(text::val(s), c.value) << c.input;
    EXPECT_EQ(text::isNumeric(s), c.numeric) << c.input;
}

// A number needs a digit before its point: "7." still reads as 7 but ".5" as 0, and neither is
// numeric. A comma ends the number, so "1,5" gives 1. Leading blanks are skipped by val but
// refused by isNumeric.
INSTANTIATE_TEST_SUITE_P(Cases, TextValue,
                         ::testing::Values(ValCase{"12", 12, true}, ValCase{"  12", 12, false},
                                           ValCase{"12abc", 12, false}, ValCase{"abc", 0, false}, ValCase{"", 0, false},
                                           ValCase{"-", 0, false}, ValCase{"--", 0, false}, ValCase{"-3", -3, true},
                                           ValCase{"+4", 4, true}, ValCase{"7.9", 7.9, true},
                                           ValCase{"-7.9", -7.9, true}, ValCase{"7.", 7, false},
                                           ValCase{".5", 0, false}, ValCase{"1,5", 1, false},
                                           ValCase{"\t 8 ", 8, false}, ValCase{"0", 0, true}));

TEST(Text, WholeNumbersCutTowardZeroAndRoundHalfAwayFromZero)
{
    EXPECT_EQ(text::toInteger(7.9), 7);
    EXPECT_EQ(text::toInteger(-7.9), -7);
    EXPECT_EQ(text::intVal(QStringLiteral("-7.9")), -7);
    EXPECT_EQ(text::round(2.5), 3);
    EXPECT_EQ(text::round(-2.5), -3);
    EXPECT_EQ(text::round(2.4999), 2);
    // Values beyond the range of Integer stop at its maximum; a plain cast of 1e300 would be
    // undefined behaviour.
    EXPECT_EQ(text::toInteger(1e300), std::numeric_limits<Integer>::max());
    EXPECT_EQ(text::intVal(QStringLiteral("99999999999999999999999")), std::numeric_limits<Integer>::max());
    EXPECT_EQ(text::str(-12), QStringLiteral("-12"));
    EXPECT_EQ(text::str(0), QStringLiteral("0"));
}

TEST(Text, TrimRemovesBlanksTabsAndLineEndsOnly)
{
    EXPECT_EQ(text::trim(QStringLiteral(" \t\r\n Deu \n")), QStringLiteral("Deu"));
    EXPECT_EQ(text::trim(QStringLiteral("   ")), QString());
    EXPECT_EQ(text::trim(QStringLiteral("a b")), QStringLiteral("a b"));
}

TEST(Text, FieldsBetweenSeparators)
{
    // There is one field more than there are separators, so an empty text has one field.
    EXPECT_EQ(text::countFields(QString(), QStringLiteral(",")), 1);
    EXPECT_EQ(text::countFields(QStringLiteral("a,,b,"), QStringLiteral(",")), 4);
    EXPECT_EQ(text::nthField(QStringLiteral("a,,b,"), QStringLiteral(","), 3), QStringLiteral("b"));
    EXPECT_EQ(text::nthField(QStringLiteral("a,,b,"), QStringLiteral(","), 2), QString());
    EXPECT_EQ(text::nthField(QStringLiteral("a,b"), QStringLiteral(","), 9), QString());
    // A longer separator is found from the left without overlap, by the count as by the fields.
    EXPECT_EQ(text::countFields(QStringLiteral("a--b---c"), QStringLiteral("--")), 3);
    EXPECT_EQ(text::nthField(QStringLiteral("a--b---c"), QStringLiteral("--"), 3), QStringLiteral("-c"));
    EXPECT_EQ(text::countFields(QStringLiteral("aaa"), QStringLiteral("aa")), 2);
    EXPECT_EQ(text::left(QStringLiteral("Mathematik"), 3), QStringLiteral("Mat"));
    EXPECT_EQ(text::left(QStringLiteral("Ma"), 3), QStringLiteral("Ma"));
    // Positions count from 1: the fifth letter of "Mathematik" is the e. The same holds for inStr
    // below, which also ignores case.
    EXPECT_EQ(text::mid(QStringLiteral("Mathematik"), 5, 3), QStringLiteral("ema"));
    EXPECT_TRUE(text::same(QStringLiteral("PGW"), QStringLiteral("Pgw")));
    EXPECT_EQ(text::inStr(QStringLiteral("Kunst"), QStringLiteral("UN")), 2);
}

} // namespace
