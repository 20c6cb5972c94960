/*
 * Checks the lookups that turn a security type into its names, the data items it has, its income
 * wording and the defaults for a new entry. Types are numbered from 1 by letter, and 0 stands for
 * a letter that is no type.
 */
#include "data/security_type.h"

#include <gtest/gtest.h>

namespace th::select {
namespace {

TEST(SecurityType, LettersNumbersAndNames) {
    // The number is the letter's place in the alphabet up to O, 15; P is already outside.
    EXPECT_EQ(typeNumber('A'), 1);
    EXPECT_EQ(typeNumber('O'), 15);
    EXPECT_EQ(typeNumber('P'), 0);
    EXPECT_EQ(typeNumber(0), 0);
    EXPECT_EQ(typeLetter(8), 'H');
    EXPECT_EQ(typeName(8), " COMMON STOCK  ");
    EXPECT_EQ(typeName(0), " NOT DEFINED   ");
    EXPECT_EQ(typeName(16), " NOT DEFINED   ");
    EXPECT_EQ(listTypeName('N'), " COMPOS.INDEX ");
    // An unknown letter gives 14 blanks here, while typeName gives a text for unknown numbers.
    // Both keep their fixed width, so columns stay aligned.
    EXPECT_EQ(listTypeName('Z'), std::string(14, ' '));
    for (int type = 1; type <= kTypeCount; ++type) EXPECT_EQ(typeName(type).size(), 15u) << type;
}

TEST(SecurityType, ChangeScreenAllowsMoreThanTheAddSequenceAsks) {
    // These are two separate rules: an item not asked for during adding may still be open to
    // change later.
    EXPECT_FALSE(asksWhenAdding(2, DataItem::Beta));
    EXPECT_TRUE(canChange(2, DataItem::Beta));
    EXPECT_FALSE(asksWhenAdding(4, DataItem::PriceGoals));  // T-bills
    EXPECT_TRUE(canChange(4, DataItem::PriceGoals));
    EXPECT_FALSE(canChange(3, DataItem::PriceGoals));
    EXPECT_TRUE(canChange(8, DataItem::Category));
    EXPECT_FALSE(canChange(9, DataItem::Exchange));  // mutual funds
    EXPECT_FALSE(canChange(8, DataItem::Maturity));
    EXPECT_FALSE(asksWhenAdding(13, DataItem::Income));
}

TEST(SecurityType, IncomeQuestionAndHeading) {
    EXPECT_EQ(incomeKind(6), IncomeKind::InterestRate);
    EXPECT_EQ(incomeKind(14), IncomeKind::Dividend);
    EXPECT_EQ(incomeKind(10), IncomeKind::None);
    EXPECT_EQ(incomeHeading(1), "INT.RATE");
    EXPECT_EQ(incomeHeading(9), "DIVIDEND");
    EXPECT_EQ(incomeHeading(14), " INCOME ");
    EXPECT_EQ(incomeHeading(0), " INCOME ");
}

TEST(SecurityType, DefaultsOfANewSecurity) {
    struct Case {
        int type, maturityMonth;
        int beta, incomeClass;
        std::uint8_t schedule;
    };
    // For type 6 the low digit of the schedule follows the maturity month: 8 gives 2, while 3 and
    // 9, half a year apart, both give 3. Type 12 has no schedule even with a month.
    const Case cases[] = {
        {1, 0, 0, 3, 0x11},   {4, 3, 50, 1, 0xCC},  {5, 0, 50, 2, 0x66}, {6, 8, 75, 3, 0x62},
        {6, 3, 75, 3, 0x63},  {6, 9, 75, 3, 0x63},  {8, 0, 100, 3, 0x33}, {12, 5, 150, 3, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(defaultBeta(c.type), c.beta) << c.type;
        EXPECT_EQ(incomeClass(c.type), c.incomeClass) << c.type;
        EXPECT_EQ(incomeSchedule(c.type, c.maturityMonth), c.schedule) << c.type << "/" << c.maturityMonth;
    }
}

}  // namespace
}  // namespace th::select
