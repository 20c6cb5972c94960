#include <gtest/gtest.h>

#include <algorithm>

#include "graphics/moving_average.h"
#include "tests/graphics/chart_fixture.h"

namespace th::graphics {
namespace {

TEST(MovingAverage, KeyMCyclesOffTenThirtyFifty) {
    EXPECT_EQ(nextAveragePeriod(0), 10);
    EXPECT_EQ(nextAveragePeriod(10), 30);
    EXPECT_EQ(nextAveragePeriod(30), 50);
    EXPECT_EQ(nextAveragePeriod(50), 0);
}

// Closes 1 to 12, the third day without price: the ten latest prices
// are averaged, the gap neither counted nor given an average.
TEST(MovingAverage, AveragesTheLatestPricesOverGaps) {
    const std::vector<std::optional<double>> average =
        movingAverage(testing::closes({1, 2, -1, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 10);
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(average[static_cast<std::size_t>(i)]) << "record " << i;
    EXPECT_DOUBLE_EQ(average[10].value(), 6.3);  // 1, 2, 4 .. 11
    EXPECT_DOUBLE_EQ(average[11].value(), 7.4);  // 2, 4 .. 12
    EXPECT_TRUE(
        std::ranges::none_of(movingAverage(testing::closes({1, 2}), 0), [](auto v) { return v.has_value(); }));
}

}  // namespace
}  // namespace th::graphics
