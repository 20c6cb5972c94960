/*
 * Works out the dates a series steps on and converts between a stored ring and 319 slots in date
 * order. Dates are split into Day for the arithmetic, and previous applies the stepping rule for
 * both previousSeriesDate and emptySeries. seriesFromFile first builds an empty series back from
 * the newest stored date, then lays the records over it by date. priceFileImage writes the newest
 * slots out as a ring that starts at position 1.
 */
#include "data/price_series.h"

#include <algorithm>
#include <stdexcept>

#include "kit/values/compact_date.h"

namespace th::select {
namespace {

constexpr int kFriday = 5;
// Weekdays run from Monday as 1 to Sunday as 7, so a weekday number of at least this is a weekend.
constexpr int kSaturday = 6;
constexpr int kLongestStep = 7;  // a larger interval means one record per month

// A date as year (year - 1920) and day of the year, which steps back
// across year ends without rounding.
struct Day {
    int yr = 0;
    int day = 0;
};

std::optional<Day> toDay(double date) {
    const std::optional<kit::DayOfYear> split = kit::toDayOfYear(date);
    if (!split) return std::nullopt;
    return Day{split->yr, split->day};
}

// Year 104 and day 60 give 104060.
double toDate(Day d) { return d.yr * 1000.0 + d.day; }

// Day 3 less 5 days is -2; adding the 365 days of a common year before gives day 363 of that year.
Day back(Day d, int days) {
    d.day -= days;
    while (d.day < 1) d.day += kit::yearLength(--d.yr);
    return d;
}

int weekdayOf(Day d) { return kit::weekday(d.yr, d.day); }

// A Saturday or Sunday moves back to the Friday before.
Day weekdayOnOrBefore(Day d) {
    const int weekday = weekdayOf(d);
    return weekday >= kSaturday ? back(d, weekday - kFriday) : d;
}

Day endOfPreviousMonth(Day d) {
    int firstOfMonth = 1;
    // For day 45 the first of the month moves from 1 to 32 and stops there, and one day back is
    // day 31, the end of January. In January it stays 1 and back crosses into the year before.
    for (int month = 1; firstOfMonth + kit::monthLength(d.yr, month) <= d.day; ++month)
        firstOfMonth += kit::monthLength(d.yr, month);
    return back(Day{d.yr, firstOfMonth}, 1);
}

Day previous(Day d, int interval) {
    // A daily step from a Monday lands on Sunday and moves on to Friday. A month's end is kept
    // even on a weekend.
    return interval > kLongestStep ? endOfPreviousMonth(d) : weekdayOnOrBefore(back(d, interval));
}

std::size_t recordOffset(int record) { return static_cast<std::size_t>(record - 1) * kPriceRecordLength; }

}  // namespace

std::optional<double> previousSeriesDate(double date, int interval) {
    const std::optional<Day> d = toDay(date);
    // An interval of 0 would give the same weekday again, and a walk such as the one in
    // PriceRing::datesUpTo would not end.
    if (!d || interval < 1) return std::nullopt;
    return toDate(previous(*d, interval));
}

bool isSeriesDate(double date, int interval) {
    const std::optional<kit::MonthDay> split = kit::splitCompactDate(date);
    if (!split || interval < 1) return false;
    if (interval > kLongestStep) return split->day == kit::monthLength(split->yr, split->month);
    // For a weekly interval any weekday passes; whether the steps really meet the date is left to
    // PriceRing::datesUpTo.
    return kit::weekday(date) < kSaturday;
}

double newSeriesStart(double today, int interval) {
    const std::optional<Day> d = toDay(today);
    // A number that is no date comes back unchanged, and emptySeries then refuses it.
    if (!d) return today;
    const int weekday = weekdayOf(*d);
    if (weekday >= kSaturday) return toDate(back(*d, weekday - kFriday));
    // A Wednesday, 3, goes back 5 days; a Friday, 5, goes back 7, so today itself is not taken.
    if (interval != 1) return toDate(back(*d, weekday + 2));  // the Friday of the week before
    return toDate(back(*d, weekday == 1 ? 3 : 1));
}

std::optional<PriceSeries> emptySeries(double newest, int interval) {
    std::optional<Day> d = toDay(newest);
    if (!d || interval < 1) return std::nullopt;
    PriceSeries series;
    series.interval = interval;
    // Fills from slot 319 down, which leaves the dates ascending, as the search in seriesFromFile
    // needs.
    for (int n = kSeriesLength; n >= 1; --n) {
        series.slot(n).setDate(toDate(*d));
        d = previous(*d, interval);
    }
    return series;
}

std::optional<PriceSeries> seriesFromFile(std::span<const std::uint8_t> file) {
    const PriceHeader header = decodePriceHeader(file);
    const int records = header.recordCount;
    if (records < 1 || header.newestPosition < 1 || header.newestPosition > records) return std::nullopt;
    const std::size_t newestOffset = recordOffset(header.newestPosition + 1);
    // Unlike PriceRing::fromFile, this takes a file cut short, as long as the newest record starts
    // inside it: that record's date anchors every slot.
    if (newestOffset >= file.size()) return std::nullopt;

    std::optional<PriceSeries> series =
        emptySeries(PriceRecord::fromBytes(file.subspan(newestOffset)).date(), header.interval);
    if (!series) return std::nullopt;
    series->inputValues = header.inputValues;
    series->inputField = header.inputField;

    std::array<double, kSeriesLength> dates{};
    for (int n = 1; n <= kSeriesLength; ++n) dates[static_cast<std::size_t>(n - 1)] = series->slot(n).date();
    for (int r = 1; r <= records && recordOffset(r + 1) < file.size(); ++r) {
        const PriceRecord record = PriceRecord::fromBytes(file.subspan(recordOffset(r + 1)));
        // The first slot not earlier than the record: its own date, or the
        // record is older than the series or no date of it.
        const auto slot = std::lower_bound(dates.begin(), dates.end(), record.date());
        // Ring order does not matter, as each record finds its slot by date. If two records share
        // a date, the one later in the file stays.
        if (slot != dates.end() && *slot == record.date())
            series->slots[static_cast<std::size_t>(slot - dates.begin())].takeValues(record);
    }
    return series;
}

std::vector<std::uint8_t> priceFileImage(const PriceSeries& series, int records) {
    if (records < 1 || records > kSeriesLength) throw std::out_of_range("price history records");
    PriceHeader header;
    header.interval = series.interval;
    header.inputValues = series.inputValues;
    header.inputField = series.inputField;
    const auto headerBytes = encodePriceHeader(header, records);

    std::vector<std::uint8_t> image(headerBytes.begin(), headerBytes.end());
    // Offset of the record after the last, which is the size of the whole file: 3232 bytes for 100
    // records.
    image.reserve(recordOffset(records + 2));
    // For 100 records these are slots 220 to 319.
    for (int n = kSeriesLength - records + 1; n <= kSeriesLength; ++n) {
        const PriceRecord::Bytes& bytes = series.slot(n).bytes();
        image.insert(image.end(), bytes.begin(), bytes.end());
    }
    return image;
}

}  // namespace th::select
