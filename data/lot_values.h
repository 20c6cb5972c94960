// What a lot is worth: its units and market value, which depend on the
// multiplier and current price of its catalog entry.
#pragma once

#include "data/catalog_keys.h"
#include "data/portfolio.h"

namespace th::trans {

// The multiplier of the lot's catalog entry; 1 when that is 0 or the lot is
// missing from the catalog.
double unitMultiplier(const Lot& lot, const CatalogKeys& keys);
// rawUnits x multiplier.
double units(const Lot& lot, const CatalogKeys& keys);
// The rawUnits stored for u units entered under a multiplier: u rounded to
// thousandths and divided by the multiplier.
double rawUnitsFor(double units, double multiplier);
// Units x current price rounded to cents, for a lot of type 4 or above
// found in the catalog with a price above 0; otherwise the cost basis.
double marketValue(const Lot& lot, const CatalogKeys& keys);

}  // namespace th::trans
