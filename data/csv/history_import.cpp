#include "data/csv/history_import.h"

#include <algorithm>
#include <vector>

namespace th::csv {

ImportPlan planImport(const select::PriceRing& ring, const PriceCsv& csv) {
    ImportPlan plan{ring};
    std::vector<CsvPrice> newestFirst = csv.prices;
    std::stable_sort(newestFirst.begin(), newestFirst.end(),
                     [](const CsvPrice& a, const CsvPrice& b) { return a.date > b.date; });
    for (const CsvPrice& price : newestFirst) {
        // Newest first, the ring has moved on before any older row: the
        // rows older than its oldest record are found without a search.
        if (price.date < plan.ring.oldest().date()) {
            ++plan.older;
            continue;
        }
        if (plan.ring.store(price.date, price.close, price.high, price.low, price.volume) ==
            select::PriceRing::Fit::Stored)
            ++plan.toStore;
        else
            ++plan.outside;
    }
    return plan;
}

}  // namespace th::csv
