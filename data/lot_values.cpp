/*
 * Values a lot from its raw units and the multiplier and price of its catalog entry, falling back
 * to a multiplier of 1 or to the cost basis.
 */
#include "data/lot_values.h"

#include <cmath>

#include "kit/values/rounding.h"

namespace th::trans {

double unitMultiplier(const Lot& lot, const CatalogKeys& keys) {
    if (lot.catalogIndex == 0) return 1;
    const double multiplier = keys.key(lot.catalogIndex).unitMultiplier;
    return multiplier == 0 ? 1 : multiplier;
}

double units(const Lot& lot, const CatalogKeys& keys) { return lot.record.rawUnits() * unitMultiplier(lot, keys); }

double rawUnitsFor(double units, double multiplier) {
    // The multiplier must not be 0. With 150 units and a multiplier of 100 this is 150000 / 100000
    // = 1.5.
    return std::floor(units * 1000 + 0.5) / (multiplier * 1000);
}

double marketValue(const Lot& lot, const CatalogKeys& keys) {
    if (lot.record.isCashType() || lot.catalogIndex == 0) return lot.record.costBasis();
    const double price = keys.key(lot.catalogIndex).currentPrice;
    // Written as a negation so that a NaN price also falls back to the cost basis.
    if (!(price > 0)) return lot.record.costBasis();
    return kit::roundCents(unitMultiplier(lot, keys) * price * lot.record.rawUnits());
}

}  // namespace th::trans
