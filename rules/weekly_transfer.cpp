/*
 * Gathers the daily records into weeks keyed by the day number of their Friday, then makes two
 * passes. The first fills unpriced weekly records in place, and the second adds the weeks newer
 * than the weekly file. Both read the same map, built before the weekly file is changed.
 */
#include "rules/weekly_transfer.h"

#include <algorithm>
#include <map>
#include <optional>

#include "kit/values/compact_date.h"

namespace th::update {
namespace {

using select::PriceRecord;
using select::PriceRing;

constexpr int kFriday = 5;

// A close of 0 is the zeros of a record never priced.
bool priced(const PriceRecord& record) { return record.hasPrice() && record.price() != 0; }

// The day number of the Friday of the date's week; nothing for a date
// that is no weekday.
std::optional<long> fridayOf(double date) {
    const int weekday = kit::weekday(date);
    const std::optional<long> number = kit::dayNumber(date);
    if (!number || weekday < 1 || weekday > kFriday) return std::nullopt;
    // A Wednesday, weekday 3, gets 2 added, so the days from Monday to Friday share one key.
    return *number + (kFriday - weekday);
}

// Every week of the daily file by its Friday, the days added oldest first.
std::map<long, WeekValues> dailyWeeks(const PriceRing& daily) {
    std::map<long, WeekValues> weeks;
    for (int age = daily.records() - 1; age >= 0; --age) {
        const PriceRecord& day = daily.byAge(age);
        if (const std::optional<long> friday = fridayOf(day.date())) weeks[*friday].add(day);
    }
    return weeks;
}

void storeWeek(PriceRing& weekly, int age, const WeekValues& week) {
    weekly.storeAt(age, week.close, week.high, week.low, week.volume);
}

}  // namespace

void WeekValues::add(const PriceRecord& day) {
    // An unpriced day leaves the close alone, but its high, low and volume still count. The close
    // is the week's last only if the days are added oldest first.
    if (priced(day)) close = day.price();
    high = std::max(high, day.high());
    if (day.low() > 0 && (low == 0 || day.low() < low)) low = day.low();
    volume += day.volume();
}

int transferWeeks(const PriceRing& daily, PriceRing& weekly) {
    const std::map<long, WeekValues> weeks = dailyWeeks(daily);
    int stored = 0;
    for (int age = 0; age < weekly.records(); ++age) {
        const PriceRecord& record = weekly.byAge(age);
        if (priced(record)) continue;
        const std::optional<long> number = kit::dayNumber(record.date());
        if (!number || kit::weekday(record.date()) != kFriday) continue;
        const auto week = weeks.find(*number);
        if (week == weeks.end() || week->second.close == PriceRecord::kNoPrice) continue;
        storeWeek(weekly, age, week->second);
        ++stored;
    }
    // The oldest date goes first, since a stored week becomes the newest record that the next date
    // is tested against; in the other direction the first week stored would shut out the older
    // ones.
    for (int age = daily.records() - 1; age >= 0; --age) {
        const double date = daily.byAge(age).date();
        if (kit::weekday(date) != kFriday || date <= weekly.newest().date()) continue;
        // A Friday's own day number is the key of its week.
        const WeekValues& week = weeks.at(*kit::dayNumber(date));
        if (weekly.store(date, week.close, week.high, week.low, week.volume) != PriceRing::Fit::Stored) break;
        ++stored;
    }
    return stored;
}

}  // namespace th::update
