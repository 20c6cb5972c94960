/*
 * Pins down the text that formatNumber gives for a value and a mask. The run of # signs, commas
 * and point at the start of the mask is the field, which fixes the width of the number; what
 * follows is copied behind it. Rows of value, mask and text go through expectAll, and the last
 * test holds the rounding against roundCents and roundThousandths.
 */
#include "kit/values/number_mask.h"

#include <gtest/gtest.h>

#include <limits>

#include "kit/values/rounding.h"

namespace th::kit {
namespace {

struct Case {
    double value;
    const char* mask;
    const char* text;
};

// A mismatch does not stop the loop, so one run reports the failing rows together.
void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) EXPECT_EQ(formatNumber(c.value, c.mask), c.text) << c.value << " in " << c.mask;
}

TEST(FormatNumber, RightAlignedAndRoundedToTheDecimalsShown) {
    expectAll({
        {12, "####", "  12"},
        {0, "####", "   0"},
        {12.3456, "######.### ", "    12.346 "},
        {12.5, "###.##", " 12.50"},
        {0.5, "###.##", "  0.50"},
        {2.5, "###", "  3"},
        {0.125, "#.##", "0.13"},  // a half goes up, not to even
        {1234.5, "####.", "1235."},
        {127, "###", "127"},
        {1.5, "###.######", "  1.500000"},
    });
}

// The sign has to fit inside the field: -12 fills ### exactly, but -123 needs four positions and
// becomes stars.
TEST(FormatNumber, MinusSignTakesAPosition) {
    expectAll({
        {-12, "###", "-12"},
        {-123, "###", "***"},
        {-0.125, "##.##", "-0.13"},  // a half goes away from zero
        {-0.001, "##.##", " 0.00"},  // no sign on a value that shows as 0
        {-0.0, "##.##", " 0.00"},
        {-12.5, "####.##", " -12.50"},
        {-0.5, "#.##", "-.50"},  // the zero before the point gives way
        {-0.5, "##.##", "-0.50"},
    });
}

// A comma in the field switches grouping on and counts as a position itself. The field
// #########,.## is thus 13 wide, just enough for -1,234,567.89, while 1234567 in ###,###.## needs
// 12 positions and has 10.
TEST(FormatNumber, ThousandsSeparators) {
    expectAll({
        {1234567.891, "#########,.##", " 1,234,567.89"},
        {-1234567.891, "#########,.##", "-1,234,567.89"},
        {123.45, "#########,.##", "       123.45"},
        {-123456, "#########,.##", "  -123,456.00"},
        {999, "#########,.##", "       999.00"},
        {1000, "#########,.##", "     1,000.00"},
        {12345.6789, "#####,.###", "12,345.679"},
        {123456.78, "###,###.##", "123,456.78"},
        {1234567, "###,###.##", "**********"},
        {-12.5, "####,.##", "  -12.50"},
        {1234, "#,###", "1,234"},
        {12345, "#,###", "*****"},
    });
}

TEST(FormatNumber, TextAfterTheFieldIsKept) {
    expectAll({
        {45.5, "###.##%", " 45.50%"},
        {-4.25, "###.##%", " -4.25%"},
        {1000, "###.##%", "******%"},
        {127, "###)?", "127)?"},
        {12, "/### full", "/### full"},  // no field: all text
    });
}

TEST(FormatNumber, TooWideOrNotANumberFillsTheField) {
    const double inf = std::numeric_limits<double>::infinity();
    expectAll({
        {999.994, "###.##", "999.99"},
        {999.996, "###.##", "******"},  // rounding carries into a new digit
        {12345, "####", "****"},
        {1e300, "####.##", "*******"},
        {std::numeric_limits<double>::max(), "###", "***"},
        {inf, "###.## ", "****** "},
        {-inf, "###", "***"},
        {std::numeric_limits<double>::quiet_NaN(), "###", "***"},
        {0.5, ".##", ".50"},
        {1.5, ".##", "***"},
    });
}

// Amounts on both sides of 2^64, where the digits come from an integer
// below it and from the double itself above it.
TEST(FormatNumber, LargeAmountsShowTheirExactDigits) {
    // The amount ending in .15 shows .16 because, multiplied by 100 as a double, it is exactly
    // 2^64; the text has those digits with a point before the last two.
    expectAll({
        {18446744073709549568.0, "####################", "18446744073709549568"},  // largest below 2^64
        {18446744073709551616.0, "####################", "18446744073709551616"},  // 2^64
        {-18446744073709551616.0, "#####################", "-18446744073709551616"},
        {1e20, "#####################.##", "100000000000000000000.00"},
        {184467440737095516.15, "###################.##", " 184467440737095516.16"},
        {1e22, "#############################,", "10,000,000,000,000,000,000,000"},
    });
}

// Below zero the two roundings part: -0.125 is shown as -0.13, but roundCents gives -0.12.
TEST(FormatNumber, AgreesWithStoredRoundingForAmountsOfZeroOrMore) {
    for (double value : {0.0, 0.005, 0.125, 2.675, 1.005, 12.345, 99.995, 1234.5678, 0.0049999}) {
        EXPECT_EQ(formatNumber(value, "######.##"), formatNumber(roundCents(value), "######.##")) << value;
        EXPECT_EQ(formatNumber(value, "######.###"), formatNumber(roundThousandths(value), "######.###")) << value;
    }
}

}  // namespace
}  // namespace th::kit
