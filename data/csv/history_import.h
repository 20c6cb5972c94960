// Prices read from a CSV file put into a price history: worked out on a
// copy first, so that the user can see what would be stored before the
// history takes it.
#pragma once

#include "data/csv/price_csv.h"
#include "data/price_ring.h"

namespace th::csv {

struct ImportPlan {
    select::PriceRing ring;  // the history with the prices stored
    int toStore = 0;         // rows whose date the history holds
    int older = 0;           // rows older than the oldest record it keeps
    int outside = 0;         // rows on no date of its series
};

// The rows are stored newest first: a day newer than the history moves it
// forward (its oldest records drop out), then every older row finds its
// record, or is counted older than the records kept, or outside.
ImportPlan planImport(const select::PriceRing& ring, const PriceCsv& csv);

}  // namespace th::csv
