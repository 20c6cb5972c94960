// The transfer from a daily to a weekly price history: each week of the
// daily file whose Friday is newer than the weekly file's newest record
// becomes one weekly record dated on that Friday.
#pragma once

#include "data/price_ring.h"

namespace th::update {

// One week's record from the daily records of that week (Monday to
// Friday, oldest first): the last close that is not kNoPrice (kNoPrice
// when there is none), the highest high, the lowest low above 0 (0 when
// none) and the sum of the volumes.
struct WeekValues {
    double close = select::PriceRecord::kNoPrice;
    double high = 0;
    double low = 0;
    double volume = 0;
    void add(const select::PriceRecord& day);
};

// Stores the weeks the daily file covers (its Friday records) that are
// newer than the weekly file's newest record, in date order, and returns
// how many were stored. A week the weekly file cannot take (its dates are
// no Fridays) ends the transfer.
int transferWeeks(const select::PriceRing& daily, select::PriceRing& weekly);

}  // namespace th::update
