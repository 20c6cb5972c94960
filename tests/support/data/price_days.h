// Date numbers of the weekdays around the turn of 1990 to 1991 that the
// price history tests use, written out by hand: (year - 1920) x 1000 + day
// of the year. Friday 4 January 1991 is the headless platform's today.
#pragma once

namespace th::select::priceDates {

inline constexpr double kFri21Dec1990 = 70355;
inline constexpr double kMon24Dec1990 = 70358;
inline constexpr double kTue25Dec1990 = 70359;
inline constexpr double kWed26Dec1990 = 70360;
inline constexpr double kThu27Dec1990 = 70361;
inline constexpr double kFri28Dec1990 = 70362;
inline constexpr double kMon31Dec1990 = 70365;
inline constexpr double kTue1Jan1991 = 71001;
inline constexpr double kWed2Jan1991 = 71002;
inline constexpr double kThu3Jan1991 = 71003;
inline constexpr double kFri4Jan1991 = 71004;
inline constexpr double kSat5Jan1991 = 71005;
inline constexpr double kSun6Jan1991 = 71006;
inline constexpr double kMon7Jan1991 = 71007;
inline constexpr double kTue8Jan1991 = 71008;
inline constexpr double kWed9Jan1991 = 71009;
inline constexpr double kThu10Jan1991 = 71010;
inline constexpr double kFri11Jan1991 = 71011;
inline constexpr double kMon14Jan1991 = 71014;
inline constexpr double kTue15Jan1991 = 71015;
inline constexpr double kWed16Jan1991 = 71016;
inline constexpr double kThu17Jan1991 = 71017;
inline constexpr double kFri18Jan1991 = 71018;

}  // namespace th::select::priceDates
