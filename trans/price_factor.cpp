/*
 * Turns a distribution or a split into one factor below or above 1 and applies it: the unit
 * multiplier is divided by it, the price multiplied.
 */
#include "trans/price_factor.h"

#include "kit/rounding.h"

namespace th::trans {

double distributionFactor(double priceBefore, double amount) { return 1 / (amount / priceBefore + 1); }

double splitFactor(double newShares, double oldShares) { return oldShares / newShares; }

MultiplierAndPrice applyPriceFactor(MultiplierAndPrice before, double factor) {
    // A multiplier of 0 counts as 1, so a 3-for-2 split (factor 2/3) gives 1.5.
    const double multiplier = before.unitMultiplier == 0 ? 1 : before.unitMultiplier;
    return {multiplier / factor, kit::roundThousandths(factor * before.currentPrice)};
}

}  // namespace th::trans
