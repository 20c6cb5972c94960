#include "data/price_closes.h"

#include <gtest/gtest.h>

#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

TEST(StoredCloses, TakeTheDatedPricesInDateOrderAndTheNewestOnOrBeforeADay) {
    // A ring that has wrapped: the newest record is not the last one. The
    // record of 3 January holds no price.
    std::vector<std::uint8_t> file = priceFile(
        {{date(1990, 1, 4), 14}, {date(1990, 1, 5), 15}, {date(1990, 1, 2), 12}, {date(1990, 1, 3), -1}});
    const std::vector<select::DatedClose> closes = select::storedCloses(file);
    ASSERT_EQ(closes.size(), 3U);
    EXPECT_EQ(closes.front().date, date(1990, 1, 2));
    EXPECT_EQ(closes.back().date, date(1990, 1, 5));
    const struct {
        const char* what;
        double day;
        std::optional<double> close;
    } cases[] = {
        {"a day with a close", date(1990, 1, 4), 14},
        {"a day without a price takes the day before", date(1990, 1, 3), 12},
        {"a weekend takes the Friday", date(1990, 1, 7), 15},
        {"before the history", date(1990, 1, 1), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(select::closeOn(closes, c.day), c.close) << c.what;
    EXPECT_TRUE(select::storedCloses({}).empty());
}

}  // namespace
}  // namespace th::reports::fixtures
