// A price history in memory: 319 dated slots in date order, the newest in
// slot 319, and the rules by which the dates step back from the newest.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/price_format.h"

namespace th::select {

// Slots of a series, and the largest capacity a user may give a file.
inline constexpr int kSeriesLength = 319;

struct PriceSeries {
    int interval = 1;
    std::array<std::int16_t, 3> inputValues{};
    std::array<std::uint8_t, 12> inputField{};
    std::array<PriceRecord, kSeriesLength> slots{};  // slots[0] is slot 1

    // Slot 1 .. 319.
    PriceRecord& slot(int n) { return slots.at(static_cast<std::size_t>(n - 1)); }
    const PriceRecord& slot(int n) const { return slots.at(static_cast<std::size_t>(n - 1)); }
};

// The date before `date` in a series of the interval: interval days back
// and, on a Saturday or Sunday, on to the Friday before; for an interval
// above 7 the last day of the month before. Nothing for a date number that
// is no date.
std::optional<double> previousSeriesDate(double date, int interval);

// Whether a series of the interval can hold the date at all: a weekday
// for an interval up to 7, a month's last day for a larger one.
bool isSeriesDate(double date, int interval);

// The newest date of a new file made today: the last weekday before today
// (interval 1) or the last Friday before today (otherwise); on a Saturday
// or Sunday that week's Friday.
double newSeriesStart(double today, int interval);

// A series of zero values whose slot 319 is dated newest and whose other
// slots step back from it. Nothing when newest is no date.
std::optional<PriceSeries> emptySeries(double newest, int interval);

// A stored file taken in: the slot dates step back from the date of its
// newest record, and each record whose date is a slot's date gives that
// slot its values; the others are dropped. Nothing when the file cannot be
// a price history (no usable header, interval or newest date).
std::optional<PriceSeries> seriesFromFile(std::span<const std::uint8_t> file);

// The file holding the newest `records` slots, oldest first, newest last.
std::vector<std::uint8_t> priceFileImage(const PriceSeries& series, int records);

}  // namespace th::select
