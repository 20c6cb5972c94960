#include "rules/weekly_transfer.h"

#include <gtest/gtest.h>

#include "tests/support/data/file_bytes.h"
#include "tests/support/data/price_days.h"

namespace th::update {
namespace {

using namespace select::priceDates;
using select::PriceRing;
using select::fixtures::FileBytes;
using select::fixtures::priceFile;
using select::fixtures::putPriceDay;

// Two weeks of January 1991 after the Friday the weekly file ends with;
// the second has two holidays, one of them its Friday.
FileBytes dailyFile() {
    return priceFile(1,
                     {{kThu3Jan1991, 9, 9.5, 8.5, 50},  // Thursday 3 and Friday 4: a week the weekly file has
                      {kFri4Jan1991, 9.5, 10, 9, 50},
                      {kMon7Jan1991, 10, 10.5, 9.5, 100},
                      {kTue8Jan1991, 11, 11.5, 10.5, 100},
                      {kWed9Jan1991, 12, 12.5, 11.5, 100},
                      {kThu10Jan1991, 13, 13.5, 12.5, 100},
                      {kFri11Jan1991, 14, 14.5, 13.5, 100},
                      {kMon14Jan1991, 20, 21, 19, 200},
                      {kTue15Jan1991, -1},
                      {kWed16Jan1991, 22, 23, 18.5, 300},
                      {kThu17Jan1991, 21, 22, 20, 100},
                      {kFri18Jan1991, -1}},
                     12);
}

FileBytes weeklyFile() { return priceFile(7, {{kFri21Dec1990, 1}, {kFri28Dec1990, 2}, {kFri4Jan1991, 3}}, 3); }

TEST(WeeklyTransfer, NewWeeksBecomeRecordsOnTheirFriday) {
    const PriceRing daily = PriceRing::fromFile(dailyFile().bytes()).value();
    PriceRing weekly = PriceRing::fromFile(weeklyFile().bytes()).value();
    EXPECT_EQ(transferWeeks(daily, weekly), 2);

    FileBytes expected = weeklyFile();
    expected.int16(1, 13, 2);
    putPriceDay(expected, 1, {kFri11Jan1991, 14, 14.5, 9.5, 500});
    // The last close that is not -1, the lowest low above 0, the volumes summed.
    putPriceDay(expected, 2, {kFri18Jan1991, 21, 23, 18.5, 600});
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
