// The transfer from a daily to a weekly price history: each week of the
// daily file becomes the weekly record dated on its Friday, where the
// weekly file has no price for that week or ends before it.
#pragma once

#include "data/price_ring.h"

namespace th::update {

// One week's record from the daily records of that week (Monday to
// Friday, oldest first): the last close of a priced day (kNoPrice when
// there is none; a record of zeros was never priced), the highest high,
// the lowest low above 0 (0 when none) and the sum of the volumes.
struct WeekValues {
    double close = select::PriceRecord::kNoPrice;
    double high = 0;
    double low = 0;
    double volume = 0;
    void add(const select::PriceRecord& day);
};

// Fills every weekly record without a price (kNoPrice, or the zeros of a
// new file) whose week the daily file has a price for, then stores the
// weeks of the daily file's Friday records that are newer than the weekly
// file's newest record, in date order; returns how many weeks were
// stored. A week with no daily price leaves its record as it was. A week
// the weekly file cannot take (its dates are no Fridays) ends the
// transfer.
int transferWeeks(const select::PriceRing& daily, select::PriceRing& weekly);

}  // namespace th::update
