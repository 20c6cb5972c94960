/*
 * Checks how a split or distribution, reduced to one factor, changes the unit multiplier and the
 * price of a security. Each case gets its factor from splitFactor or distributionFactor and hands
 * it to applyPriceFactor.
 */
#include "rules/price_factor.h"

#include <string>

#include <gtest/gtest.h>

#include "tests/support/case_name.h"

namespace th::trans {
namespace {

using th::testing::PrintTo;
// Expected values are in single precision, as the catalog stores them.
struct FactorCase {
    std::string name;
    double factor;
    MultiplierAndPrice before;
    MultiplierAndPrice after;
};

class PriceFactor : public ::testing::TestWithParam<FactorCase> {};

TEST_P(PriceFactor, DividesTheMultiplierAndMultipliesThePrice) {
    const FactorCase& c = GetParam();
    const MultiplierAndPrice after = applyPriceFactor(c.before, c.factor);
    // Both comparisons are exact, so the result must already be rounded as the expected value is;
    // a double near 1.05 would not equal 1.05f.
    EXPECT_EQ(after.unitMultiplier, c.after.unitMultiplier);
    EXPECT_EQ(after.currentPrice, c.after.currentPrice);
}

// Three for two gives the factor 2/3: 1 / (2/3) = 1.5 and 30 * 2/3 = 20. A distribution of 0.50 on
// a price of 10 gives 10 / 10.5, hence 1.05 and 9.524, the price being rounded to thousandths.
INSTANTIATE_TEST_SUITE_P(
    Events, PriceFactor,
    ::testing::Values(FactorCase{"ThreeForTwoSplit", splitFactor(3, 2), {1, 30}, {1.5, 20}},
                      FactorCase{"FivePercentStockDividend", splitFactor(1.05, 1), {1, 10}, {1.05f, 9.524f}},
                      FactorCase{"OneForTenReverseSplit", splitFactor(1, 10), {1, 2.5}, {0.1f, 25}},
                      FactorCase{"DistributionOfHalfOnTen", distributionFactor(10, 0.5), {1, 10}, {1.05f, 9.524f}},
                      FactorCase{"MultiplierZeroCountsAsOne", splitFactor(2, 1), {0, 8}, {2, 4}},
                      FactorCase{"NoPriceStaysNone", splitFactor(2, 1), {1, 0}, {2, 0}},
                      FactorCase{"SecondSplitMultiplies", splitFactor(3, 1), {2, 60}, {6, 20}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace th::trans
