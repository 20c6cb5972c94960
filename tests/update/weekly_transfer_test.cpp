#include "rules/weekly_transfer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// Six weeks of daily prices from Wednesday 12 December 1990, each day
// closing at its day of the month, its high and low half a point off and
// ten times its day traded; and a new weekly file of those six Fridays,
// dated but holding zeros.
TEST(WeeklyTransfer, FillsANewWeeklyFileFromSixDailyWeeks) {
    std::vector<select::fixtures::PriceDay> days;
    const auto weekdays = [&](double first, double last) {
        for (int k = 0; first + k <= last; ++k) {
            const double date = first + k;
            const double day = std::fmod(date, 1000) - (date < 71000 ? 334 : 0);
            days.push_back({date, day, day + 0.5, day - 0.5, day * 10});
        }
    };
    weekdays(70346, 70348);  // Wednesday 12 to Friday 14 December
    weekdays(70351, 70355);
    weekdays(70358, 70362);
    weekdays(kMon31Dec1990, kMon31Dec1990);
    weekdays(kTue1Jan1991, kFri4Jan1991);
    weekdays(kMon7Jan1991, kFri11Jan1991);
    weekdays(kMon14Jan1991, kFri18Jan1991);
    days[0].high = 50;  // the oldest record joins its week
    for (auto& day : days) {
        const bool holiday = day.date == kTue25Dec1990 || day.date == kFri4Jan1991;
        const bool weekWithoutPrice = day.date >= kMon7Jan1991 && day.date <= kFri11Jan1991;
        if (holiday || weekWithoutPrice) day = {day.date, -1};
    }
    const PriceRing daily = PriceRing::fromFile(priceFile(1, days, static_cast<int>(days.size())).bytes()).value();
    const std::vector<double> fridays{70348,        kFri21Dec1990, kFri28Dec1990,
                                      kFri4Jan1991, kFri11Jan1991, kFri18Jan1991};
    std::vector<select::fixtures::PriceDay> empty;
    for (const double friday : fridays) empty.push_back({friday});
    const FileBytes newWeekly = priceFile(7, empty, 6);
    PriceRing weekly = PriceRing::fromFile(newWeekly.bytes()).value();

    EXPECT_EQ(transferWeeks(daily, weekly), 5);
    FileBytes expected = newWeekly;
    putPriceDay(expected, 1, {70348, 14, 50, 11.5, 390});
    putPriceDay(expected, 2, {kFri21Dec1990, 21, 21.5, 16.5, 950});
    putPriceDay(expected, 3, {kFri28Dec1990, 28, 28.5, 23.5, 1050});  // Christmas without price
    putPriceDay(expected, 4, {kFri4Jan1991, 3, 31.5, 0.5, 370});      // the Thursday's close
    // 11 January: a week without any price keeps its record as it was.
    putPriceDay(expected, 6, {kFri18Jan1991, 18, 18.5, 13.5, 800});
    EXPECT_EQ(weekly.image(), expected.bytes());
    EXPECT_EQ(transferWeeks(daily, weekly), 0);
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
