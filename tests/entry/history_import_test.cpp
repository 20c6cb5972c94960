// CSV rows put into a price history, and the history written out again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/csv/history_import.h"
#include "data/csv/price_csv.h"
#include "entry/price_export.h"
#include "tests/entry/csv_fixture.h"

namespace th::entry {
namespace {

using fixtures::bytesOf;
using fixtures::dateNumber;
using fixtures::day;
using fixtures::Day;
using fixtures::iso;
using fixtures::ringOn;
using select::PriceRing;

// Reverses its own copy, so a list the caller passes keeps its order.
std::vector<Day> oldestFirst(std::vector<Day> days) {
    std::reverse(days.begin(), days.end());
    return days;
}

// A download as data sites give it: a header and one row a trading day,
// newest first; the row's close is 100 + its index / 4.
std::string download(const std::vector<Day>& newestFirst) {
    // Open and Adj Close get the fixed values 1 and 0.5, far from the close, so reading the wrong
    // column shows up. The row with index 4 has close 101, high 102, low 100 and volume 1004.
    // Quarters are exact in binary, so the tests can compare them for equality.
    std::string text = "Date,Open,High,Low,Close,Adj Close,Volume\n";
    for (std::size_t i = 0; i < newestFirst.size(); ++i) {
        const double close = 100 + static_cast<double>(i) / 4;
        text += iso(newestFirst[i]) + ",1," + std::to_string(close + 1) + "," + std::to_string(close - 1) + "," +
                std::to_string(close) + ",0.5," + std::to_string(1000 + i) + "\n";
    }
    return text;
}

TEST(HistoryImport, BrokerDownloadMovesTheDailyFileForwardToItsNewest260Weekdays) {
    // The file ends on 30 June and the rows on 30 September, 66 weekdays later. So 66 records get
    // new dates and the other 194 overwrite dates the file had. Of the 300 rows the newest 260
    // fit, and 40 fall before the oldest record.
    const PriceRing ring = ringOn(1, oldestFirst(fixtures::weekdaysBack(day(2025, 6, 30), 260)));
    const std::vector<Day> rows = fixtures::weekdaysBack(day(2025, 9, 30), 300);
    const csv::PriceCsv csv = csv::readPriceCsv(bytesOf(download(rows)));
    const csv::ImportPlan plan = csv::planImport(ring, csv);

    EXPECT_EQ(csv.rowsRead, 300);
    EXPECT_EQ(plan.toStore, 260);
    EXPECT_EQ(plan.older, 40);
    EXPECT_EQ(plan.outside, 0);
    ASSERT_EQ(plan.ring.records(), 260);
    // The rows are newest first here, so a row's index is also its record's age.
    for (int age = 0; age < 260; ++age) {
        const select::PriceRecord& record = plan.ring.byAge(age);
        ASSERT_EQ(record.date(), dateNumber(rows[static_cast<std::size_t>(age)])) << "age " << age;
        EXPECT_EQ(record.price(), 100 + age / 4.0);
        EXPECT_EQ(record.high(), 101 + age / 4.0);
        EXPECT_EQ(record.low(), 99 + age / 4.0);
        EXPECT_EQ(record.volume(), 1000 + age);
    }
    // The history the plan was made from is left as it was.
    EXPECT_EQ(ring.newest().date(), dateNumber(day(2025, 6, 30)));
}

TEST(HistoryImport, WeeklyFileTakesOnlyItsFridaysFromDailyRows) {
    std::vector<Day> fridays;
    for (Day friday = day(2025, 6, 27); fridays.size() < 20; friday -= std::chrono::days{7})
        fridays.push_back(friday);
    const PriceRing ring = ringOn(7, oldestFirst(fridays));
    // Every weekday of June and July 2025, oldest first.
    std::vector<Day> rows = oldestFirst(fixtures::weekdaysBack(day(2025, 7, 31), 44));
    // Guards the count of 44 rows, 21 weekdays in June and 23 in July: the 8 Fridays and 36 other
    // days expected below add up to it.
    ASSERT_EQ(rows.front(), day(2025, 6, 2));
    const csv::PriceCsv csv = csv::readPriceCsv(bytesOf(download(rows)));
    const csv::ImportPlan plan = csv::planImport(ring, csv);

    EXPECT_EQ(plan.toStore, 8);  // June 6, 13, 20, 27 and July 4, 11, 18, 25
    EXPECT_EQ(plan.outside, 36);  // their other weekdays
    EXPECT_EQ(plan.older, 0);
    EXPECT_EQ(plan.ring.newest().date(), dateNumber(day(2025, 7, 25)));
    for (int age = 0; age < 8; ++age) {
        const Day friday = day(2025, 7, 25) - std::chrono::days{7 * age};
        // These rows run oldest first, so the close follows from the row's place in the list and
        // not from the age: 6 June has index 4 and closes at 101, 25 July has index 39 and closes
        // at 109.75.
        const auto row = std::find(rows.begin(), rows.end(), friday) - rows.begin();
        EXPECT_EQ(plan.ring.byAge(age).date(), dateNumber(friday));
        EXPECT_EQ(plan.ring.byAge(age).price(), 100 + static_cast<double>(row) / 4);
    }
    // Age 8 is 30 May, eight weeks before 25 July. No row has that date, so the record keeps the
    // zero from ringOn().
    EXPECT_EQ(plan.ring.byAge(8).price(), 0);  // June 20 before the import
}

TEST(HistoryImport, RowsOnWeekendsAndBeforeTheOldestRecordAreCountedNotStored) {
    // Tuesday 6 to Friday 9 January. The row for Tuesday 13 moves the file on by two weekdays,
    // which leaves the 8th, 9th, 12th and 13th. The row for the 6th therefore counts as older,
    // although the file held that date before the import.
    const PriceRing ring = ringOn(1, {day(2026, 1, 6), day(2026, 1, 7), day(2026, 1, 8), day(2026, 1, 9)});
    const csv::ImportPlan plan =
        csv::planImport(ring, csv::readPriceCsv(bytesOf("Date,Close\n"
                                                        "2026-01-06,1\n"  // drops out on the move
                                                        "2026-01-08,2\n"
                                                        "2026-01-10,3\n"      // a Saturday
                                                        "2026-01-13,4\n")));  // moves the file on
    EXPECT_EQ(plan.toStore, 2);
    EXPECT_EQ(plan.outside, 1);
    EXPECT_EQ(plan.older, 1);
    EXPECT_EQ(plan.ring.newest().date(), dateNumber(day(2026, 1, 13)));
    EXPECT_EQ(plan.ring.newest().price(), 4);
    // A weekday the move passes over is marked as having no price, which is not the same as the
    // price 0 the 9th still has.
    EXPECT_FALSE(plan.ring.byAge(1).hasPrice());  // Monday 12 January, skipped
    EXPECT_EQ(plan.ring.byAge(2).price(), 0);     // Friday 9, as it was
    EXPECT_EQ(plan.ring.byAge(3).price(), 2);
}

TEST(PriceExport, WritesIsoDatesOldestFirstAndLeavesDaysWithoutPriceEmpty) {
    PriceRing ring = ringOn(1, {day(2026, 1, 5), day(2026, 1, 6), day(2026, 1, 7)});
    ring.store(dateNumber(day(2026, 1, 5)), 12.345f, 12.5, 12, 123456789);
    // The 7th is not stored and keeps its zeros, so the text shows both cases: zeros are written
    // as 0, a day without price as empty fields.
    ring.store(dateNumber(day(2026, 1, 6)), select::PriceRecord::kNoPrice, 0, 0, 0);
    EXPECT_EQ(priceCsvText(ring),
              "Date,High,Low,Close,Volume\r\n"
              "2026-01-05,12.5,12,12.345,123456792\r\n"  // the volume as a single holds it
              "2026-01-06,,,,\r\n"
              "2026-01-07,0,0,0,0\r\n");
}

TEST(PriceExport, ThenImportGivesBackTheSameRecords) {
    const std::vector<Day> days{day(2026, 1, 5), day(2026, 1, 6), day(2026, 1, 7), day(2026, 1, 8)};
    PriceRing ring = ringOn(1, days);
    // None of these fractions is exact in binary, so the text needs enough digits to give back the
    // same stored values.
    ring.store(dateNumber(days[0]), 1.0 / 3, 2.0 / 3, 0.1, 999999);
    ring.store(dateNumber(days[1]), select::PriceRecord::kNoPrice, 0, 0, 0);
    ring.store(dateNumber(days[2]), 99999.999, 12345.678, 0.001, 999999999);
    // A price of 0 with a volume must come back as that, not as a day without price.
    ring.store(dateNumber(days[3]), 0, 0, 0, 7);

    // The target is a new ring with the same dates and only zeros, so other values in the result
    // have come through the text. The row with empty fields is stored too and not counted as bad,
    // hence 4.
    const csv::ImportPlan plan = csv::planImport(ringOn(1, days), csv::readPriceCsv(bytesOf(priceCsvText(ring))));
    EXPECT_EQ(plan.toStore, 4);
    EXPECT_EQ(plan.ring.image(), ring.image());
}

}  // namespace
}  // namespace th::entry
