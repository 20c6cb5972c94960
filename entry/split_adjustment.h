// A price history put on the footing of the shares after a split or a
// reinvested distribution, so that charts and averages run on without a
// step: every record dated before the first day traded at the new price
// (the ex-date) has its close, high and low divided by the factor (new
// shares for each old one) and its volume multiplied by it.
#pragma once

#include "data/price_ring.h"

namespace th::entry {

struct SplitAdjustment {
    double exDate = 0;  // the first day left as it is
    double factor = 1;
};

// How many records the adjustment changes: those before the ex-date that
// hold a price. A day without price stays one, a record of zeros (never
// priced) stays zeros.
int recordsToAdjust(const select::PriceRing& ring, const SplitAdjustment& split);

// Prices rounded to thousandths and volumes to whole shares, as they are
// typed. Values 5-7 of a record are left alone.
void adjustForSplit(select::PriceRing& ring, const SplitAdjustment& split);

}  // namespace th::entry
