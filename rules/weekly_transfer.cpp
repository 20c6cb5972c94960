#include "rules/weekly_transfer.h"

#include <algorithm>
#include <optional>

#include "data/price_series.h"
#include "kit/values/compact_date.h"

namespace th::update {
namespace {

using select::PriceRecord;
using select::PriceRing;

constexpr int kFriday = 5;
constexpr int kWeek = 7;

// The days of the week ending on the Friday at age `fridayAge`: the records
// from it back to the one after the Friday before.
WeekValues weekEndingAt(const PriceRing& daily, int fridayAge) {
    const double friday = daily.byAge(fridayAge).date();
    const double fridayBefore = select::previousSeriesDate(friday, kWeek).value_or(friday);
    int oldestAge = fridayAge;
    while (oldestAge + 1 < daily.records()) {
        const double date = daily.byAge(oldestAge + 1).date();
        if (date <= fridayBefore || date >= friday) break;
        ++oldestAge;
    }
    WeekValues week;
    for (int age = oldestAge; age >= fridayAge; --age) week.add(daily.byAge(age));
    return week;
}

}  // namespace

void WeekValues::add(const PriceRecord& day) {
    if (day.hasPrice()) close = day.price();
    high = std::max(high, day.high());
    if (day.low() > 0 && (low == 0 || day.low() < low)) low = day.low();
    volume += day.volume();
}

int transferWeeks(const PriceRing& daily, PriceRing& weekly) {
    int weeks = 0;
    for (int age = daily.records() - 1; age >= 0; --age) {
        const double date = daily.byAge(age).date();
        if (kit::weekday(date) != kFriday || date <= weekly.newest().date()) continue;
        const WeekValues week = weekEndingAt(daily, age);
        if (weekly.store(date, week.close, week.high, week.low, week.volume) != PriceRing::Fit::Stored) break;
        ++weeks;
    }
    return weeks;
}

}  // namespace th::update
