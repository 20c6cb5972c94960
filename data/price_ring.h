// A price history file worked on as it is stored: its N records keep their
// positions in the ring, and a day newer than the newest record advances
// the ring over the oldest ones. The bytes a change does not concern (the
// header's values for the price programs, values 5-7 of a record being
// corrected) pass through unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "data/price_format.h"

namespace th::select {

class PriceRing {
public:
    // Nothing when the bytes cannot be a price history: no records, a
    // newest position outside them, fewer bytes than the records need, or
    // a newest record that bears no date.
    static std::optional<PriceRing> fromFile(std::span<const std::uint8_t> file);

    int records() const { return static_cast<int>(records_.size()); }
    int interval() const { return header_.interval; }
    // Age 0 is the newest record, records() - 1 the oldest.
    const PriceRecord& byAge(int age) const { return records_[static_cast<std::size_t>(positionOf(age) - 1)]; }
    const PriceRecord& newest() const { return byAge(0); }
    const PriceRecord& oldest() const { return byAge(records() - 1); }
    // The age of the record dated `date`.
    std::optional<int> find(double date) const;

    enum class Fit {
        Stored,       // a record of that date is there, or the ring can advance to it
        TooOld,       // older than the oldest record
        NotInSeries,  // between the records, or ahead of them, but no date the series steps on
    };
    // Whether the day can be stored, without changing anything.
    Fit fit(double date) const;
    // Stores the close, high, low and volume of the day. A record of that
    // date takes them and keeps its values 5-7. A newer day advances the
    // ring: each date of the series skipped on the way gets a record
    // without price (close kNoPrice, the other values zero), the day itself
    // a record of its values and zeros. Nothing changes unless Stored.
    Fit store(double date, double close, double high, double low, double volume);
    // The same for the record at `age`, which keeps its date: for passes
    // over every record, which need no search by date.
    void storeAt(int age, double close, double high, double low, double volume);

    // The whole file: the "QXP2" header and the records at their positions.
    std::vector<std::uint8_t> image() const;

private:
    int positionOf(int age) const;
    // The series dates after the newest record up to `date` (oldest first),
    // at most records() of the latest; nothing when date is none of them.
    std::optional<std::vector<double>> datesUpTo(double date) const;

    PriceHeader header_;
    std::vector<PriceRecord> records_;  // position p at index p - 1
};

}  // namespace th::select
