/*
 * Makes up a price history for one security and turns it into the bytes of a daily and a weekly
 * file. walkPrices produces one bar per given day, and both file functions read those bars oldest
 * first, taking the last one as the end of the history. The daily file copies the newest bars slot
 * by slot, while the weekly file first folds the bars into weeks keyed by their Friday and then
 * looks up the date of each slot. Both need enough bars to fill a series, which is what walkLength
 * provides for.
 */
#include "demo/price_walk.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "data/price_series.h"
#include "kit/values/compact_date.h"
#include "kit/values/rounding.h"
#include "rules/weekly_transfer.h"

namespace th::demo {
namespace {

using select::PriceRecord;
using select::PriceSeries;

constexpr int kFriday = 5;
// A slight upward drift of the walk per day.
constexpr double kDrift = 0.0002;

PriceSeries seriesEndingOn(double newest, int interval) {
    std::optional<PriceSeries> series = select::emptySeries(newest, interval);
    if (!series) throw std::invalid_argument("a price history cannot end on that date");
    return *series;
}

// The n-th (1-based) given weekday of a month.
int nthWeekday(int yr, int month, int weekday, int n) {
    const long first = kit::compactDate(yr, month, 1);
    const int firstWeekday = kit::weekday(static_cast<double>(first));
    // Adding 7 before the remainder keeps it from going negative. For the first Monday of a month
    // that starts on a Wednesday: 1 + (1 - 3 + 7) % 7 = 6. For the fourth Thursday of a month that
    // starts on a Monday: 1 + 3 + 21 = 25.
    return 1 + (weekday - firstWeekday + 7) % 7 + 7 * (n - 1);
}

// The day as the daily file holds it; a holiday has no price.
PriceRecord dailyRecord(const DailyBar& bar) {
    PriceRecord record;
    if (bar.priced) {
        record.setPrices(bar.close, bar.high, bar.low, bar.volume);
    } else {
        record.setPrices(PriceRecord::kNoPrice, 0, 0, 0);
    }
    return record;
}

}  // namespace

double lastPriceDay(double today) {
    double day = today;
    while (kit::weekday(day) > kFriday) day = *select::previousSeriesDate(day, 1);
    return day;
}

std::vector<double> weekdaysUpTo(double newest, int count) {
    std::vector<double> days(static_cast<std::size_t>(count));
    double day = newest;
    // Filled from the back, so stepping into the past still leaves the oldest day first.
    for (auto it = days.rbegin(); it != days.rend(); ++it) {
        *it = day;
        day = *select::previousSeriesDate(day, 1);
    }
    return days;
}

bool isHoliday(double date) {
    const auto day = kit::splitCompactDate(date);
    if (!day) return false;
    const auto on = [&](int month, int dayOfMonth) { return day->month == month && day->day == dayOfMonth; };
    // Fixed dates are not moved off a weekend: when July 4 is a Saturday, Friday the 3rd stays
    // priced.
    return on(1, 1) || on(7, 4) || on(12, 25) || on(9, nthWeekday(day->yr, 9, 1, 1)) ||
           on(11, nthWeekday(day->yr, 11, 4, 4));
}

std::vector<DailyBar> walkPrices(const DemoSecurity& security, const std::vector<double>& days,
                                 DemoRandom& random) {
    std::vector<DailyBar> bars(days.size());
    double close = security.price;
    // Backwards from the latest close, so that today's figures are the
    // table's and the past is what led there.
    for (std::size_t i = days.size(); i-- > 0;) {
        DailyBar& bar = bars[i];
        bar.date = days[i];
        // A holiday still gets figures and moves the walk on; only this flag keeps them out of the
        // files.
        bar.priced = i + 1 == days.size() || !isHoliday(bar.date);
        bar.close = kit::roundThousandths(close);
        const double swing = security.volatility * 0.6;
        // Clamping against the rounded close keeps low <= close <= high in the stored figures. The
        // draws run high, low, volume, close, so reordering them changes what a given seed
        // produces.
        bar.high = kit::roundThousandths(std::max(bar.close, close * (1 + swing * std::abs(random.normal()))));
        bar.low = kit::roundThousandths(std::min(bar.close, close * (1 - swing * std::abs(random.normal()))));
        bar.volume = std::round(security.volume * std::exp(0.35 * random.normal()) / 100) * 100;
        // Division undoes one day's growth, since the next turn is the day before: with a growth
        // factor of 1.01, 101 becomes 100. The unrounded close is carried on, so rounding does not
        // build up.
        close /= std::exp(kDrift + security.volatility * random.normal());
    }
    return bars;
}

int walkLength() { return (select::kSeriesLength + 2) * 5; }

std::vector<std::uint8_t> dailyPriceFile(const std::vector<DailyBar>& bars) {
    PriceSeries series = seriesEndingOn(bars.back().date, 1);
    // The daily series steps on every weekday, as the walk does.
    const std::size_t first = bars.size() - select::kSeriesLength;
    for (int n = 1; n <= select::kSeriesLength; ++n)
        series.slot(n).takeValues(dailyRecord(bars[first + static_cast<std::size_t>(n - 1)]));
    return select::priceFileImage(series, select::kSeriesLength);
}

std::vector<std::uint8_t> weeklyPriceFile(const std::vector<DailyBar>& bars) {
    // Each week as the transfer from the daily file makes it, dated on its
    // Friday.
    std::map<double, update::WeekValues> weeks;
    update::WeekValues week;
    for (const DailyBar& bar : bars) {
        week.add(dailyRecord(bar));
        // The week closes on Friday even if that day is a holiday. Days after the last Friday stay
        // in `week` and are dropped.
        if (kit::weekday(bar.date) == kFriday) {
            weeks[bar.date] = week;
            week = {};
        }
    }
    double lastFriday = bars.back().date;
    while (kit::weekday(lastFriday) != kFriday) lastFriday = *select::previousSeriesDate(lastFriday, 1);

    PriceSeries series = seriesEndingOn(lastFriday, 7);
    for (int n = 1; n <= select::kSeriesLength; ++n) {
        const auto found = weeks.find(series.slot(n).date());
        if (found == weeks.end()) throw std::logic_error("the walk is shorter than a weekly file");
        const update::WeekValues& w = found->second;
        series.slot(n).setPrices(w.close, w.high, w.low, w.volume);
    }
    return select::priceFileImage(series, select::kSeriesLength);
}

}  // namespace th::demo
