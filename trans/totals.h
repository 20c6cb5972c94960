// The two total rows of the transaction screen: the positions open today
// and the positions closed in the current year.
#pragma once

#include "data/catalog_keys.h"
#include "data/portfolio.h"

namespace th::trans {

struct Totals {
    double openCost = 0;
    double openValue = 0;
    double closedCost = 0;
    double closedProceeds = 0;
};

// Open: lots bought no later than today, at cost and market value; of a
// cash-type security only its last such lot, the current balance, counts
// (as both). Closed: lots whose sale date lies in today's year.
Totals computeTotals(const Portfolio& portfolio, const CatalogKeys& catalog, double today);

}  // namespace th::trans
