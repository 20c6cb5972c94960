// The adjustment for a split or a distribution (A): both price histories
// of the security, the days before the ex-date only, and both files or
// neither whatever interrupts the program.
#include <gtest/gtest.h>

#include "kit/intent_record.h"
#include "tests/entry/entry_fixture.h"

namespace th::entry {
namespace {

using testing::messageLine;

// Weekdays around New Year 1991 with a day without price (Monday 31
// December) and the weeks ending on the Fridays 21 and 28 December and 4
// January.
FileBytes dailyFile() {
    return priceFile(1,
                     {PriceDay{70362, 9, 9.5, 8.5, 900, 3}, PriceDay{70365, -1, 0, 0, 0},
                      PriceDay{71002, 10.5, 11, 10, 1500}, PriceDay{71003, 11.25, 11.5, 10.75, 2000}},
                     4);
}
FileBytes weeklyFile() {
    return priceFile(7,
                     {PriceDay{70355, 8, 8.5, 7.5, 4000}, PriceDay{70362, 9, 9.5, 8.5, 5000},
                      PriceDay{71004, 11, 11.5, 10, 6000}},
                     3);
}

struct SplitAdjustmentProgram : EntryProgram {
    SplitAdjustmentProgram() {
        storeCatalog(4, 3);
        storeDaily(dailyFile());
        h.sandbox.write("WAAA.QXP", weeklyFile().bytes());
    }
    std::vector<std::uint8_t> weekly() const { return h.sandbox.read("WAAA.QXP"); }
    // A with the ex-date Wednesday 2 January 1991 and the factor.
    void adjust(std::string_view factor) {
        h.platform.type("A").type("010291").press(kEnter).type(factor).press(kEnter);
    }
};

TEST_F(SplitAdjustmentProgram, DividesThePricesAndMultipliesTheVolumesBeforeTheExDateInBothFiles) {
    adjust("1.05");
    run();
    EXPECT_TRUE(rowShows(22, "To change: 1 record of the daily file, 2 records of the weekly file."));
    adjust("1.05");
    h.platform.type("Y");
    run();
    expectAt(25, 1, messageLine("Prices before JAN-02-91 adjusted."));
    expectAt(4, 1, "DEC-28-90         8.571         9.048         8.095            945");

    // The day without price stays one, the ex-date and the days after it
    // stay as they were; values 5-7 are left alone.
    FileBytes daily = dailyFile();
    select::fixtures::putPriceDay(daily, 1, PriceDay{70362, 8.571, 9.048, 8.095, 945, 3});
    EXPECT_EQ(this->daily(), daily.bytes());
    FileBytes weekly = weeklyFile();
    select::fixtures::putPriceDay(weekly, 1, PriceDay{70355, 7.619, 8.095, 7.143, 4200});
    select::fixtures::putPriceDay(weekly, 2, PriceDay{70362, 8.571, 9.048, 8.095, 5250});
    EXPECT_EQ(this->weekly(), weekly.bytes());
}

TEST_F(SplitAdjustmentProgram, NoOrEscChangesNeitherFile) {
    for (const auto answer : {"N", "\x1b"}) {
        adjust("2");
        h.platform.type(answer).type("X");
        EXPECT_TRUE(leftForMenu(run()));
        EXPECT_EQ(daily(), dailyFile().bytes());
        EXPECT_EQ(weekly(), weeklyFile().bytes());
    }
}

// The questions leave room on their rows for the whole of each answer.
TEST_F(SplitAdjustmentProgram, TheTypedExDateAndFactorShowInFull) {
    h.platform.type("A").type("010291").press(kEnter).type("1.0525");
    run();
    EXPECT_TRUE(rowShows(20, " 010291 ")) << h.platform.row(20);
    EXPECT_TRUE(rowShows(21, " 1.0525")) << h.platform.row(21);
}

// A correction not yet saved is saved with the adjustment, and does what
// its saving on leaving would have done: the newest close becomes the
// current price.
TEST_F(SplitAdjustmentProgram, SavingAnEarlierCorrectionSetsTheCurrentPrice) {
    h.platform.type("C").type("11.5").press(kEnter);
    adjust("2");
    h.platform.type("Y").type("X");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_FLOAT_EQ(select::decodeStoredCatalog(h.sandbox.read("CATALOG.POR")).entries.at(0).currentPrice(), 11.5);
}

TEST_F(SplitAdjustmentProgram, RefusesAFactorOfOne) {
    adjust("1");
    run();
    expectAt(25, 1, messageLine("The factor must be above 0, other than 1."));
}

// Killed before each of its file operations in turn, then started again:
// both files are as they were, or both adjusted.
TEST_F(SplitAdjustmentProgram, InterruptedAdjustmentIsUndoneOrFinishedAtTheNextStart) {
    FileBytes adjustedDaily = dailyFile();
    select::fixtures::putPriceDay(adjustedDaily, 1, PriceDay{70362, 4.5, 4.75, 4.25, 1800, 3});
    FileBytes adjustedWeekly = weeklyFile();
    select::fixtures::putPriceDay(adjustedWeekly, 1, PriceDay{70355, 4, 4.25, 3.75, 8000});
    select::fixtures::putPriceDay(adjustedWeekly, 2, PriceDay{70362, 4.5, 4.75, 4.25, 10000});
    for (int kill = 1;; ++kill) {
        SCOPED_TRACE("killed before file operation " + std::to_string(kill));
        storeDaily(dailyFile());
        h.sandbox.write("WAAA.QXP", weeklyFile().bytes());
        adjust("2");
        h.platform.type("Y");
        h.platform.faults().killBefore(kill);
        const Outcome interrupted = run();
        h.platform.faults().clear();
        h.platform.forgetKeys();
        EXPECT_NE(run().end, Outcome::End::Killed);
        const bool adjusted = daily() == adjustedDaily.bytes();
        EXPECT_EQ(weekly(), adjusted ? adjustedWeekly.bytes() : weeklyFile().bytes());
        if (!adjusted) {
            EXPECT_EQ(daily(), dailyFile().bytes());
        }
        EXPECT_FALSE(h.sandbox.exists("WAAA.QX$"));
        EXPECT_FALSE(h.sandbox.exists(std::string(kit::kIntentRecordName)));
        if (interrupted.end != Outcome::End::Killed) {
            EXPECT_TRUE(adjusted);
            break;
        }
        ASSERT_LT(kill, 20) << "the adjustment never ends";
    }
}

}  // namespace
}  // namespace th::entry
