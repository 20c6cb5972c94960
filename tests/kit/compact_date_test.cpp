/*
 * Checks the compact date, a single number made of yr * 1000 + day of the year, with yr counted
 * from 1920: 4 January 1991 is 71004. It is converted from and to calendar dates, and on to a
 * running day number, a weekday and nine characters of text. One rule decides what is a date: the
 * nearest thousand gives the year, and the rest must be a day that year has. Other numbers give an
 * empty result, weekday 0 or blank text.
 */
#include "kit/values/compact_date.h"

#include <gtest/gtest.h>

#include <limits>

namespace th::kit {
namespace {

TEST(CompactDate, MonthLengthsAndLeapYears) {
    EXPECT_EQ(monthLength(72, 2), 29);  // 1992
    EXPECT_EQ(monthLength(73, 2), 28);
    EXPECT_EQ(monthLength(80, 2), 29);  // 2000
    EXPECT_EQ(monthLength(0, 2), 29);   // 1920
    // The four-year cycle goes on below 1920: -4 is 1916, a leap year, and -3 is 1917, a common
    // one.
    EXPECT_EQ(monthLength(-4, 2), 29);
    EXPECT_EQ(monthLength(-3, 2), 28);
    EXPECT_EQ(monthLength(71, 12), 31);
    EXPECT_EQ(monthLength(71, 0), 0);
    EXPECT_EQ(monthLength(71, 13), 0);
    EXPECT_EQ(yearLength(72), 366);
    EXPECT_EQ(yearLength(71), 365);
}

struct CalendarCase {
    int yr, month, day;
    long date;
};
// The dates around 1 March show the leap day: 31 + 29 + 1 = 61 gives 72061 in 1992, but 31 + 28 +
// 1 = 60 gives 73060 a year later.
const CalendarCase kCalendar[] = {
    {71, 1, 4, 71004},   {79, 12, 31, 79365}, {80, 1, 1, 80001},    {72, 2, 29, 72060},
    {72, 3, 1, 72061},   {73, 3, 1, 73060},   {72, 12, 31, 72366},  {0, 1, 1, 1},
    {139, 12, 31, 139365}, {70, 7, 27, 70208},
};

TEST(CompactDate, CalendarDatesBothWays) {
    for (const CalendarCase& c : kCalendar) {
        EXPECT_EQ(compactDate(c.yr, c.month, c.day), c.date);
        const auto split = splitCompactDate(static_cast<double>(c.date));
        ASSERT_TRUE(split) << c.date;
        EXPECT_EQ(split->yr, c.yr) << c.date;
        EXPECT_EQ(split->month, c.month) << c.date;
        EXPECT_EQ(split->day, c.day) << c.date;
    }
}

struct DaysCase {
    const char* what;
    double from;
    double to;
    long days;
};
// Negative dates follow the same rule. -635 is nearest to -1000, so it is yr -1, day 365. -3999 is
// yr -4, day 1, which is 366 + 3 * 365 = 1461 days before 1 January 1920.
const DaysCase kDaysBetween[] = {
    {"a day in one year", 70100, 70101, 1},
    {"a common year", 71001, 72001, 365},
    {"a leap year", 72001, 73001, 366},
    {"over the leap day", 72059, 72061, 2},  // 28 February to 1 March 1992
    {"across a year end", 71365, 72001, 1},
    {"the first day before 1920", -635, 1, 1},  // 31 December 1919
    {"four years before 1920", -3999, 1, 1461},
};

TEST(CompactDate, DayNumbersCountTheDaysBetweenDates) {
    EXPECT_EQ(dayNumber(1.0), 1);
    for (const DaysCase& c : kDaysBetween) {
        const auto from = dayNumber(c.from);
        const auto to = dayNumber(c.to);
        ASSERT_TRUE(from && to) << c.what;
        EXPECT_EQ(*to - *from, c.days) << c.what;
    }
    EXPECT_FALSE(dayNumber(71366.0));
}

TEST(CompactDate, NumbersThatAreNoDate) {
    const double inf = std::numeric_limits<double>::infinity();
    // 71000 is day 0, 71366 and 72367 lie one day past the end of their years, and 71600 is
    // nearest to 72000, which makes it day -400. The huge, infinite and NaN values must be refused
    // before a conversion to an integer, which is undefined for them in C++.
    for (double date : {0.0, 0.4, -0.0, 71000.0, 71366.0, 71400.0, 71600.0, 72367.0, 1e30, -1e30, inf,
                        std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_FALSE(toDayOfYear(date)) << date;
        EXPECT_FALSE(splitCompactDate(date)) << date;
        EXPECT_EQ(weekday(date), 0) << date;
    }
}

TEST(CompactDate, YearIsTheNearestThousandAndFractionsTheNearestDay) {
    const auto dayOfYear = toDayOfYear(71004.4);
    ASSERT_TRUE(dayOfYear);
    EXPECT_EQ(dayOfYear->yr, 71);
    EXPECT_EQ(dayOfYear->day, 4);
    // 71999.6 is taken as 72000, day 0 of 1992.
    EXPECT_FALSE(toDayOfYear(71999.6));
}

TEST(CompactDate, Weekday) {
    struct Case {
        double date;
        int weekday;
    };
    const Case cases[] = {
        {65002, 3},  // Wednesday 2 January 1985
        {64366, 1},  // Monday 31 December 1984
        {80001, 6},  // Saturday 1 January 2000
        {70208, 5},  // Friday 27 July 1990
        {1, 4},      // Thursday 1 January 1920
        {72060, 6},  // Saturday 29 February 1992
    };
    for (const Case& c : cases) EXPECT_EQ(weekday(c.date), c.weekday) << c.date;
    // Seven days on from any day is the same weekday, across year ends too.
    for (int day = 1; day <= 366 - 7; ++day) EXPECT_EQ(weekday(72, day), weekday(72, day + 7));
    // Day 362 of 1991 has three days left in its year, and four more reach day 4 of 1992: seven in
    // all.
    EXPECT_EQ(weekday(71, 365 - 3), weekday(72, 4));
}

TEST(FormatCompactDate, OrdersAndSeparators) {
    struct Case {
        double date;
        char order, separator;
        const char* text;
    };
    // M is month-day-year, D day-month-year, Y year-month-day and B year-day-month; an unknown
    // order such as X is treated as M. The year shows its last two digits, so yr 139, which is
    // 2059, reads 59.
    const Case cases[] = {
        {70208, 'M', '-', "JUL-27-90"}, {70208, 'D', '-', "27-JUL-90"}, {70208, 'Y', '-', "90-JUL-27"},
        {70208, 'B', '-', "90-27-JUL"}, {70208, 'M', '/', "JUL/27/90"}, {70208, 'D', ',', "27,JUL,90"},
        {80001, 'M', '-', "JAN-01-00"}, {71004, 'M', '.', "JAN.04.91"}, {79365, 'M', '-', "DEC-31-99"},
        {72060, 'D', '-', "29-FEB-92"}, {1, 'M', '-', "JAN-01-20"},     {139365, 'Y', '-', "59-DEC-31"},
        {70208, 'X', '-', "JUL-27-90"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatCompactDate(c.date, c.order, c.separator, ShownDates::displayRange), c.text) << c.date;
    }
}

TEST(FormatCompactDate, BlankOutsideTheShownDates) {
    const std::string blank(9, ' ');
    struct Case {
        double date;
        bool displayRange;  // shown in the display range
        bool aboveZero;     // shown when anything above 0 is
    };
    // The display range ends at 139365 and starts at 1, tested on the number as given: 0.5 is
    // outside it although it rounds to day 1. 139366 is blank under both settings because 2059 has
    // no day 366.
    const Case cases[] = {
        {0, false, false},        {-71004, false, false}, {0.5, false, true},  // the nearest day is 1
        {1, true, true},          {139365, true, true},   {140001, false, true},
        {139366, false, false},   {71400, false, false},  {1e30, false, false},
        {std::numeric_limits<double>::quiet_NaN(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatCompactDate(c.date, 'M', '-', ShownDates::displayRange) != blank, c.displayRange) << c.date;
        EXPECT_EQ(formatCompactDate(c.date, 'M', '-', ShownDates::aboveZero) != blank, c.aboveZero) << c.date;
    }
    EXPECT_EQ(formatCompactDate(140001, 'M', '-', ShownDates::aboveZero), "JAN-01-60");
}

}  // namespace
}  // namespace th::kit
