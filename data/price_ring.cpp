/*
 * Edits a price history in the form of its file. fromFile checks the bytes and copies the records,
 * find and fit look a day up, store changes it, and image gives the bytes to write back. Callers
 * count by age, which positionOf turns into a ring position, so header_.newestPosition and
 * records_ have to change together.
 */
#include "data/price_ring.h"

#include <algorithm>

#include "data/price_series.h"
#include "kit/values/compact_date.h"

namespace th::select {

std::optional<PriceRing> PriceRing::fromFile(std::span<const std::uint8_t> file) {
    PriceRing ring;
    ring.header_ = decodePriceHeader(file);
    const int records = ring.header_.recordCount;
    if (records < 1 || ring.header_.newestPosition < 1 || ring.header_.newestPosition > records)
        return std::nullopt;
    // The extra record is the header: 100 records need 101 * 32 = 3232 bytes. Bytes beyond that
    // are accepted but do not come back in image.
    if (file.size() < static_cast<std::size_t>(records + 1) * kPriceRecordLength) return std::nullopt;
    ring.records_.reserve(static_cast<std::size_t>(records));
    for (int p = 1; p <= records; ++p)
        ring.records_.push_back(
            PriceRecord::fromBytes(file.subspan(static_cast<std::size_t>(p) * kPriceRecordLength)));
    // Has to follow the loop, because newest() reads records_.
    if (kit::weekday(ring.newest().date()) == 0) return std::nullopt;
    return ring;
}

int PriceRing::positionOf(int age) const {
    const int n = records();
    // With 5 records and the newest at position 2, ages 0, 1 and 2 give positions 2, 1 and 5.
    // Adding n is needed because % keeps the sign of a negative number.
    return ((header_.newestPosition - 1 - age) % n + n) % n + 1;
}

std::optional<int> PriceRing::find(double date) const {
    // Goes from the newest back, so of two records with one date the newer is found.
    for (int age = 0; age < records(); ++age)
        if (byAge(age).date() == date) return age;
    return std::nullopt;
}

std::optional<std::vector<double>> PriceRing::datesUpTo(double date) const {
    const double newestDate = newest().date();
    std::vector<double> dates;
    std::optional<double> step = date;
    while (step && *step > newestDate) {
        // In a ring of 5, a day 8 steps ahead keeps only its latest 5 dates, as earlier ones would
        // be overwritten anyway. The walk still goes on, to see whether it meets the newest date.
        if (static_cast<int>(dates.size()) < records()) dates.push_back(*step);
        step = previousSeriesDate(*step, header_.interval);
    }
    // In a weekly series whose newest date is a Friday, the Wednesday after it steps back to the
    // Wednesday before and misses the Friday.
    if (!step || *step != newestDate) return std::nullopt;
    std::reverse(dates.begin(), dates.end());
    return dates;
}

PriceRing::Fit PriceRing::fit(double date) const {
    // Comes first so that a stored record can be corrected even if its date is none the series
    // steps on.
    if (find(date)) return Fit::Stored;
    if (!isSeriesDate(date, header_.interval)) return Fit::NotInSeries;
    if (date > newest().date()) return datesUpTo(date) ? Fit::Stored : Fit::NotInSeries;
    return date < oldest().date() ? Fit::TooOld : Fit::NotInSeries;
}

PriceRing::Fit PriceRing::store(double date, double close, double high, double low, double volume) {
    if (const std::optional<int> age = find(date)) {
        storeAt(*age, close, high, low, volume);
        return Fit::Stored;
    }
    const Fit fits = fit(date);
    if (fits != Fit::Stored) return fits;
    // There is a value here: find failed, so fit can only have given Stored because datesUpTo
    // succeeded.
    const std::vector<double> dates = datesUpTo(date).value();
    for (const double day : dates) {
        // From the last position this wraps to 1, as 5 % 5 + 1 = 1. The position reached held the
        // oldest record, which is replaced.
        header_.newestPosition = header_.newestPosition % records() + 1;
        PriceRecord record;
        record.setDate(day);
        if (day == date)
            record.setPrices(close, high, low, volume);
        else
            record.setValue(PriceRecord::kPriceValue, PriceRecord::kNoPrice);
        records_[static_cast<std::size_t>(header_.newestPosition - 1)] = record;
    }
    return Fit::Stored;
}

void PriceRing::storeAt(int age, double close, double high, double low, double volume) {
    records_[static_cast<std::size_t>(positionOf(age) - 1)].setPrices(close, high, low, volume);
}

std::vector<std::uint8_t> PriceRing::image() const {
    const auto header = encodeRingHeader(header_);
    std::vector<std::uint8_t> image(header.begin(), header.end());
    image.reserve(static_cast<std::size_t>(records() + 1) * kPriceRecordLength);
    // Goes by position, not by age, so the newest position in the header still points at the right
    // record.
    for (const PriceRecord& record : records_)
        image.insert(image.end(), record.bytes().begin(), record.bytes().end());
    return image;
}

}  // namespace th::select
