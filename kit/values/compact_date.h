// The suite's date number: (year - 1920) x 1000 + day of the year, with 0
// meaning no date. Leap years are those whose year - 1920 divides by 4.
//
// Date numbers are reals read from files, so any number may arrive. One that
// is no date (0, not finite, or a day part that is not a day of its year)
// gives std::nullopt from the splitting functions.
#pragma once

#include <optional>
#include <string>

namespace th::kit {

struct DayOfYear {
    int yr = 0;   // year - 1920
    int day = 0;  // 1 = 1 January
};

struct MonthDay {
    int yr = 0;
    int month = 0;  // 1-12
    int day = 0;    // of the month
};

// Days in the year yr (year - 1920).
int yearLength(int yr);
// Month length for month 1-12 of the year yr; 0 for any other month.
int monthLength(int yr, int month);
// The date number of a calendar date; no checking.
long compactDate(int yr, int month, int day);

// A date number split as YR = date / 1000 rounded to the nearest whole
// number and D = date - YR x 1000. A fractional number, which only damaged
// data holds, is first taken as the nearest whole number.
std::optional<DayOfYear> toDayOfYear(double date);
std::optional<MonthDay> splitCompactDate(double date);

// Days counted on from 1 January 1920 (day 1), so that the difference of
// two is the number of days between them; std::nullopt for no date.
long dayNumber(int yr, int dayOfYear);
std::optional<long> dayNumber(double date);

// 1 = Monday ... 7 = Sunday; 0 for a date number that is no date.
int weekday(int yr, int dayOfYear);
int weekday(double date);

// The date numbers a date field shows; it stays blank for the others.
enum class ShownDates {
    displayRange,  // 1 to 139365, the years 1920-2059
    aboveZero,     // anything above 0, for screens that show later years too
};

// The 9-character display form ("JUL-27-90") for order letter M, D, Y or B
// (any other letter counts as M) and a separator, or 9 blanks when the date
// number is not one of the shown dates or is no date at all.
std::string formatCompactDate(double date, char order, char separator, ShownDates shown);

}  // namespace th::kit
