// The demo's prices: a calendar of weekdays with a few market holidays,
// a seeded random walk of one security's daily close, high, low and
// volume over it, and the daily and weekly price history files made from
// the walk.
#pragma once

#include <cstdint>
#include <vector>

#include "demo/demo_random.h"
#include "demo/demo_securities.h"

namespace th::demo {

// The day the histories end on, which a report ending today prices at:
// today on a weekday, else the Friday before.
double lastPriceDay(double today);

// Weekdays, oldest first, the last one `newest` (a weekday).
std::vector<double> weekdaysUpTo(double newest, int count);

// New Year's Day, Independence Day, Labor Day, Thanksgiving and Christmas
// on a weekday: days the market is closed and a daily file has no price.
bool isHoliday(double date);

// One day of a walk. The prices are as the price history files hold them:
// adjusted for splits and distributions, so that they compare with the
// units the catalog's multiplier gives today.
struct DailyBar {
    double date = 0;
    double close = 0;
    double high = 0;
    double low = 0;
    double volume = 0;
    bool priced = true;  // false on a holiday
};

// The walk over the days, ending at the security's latest close. The last
// day is always priced.
std::vector<DailyBar> walkPrices(const DemoSecurity& security, const std::vector<double>& days,
                                 DemoRandom& random);

// The newest 319 days of the walk as a full daily price history file; a
// holiday is a record without price.
std::vector<std::uint8_t> dailyPriceFile(const std::vector<DailyBar>& bars);
// The 319 weeks that end on the last Friday of the walk as a full weekly
// file: each week's last close, highest high, lowest low and total volume.
std::vector<std::uint8_t> weeklyPriceFile(const std::vector<DailyBar>& bars);

// Weekdays a walk needs for a full weekly file.
int walkLength();

}  // namespace th::demo
