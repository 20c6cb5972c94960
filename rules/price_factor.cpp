/*
 * Turns a distribution or split into one factor and applies it to a security's unit multiplier and
 * price.
 */
#include "rules/price_factor.h"

#include "kit/values/mbf.h"
#include "kit/values/rounding.h"

namespace th::trans {

namespace {

// The value as the catalog's MBF single gives it back.
double asStoredSingle(double value) { return kit::mbf::decodeSingle(kit::mbf::encodeSingle(value)); }

}  // namespace

// At a price of 19, an amount of 1 gives 1 / (1/19 + 1) = 0.95.
double distributionFactor(double priceBefore, double amount) { return 1 / (amount / priceBefore + 1); }

double splitFactor(double newShares, double oldShares) { return oldShares / newShares; }

MultiplierAndPrice applyPriceFactor(MultiplierAndPrice before, double factor) {
    // Without this, a stored 0 would stay 0 after the division.
    const double multiplier = before.unitMultiplier == 0 ? 1 : before.unitMultiplier;
    return {asStoredSingle(multiplier / factor),
            asStoredSingle(kit::roundThousandths(factor * before.currentPrice))};
}

}  // namespace th::trans
