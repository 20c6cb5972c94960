#include "update/weekly_transfer.h"

#include <gtest/gtest.h>

#include "tests/select/file_bytes.h"

namespace th::update {
namespace {

using select::PriceRing;
using select::fixtures::FileBytes;
using select::fixtures::priceFile;
using select::fixtures::putPriceDay;

// Two weeks of January 1991 after the Friday the weekly file ends with;
// the second has two holidays, one of them its Friday.
FileBytes dailyFile() {
    return priceFile(1,
                     {{71003, 9, 9.5, 8.5, 50},  // Thursday 3 and Friday 4: a week the weekly file has
                      {71004, 9.5, 10, 9, 50},
                      {71007, 10, 10.5, 9.5, 100},
                      {71008, 11, 11.5, 10.5, 100},
                      {71009, 12, 12.5, 11.5, 100},
                      {71010, 13, 13.5, 12.5, 100},
                      {71011, 14, 14.5, 13.5, 100},
                      {71014, 20, 21, 19, 200},
                      {71015, -1},
                      {71016, 22, 23, 18.5, 300},
                      {71017, 21, 22, 20, 100},
                      {71018, -1}},
                     12);
}

FileBytes weeklyFile() { return priceFile(7, {{70355, 1}, {70362, 2}, {71004, 3}}, 3); }

TEST(WeeklyTransfer, NewWeeksBecomeRecordsOnTheirFriday) {
    const PriceRing daily = PriceRing::fromFile(dailyFile().bytes()).value();
    PriceRing weekly = PriceRing::fromFile(weeklyFile().bytes()).value();
    EXPECT_EQ(transferWeeks(daily, weekly), 2);

    FileBytes expected = weeklyFile();
    expected.int16(1, 13, 2);
    putPriceDay(expected, 1, {71011, 14, 14.5, 9.5, 500});
    // The last close that is not -1, the lowest low above 0, the volumes summed.
    putPriceDay(expected, 2, {71018, 21, 23, 18.5, 600});
    EXPECT_EQ(weekly.image(), expected.bytes());
}

TEST(WeeklyTransfer, ASecondTransferFindsNothingNew) {
    const PriceRing daily = PriceRing::fromFile(dailyFile().bytes()).value();
    PriceRing weekly = PriceRing::fromFile(weeklyFile().bytes()).value();
    transferWeeks(daily, weekly);
    const std::vector<std::uint8_t> once = weekly.image();
    EXPECT_EQ(transferWeeks(daily, weekly), 0);
    EXPECT_EQ(weekly.image(), once);
}

TEST(WeeklyTransfer, AWeekWithoutAnyPriceHasNone) {
    WeekValues week;
    for (int day = 0; day < 5; ++day) {
        select::PriceRecord holiday;
        holiday.setValue(select::PriceRecord::kPriceValue, select::PriceRecord::kNoPrice);
        week.add(holiday);
    }
    EXPECT_EQ(week.close, -1);
    EXPECT_EQ(week.low, 0);
    EXPECT_EQ(week.volume, 0);
}

}  // namespace
}  // namespace th::update
