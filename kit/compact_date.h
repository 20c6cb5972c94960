// The suite's date number: (year - 1920) x 1000 + day of the year, with 0
// meaning no date. Leap years are those whose year - 1920 divides by 4.
#pragma once

#include <string>

namespace th::kit {

struct DayOfYear {
    int yr = 0;   // year - 1920
    int day = 0;  // 1 = 1 January
};

// Month length for month 1-12 of the year yr (year - 1920).
int monthLength(int yr, int month);
// The date number of a calendar date; no checking.
long compactDate(int yr, int month, int day);
// The calendar date of a date number: yr, month 1-12 and day of the month.
struct MonthDay {
    int yr = 0;
    int month = 0;
    int day = 0;
};
MonthDay splitCompactDate(double date);
// 1 = Monday ... 7 = Sunday.
int weekday(int yr, int dayOfYear);
int weekday(double date);

// The 9-character display form ("JUL-27-90") for order letter M, D, Y or B
// and a separator, or 9 blanks when the date number lies outside
// [lowest, 139365]. Order and separator must already be valid.
std::string formatCompactDate(double date, char order, char separator, double lowest);

}  // namespace th::kit
