#include "data/price_closes.h"
#include "data/price_format.h"

#include <gtest/gtest.h>

#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

TEST(StoredCloses, TakeTheDatedPricesInDateOrderAndTheNewestOnOrBeforeEachDay) {
    // A ring that has wrapped: the newest record, of 5 January, is at
    // position 2. The record of 3 January holds no price.
    std::vector<std::uint8_t> file = priceFile(
        {{date(1990, 1, 4), 14}, {date(1990, 1, 5), 15}, {date(1990, 1, 2), 12}, {date(1990, 1, 3), -1}});
    file[12] = 2;  // the newest position, bytes 13-14 of the header
    file[13] = 0;
    const std::vector<select::DatedClose> closes = select::storedCloses(file, date(1990, 1, 1), date(1990, 1, 31));
    ASSERT_EQ(closes.size(), 3U);
    EXPECT_EQ(closes[0].date, date(1990, 1, 2));
    EXPECT_EQ(closes[1].date, date(1990, 1, 4));
    EXPECT_EQ(closes[2].date, date(1990, 1, 5));
    // Days in order: before the history, a day without a price (the day
    // before counts), a day with a close, a Sunday (the Friday counts), and
    // a day that has its close already.
    const std::vector<double> days{date(1990, 1, 1), date(1990, 1, 3), date(1990, 1, 4), date(1990, 1, 7),
                                   date(1990, 1, 8)};
    std::vector<select::DatedClose> found(days.size());
    found[4] = {date(1990, 1, 8), 16};
    select::fillCloses(closes, days, found);
    const struct {
        double date;
        double close;
    } expected[] = {
        {0, 0}, {date(1990, 1, 2), 12}, {date(1990, 1, 4), 14}, {date(1990, 1, 5), 15}, {date(1990, 1, 8), 16}};
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(found[i].date, expected[i].date) << i;
        EXPECT_EQ(found[i].close, expected[i].close) << i;
    }
    EXPECT_TRUE(select::storedCloses({}, date(1990, 1, 1), date(1990, 1, 31)).empty());
    // Between two dates: the close before the first, the last on or before
    // the second.
    const std::vector<select::DatedClose> between = select::storedCloses(file, date(1990, 1, 3), date(1990, 1, 4));
    ASSERT_EQ(between.size(), 2U);
    EXPECT_EQ(between[0].date, date(1990, 1, 2));
    EXPECT_EQ(between[1].date, date(1990, 1, 4));
}

TEST(StoredCloses, OnDaysGiveEachDayItsCloseFromTheWholeFile) {
    const std::vector<std::uint8_t> file = priceFile(
        {{date(1990, 1, 2), 12}, {date(1990, 1, 3), -1}, {date(1990, 1, 4), 14}, {date(1990, 1, 8), 16}});
    // The first day falls after the oldest record and between two: the
    // close before it still counts; the last is beyond the newest.
    const std::vector<double> days{date(1990, 1, 3), date(1990, 1, 5), date(1990, 1, 8), date(1990, 1, 20)};
    const std::vector<select::DatedClose> found = select::storedClosesOn(file, days);
    const struct {
        double date;
        double close;
    } expected[] = {
        {date(1990, 1, 2), 12}, {date(1990, 1, 4), 14}, {date(1990, 1, 8), 16}, {date(1990, 1, 8), 16}};
    ASSERT_EQ(found.size(), days.size());
    for (std::size_t i = 0; i < days.size(); ++i) {
        EXPECT_EQ(found[i].date, expected[i].date) << i;
        EXPECT_EQ(found[i].close, expected[i].close) << i;
    }
    // A day before the history keeps none; no days take nothing.
    EXPECT_EQ(select::storedClosesOn(file, {date(1990, 1, 1)}).at(0).date, 0);
    EXPECT_TRUE(select::storedClosesOn(file, {}).empty());
}

TEST(StoredRecord, IsTheFileRecordAfterItsPositionCutWhereTheFileEnds) {
    std::vector<std::uint8_t> file = priceFile({{date(1990, 1, 2), 12}, {date(1990, 1, 3), 13}});
    file.resize(file.size() - 10);  // the second record's last 10 bytes lost
    const struct {
        int position;
        std::size_t size;
        double date;
    } cases[] = {{1, 32, date(1990, 1, 2)}, {2, 22, date(1990, 1, 3)}, {3, 0, 0}, {9, 0, 0}};
    for (const auto& c : cases) {
        const std::span<const std::uint8_t> record = select::storedRecord(file, c.position);
        EXPECT_EQ(record.size(), c.size) << c.position;
        EXPECT_EQ(select::storedDate(record), c.date) << c.position;
    }
    EXPECT_EQ(select::storedHeader(file).recordCount, 2);
    EXPECT_EQ(select::storedHeader({}).recordCount, 0);
}

}  // namespace
}  // namespace th::reports::fixtures
