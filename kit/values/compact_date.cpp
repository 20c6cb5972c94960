/*
 * Packs calendar dates into single date numbers and takes them apart again for day counts,
 * weekdays and display. The functions given a date number go through toDayOfYear, which turns down
 * whatever is no date, so the arithmetic after it can rely on a day that exists in its year. The
 * overloads taking year and day separately skip that check. Only constant tables are shared, so
 * calls may come in any order.
 */
#include "kit/values/compact_date.h"

#include <array>
#include <cmath>
#include <string_view>

namespace th::kit {
namespace {

constexpr std::array<int, 12> kMonthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<std::string_view, 12> kMonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// Day 365 of yr 139, which is 31 December 2059: 139 does not divide by 4, so that year has no day
// 366.
constexpr double kLastDisplayedDate = 139365;
// Far beyond any real date (a million years on), and small enough that the
// year part fits an int.
constexpr double kLargestDateMagnitude = 1e9;

bool isLeapYear(int yr) { return yr % 4 == 0; }

// Remainder of a / b taking the sign of b (b > 0), for years and day counts
// before 1920.
long long floorMod(long long a, long long b) {
    // The % operator keeps the sign of a: -1 % 4 is -1, and adding b makes it 3.
    const long long r = a % b;
    return r < 0 ? r + b : r;
}

// n must lie in 0-99; a larger one would give a first character that is no digit.
std::string twoDigits(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

bool isShown(double date, ShownDates shown) {
    switch (shown) {
        case ShownDates::displayRange: return date >= 1 && date <= kLastDisplayedDate;
        case ShownDates::aboveZero: return date > 0;
    }
    return false;
}

}  // namespace

int yearLength(int yr) { return isLeapYear(yr) ? 366 : 365; }

int monthLength(int yr, int month) {
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(yr) ? 29 : kMonthLengths[month - 1];
}

long compactDate(int yr, int month, int day) {
    long dayOfYear = day;
    for (int m = 1; m < month; ++m) dayOfYear += monthLength(yr, m);
    return yr * 1000L + dayOfYear;
}

std::optional<DayOfYear> toDayOfYear(double date) {
    // Written as a negated "less than" so that a NaN, which fails every such comparison, is turned
    // down too. The limit also keeps lround within range.
    if (!(std::fabs(date) < kLargestDateMagnitude)) return std::nullopt;
    const long whole = std::lround(date);
    // A day is at most 366, less than half of 1000, so rounding finds the year: 70208 gives 70 and
    // day 208. Truncating would fail before 1920, where -900 is yr -1, day 100.
    const long yr = std::lround(static_cast<double>(whole) / 1000);
    const long day = whole - yr * 1000;
    if (day < 1 || day > yearLength(static_cast<int>(yr))) return std::nullopt;
    return DayOfYear{static_cast<int>(yr), static_cast<int>(day)};
}

long dayNumber(int yr, int dayOfYear) {
    // A leap year before every year whose offset divides by 4, 1920 first.
    const long leapYearsBefore = static_cast<long>((static_cast<long long>(yr) + 3 - floorMod(yr + 3, 4)) / 4);
    // 1 January 1921 is 365 + 1 + 1 = 367, following day 366, the last of the leap year 1920.
    return 365L * yr + leapYearsBefore + dayOfYear;
}

std::optional<long> dayNumber(double date) {
    const std::optional<DayOfYear> dayOfYear = toDayOfYear(date);
    if (!dayOfYear) return std::nullopt;
    return dayNumber(dayOfYear->yr, dayOfYear->day);
}

std::optional<MonthDay> splitCompactDate(double date) {
    const std::optional<DayOfYear> dayOfYear = toDayOfYear(date);
    if (!dayOfYear) return std::nullopt;
    MonthDay result{dayOfYear->yr, 1, dayOfYear->day};
    // Ends by December because toDayOfYear has held the day within the year; past month 12 the
    // length is 0 and nothing more would be subtracted. For 70208, six months take 181 days from
    // 208, leaving 27 July.
    while (result.day > monthLength(result.yr, result.month)) {
        result.day -= monthLength(result.yr, result.month);
        ++result.month;
    }
    return result;
}

int weekday(int yr, int dayOfYear) {
    // INT((YR - 1) x 365.25), exactly: 365.25 = 1461 / 4, floored.
    const long long yearDays = (yr - 1LL) * 1461;
    // For yr 70, day 208: 69 x 1461 / 4 floors to 25202, and 25202 + 208 + 5 leaves 5 on division
    // by 7, a Friday.
    const long long daysBefore = (yearDays - floorMod(yearDays, 4)) / 4;
    const long long day = floorMod(daysBefore + dayOfYear + 5, 7);
    return day == 0 ? 7 : static_cast<int>(day);
}

int weekday(double date) {
    const std::optional<DayOfYear> dayOfYear = toDayOfYear(date);
    return dayOfYear ? weekday(dayOfYear->yr, dayOfYear->day) : 0;
}

std::string formatCompactDate(double date, char order, char separator, ShownDates shown) {
    const std::optional<MonthDay> split = isShown(date, shown) ? splitCompactDate(date) : std::nullopt;
    if (!split) return std::string(9, ' ');

    const std::string month(kMonthNames[split->month - 1]);
    const std::string day = twoDigits(split->day);
    // Offset 70 shows as 90, and 139 as 59 because the century is dropped.
    const std::string year = twoDigits(static_cast<int>(floorMod(split->yr + 20LL, 100)));
    const auto join = [separator](const std::string& a, const std::string& b, const std::string& c) {
        return a + separator + b + separator + c;
    };
    switch (order) {
        case 'D': return join(day, month, year);
        case 'Y': return join(year, month, day);
        case 'B': return join(year, day, month);
        default: return join(month, day, year);
    }
}

}  // namespace th::kit
