// Distributions and splits change no lot: they divide the security's unit
// multiplier and multiply its price by one factor f, so that every lot's
// units (raw units x multiplier) grow or shrink at once while its market
// value stays. A forward split or a reinvested distribution has f below 1,
// a reverse split f above 1.
#pragma once

namespace th::trans {

// A distribution of amount per share reinvested at the price the day
// before: V / (V + A).
double distributionFactor(double priceBefore, double amount);
// N1 new shares for N2 old ones: N2 / N1.
double splitFactor(double newShares, double oldShares);

struct MultiplierAndPrice {
    double unitMultiplier = 1;
    double currentPrice = 0;  // 0 = no price recorded
};

// The multiplier (0 standing for 1) divided by f, not rounded; the price
// times f rounded to thousandths, a price of 0 staying 0. Both as the
// catalog stores them, in single precision, so that the units shown before
// and after the next start agree.
MultiplierAndPrice applyPriceFactor(MultiplierAndPrice before, double factor);

}  // namespace th::trans
