/*
 * Counts and rewrites the records a split touches. Both passes ask changes(), so a count taken
 * beforehand matches what the rewrite then does to the same ring.
 */
#include "entry/split_adjustment.h"

#include <cmath>

#include "kit/values/rounding.h"

namespace th::entry {
namespace {

using select::PriceRecord;

bool changes(const PriceRecord& record, const SplitAdjustment& split) {
    return record.date() < split.exDate && record.hasPrice() &&
           (record.price() != 0 || record.high() != 0 || record.low() != 0 || record.volume() != 0);
}

}  // namespace

int recordsToAdjust(const select::PriceRing& ring, const SplitAdjustment& split) {
    int count = 0;
    for (int age = 0; age < ring.records(); ++age)
        if (changes(ring.byAge(age), split)) ++count;
    return count;
}

// Nothing marks a record as adjusted, so a second call would divide again.
void adjustForSplit(select::PriceRing& ring, const SplitAdjustment& split) {
    const auto price = [&](double value) { return kit::roundThousandths(value / split.factor); };
    for (int age = 0; age < ring.records(); ++age) {
        const PriceRecord& record = ring.byAge(age);
        if (!changes(record, split)) continue;
        // With factor 1.05 a close of 100 becomes 95.238, and a volume of 1001 becomes
        // floor(1051.05 + 0.5) = 1051.
        ring.storeAt(age, price(record.price()), price(record.high()), price(record.low()),
                     std::floor(record.volume() * split.factor + 0.5));
    }
}

}  // namespace th::entry
