// The history screen of the whole program: what it shows, corrections and
// days marked without price saved into the file, and its ways out.
#include <gtest/gtest.h>

#include "data/access/price_history.h"
#include "tests/entry/entry_fixture.h"

namespace th::entry {
namespace {

using testing::messageLine;

// The ring holds these records at positions 3, 4, 1 and 2; the screen lists them by date from row
// 4 down. Background 7 marks the highlighted cell.
TEST_F(EntryProgram, ShowsTheRecordsOldestFirstWithTheNewestHighlighted) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    run();
    expectAt(1, 19, "HISTORICAL DATA OF AAA  NAME OF AAA  -  DAILY");
    expectAt(4, 1, "DEC-28-90         9.000         9.500         8.500            900");
    expectAt(5, 1, "DEC-31-90         9.750        10.000         9.000          1,200");
    expectAt(6, 1, "JAN-02-91        10.500        11.000        10.000          1,500");
    expectAt(7, 1, "JAN-03-91        11.250        11.500        10.750          2,000");
    EXPECT_EQ(h.platform.background(7, 14), 7);
    EXPECT_NE(h.platform.background(6, 14), 7);
}

TEST_F(EntryProgram, ScrollsAPageAtATimeAndStopsAtBothEnds) {
    // 30 records dated 1 to 30 January 1991, closing at the day's number.
    std::vector<PriceDay> days;
    // The dates run on over the weekends, so the day's number is also the record's place in the
    // list.
    for (int day = 1; day <= 30; ++day) days.push_back({.date = 71000.0 + day, .close = static_cast<double>(day)});
    storeCatalog(30);
    storeDaily(select::fixtures::priceFile(1, days, 30));
    const auto firstDateShown = [&] { return text(4, 1, 9); };
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    // Rows 4 to 17 hold 14 records, so with 30 January last the first is 30 - 14 + 1 = 17.
    EXPECT_EQ(firstDateShown(), "JAN-17-91");  // the newest 14

    // Home goes to the oldest record. Up has nowhere to go from there, so the list stays and the
    // message says so.
    h.platform.press({platform::script::kHome, kUp});
    run();
    EXPECT_EQ(firstDateShown(), "JAN-01-91");
    expectAt(25, 1, messageLine("Selector block is at beginning of data."));

    // A page moves the highlight by 13 records, from 1 to 14 January. That is row 17, still on the
    // first screen, so the list does not scroll.
    h.platform.press({platform::script::kHome, platform::script::kPgDn});
    run();
    EXPECT_EQ(firstDateShown(), "JAN-01-91");
    EXPECT_EQ(h.platform.background(17, 14), 7);  // 14 January, a page on

    // The second page goes from 14 to 27 January. The list scrolls just far enough to show it, so
    // 14 January moves from the last row to the first and the two screens share one record.
    h.platform.press({platform::script::kHome, platform::script::kPgDn, platform::script::kPgDn});
    run();
    EXPECT_EQ(firstDateShown(), "JAN-14-91");
    EXPECT_EQ(h.platform.background(17, 14), 7);  // 27 January

    h.platform.press({platform::script::kEnd, kDown});
    run();
    EXPECT_EQ(firstDateShown(), "JAN-17-91");
    expectAt(25, 1, messageLine("Selector block is at end of data."));
}

TEST_F(EntryProgram, CorrectionsAndADayWithoutPriceAreSavedInTheirRecordsAlone) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // The highlight starts on the close of the newest record. Right steps on through high, low and
    // volume, and Up keeps the column. N acts on the whole day, whichever column is highlighted.
    h.platform.type("C").type("11.5").press(kEnter);                                // the close of 3 January
    h.platform.press({kUp, kRight, kRight}).type("C").type("9 7/8").press(kEnter);  // the low of 2 January
    h.platform.press({kRight}).type("C").type("2500").press(kEnter);                // its volume
    h.platform.press({kUp}).type("N").type("Y");                                    // 31 December
    h.platform.type("X").type("Y");
    const Outcome outcome = run();
    EXPECT_TRUE(leftForMenu(outcome));

    FileBytes expected = wrappedDailyFile();
    // Records 2 and 4 keep their last values, 7 and 5, through a correction and through No price.
    // A day without price is stored as close -1 with zeros for high, low and volume. Record 3 is
    // not touched.
    select::fixtures::putPriceDay(expected, 1, PriceDay{71002, 10.5, 11, 9.875, 2500});
    select::fixtures::putPriceDay(expected, 2, PriceDay{71003, 11.5, 11.5, 10.75, 2000, 7});
    select::fixtures::putPriceDay(expected, 4, PriceDay{70365, -1, 0, 0, 0, 5});
    EXPECT_EQ(daily(), expected.bytes());
}

TEST_F(EntryProgram, DayWithoutPriceShowsSoAndTakesOnlyAClose) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // Two Ups reach 31 December, which is marked as without price; Right then goes to its high,
    // where C brings the message instead of taking a value.
    h.platform.press({kUp, kUp}).type("N").type("Y").press(kRight).type("C");
    run();
    expectAt(5, 1, "DEC-31-90      no price                                             ");
    expectAt(25, 1, messageLine("No price that day: correct the close."));
}

TEST_F(EntryProgram, CorrectionRefusesValuesOutOfRangeAndEscLeavesTheValue) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    const auto typeTooMuch = [&] { h.platform.type("C").type("100000").press(kEnter); };
    // The first run ends with the refusal on the screen. The second starts again from the files,
    // so the value is typed anew before Esc backs out of it.
    typeTooMuch();
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_NE(message(), messageLine(""));
    typeTooMuch();
    h.platform.press(kEsc).type("X");
    // X leaves without a save question, since the refused value changed nothing.
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

// A record keeps a typed price to the thousandth only below 16384: the
// largest taken is 9999.999, stored as typed; 10000 is refused.
TEST_F(EntryProgram, ThePriceRangeEndsAtTheLargestARecordKeepsExactly) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // From 8192 to 16384 a single has steps of 1/1024, so a typed thousandth is off by at most
    // 0.00049 and still rounds back to itself. Above that the steps are 1/512 and the error can
    // reach 0.00098, enough to show another thousandth.
    h.platform.press(kRight).type("C").type("9999.999").press(kEnter);  // the high of 3 January
    // The refused 10000 leaves the entry open, so Esc is needed before X is read as a command. Y
    // then saves the 9999.999 taken before.
    h.platform.type("C").type("10000").press({kEnter, kEsc}).type("XY");
    EXPECT_TRUE(leftForMenu(run()));
    FileBytes expected = wrappedDailyFile();
    select::fixtures::putPriceDay(expected, 2, PriceDay{71003, 11.25, 9999.999, 10.75, 2000, 7});
    EXPECT_EQ(daily(), expected.bytes());
}

TEST_F(EntryProgram, LeavingWithoutChangesLeavesTheFileAsItWas) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // Esc leaves as X does. No answer is typed after it, because no question comes when nothing
    // has changed.
    h.platform.press(kEsc);
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

// A correction alone is a change: leaving asks, Yes saves it, No leaves
// the file as it was, Esc stays on the screen.
TEST_F(EntryProgram, LeavingAfterAChangeAsksWhetherToSave) {
    FileBytes corrected = wrappedDailyFile();
    select::fixtures::putPriceDay(corrected, 2, PriceDay{71003, 11.5, 11.5, 10.75, 2000, 7});
    struct Answer {
        std::string_view keys;
        bool leaves;
        bool saved;
    };
    // The last answer is Esc sent as a character: the program goes on at the history screen until
    // the script runs out, and nothing is saved.
    for (const Answer answer : {Answer{"Y", true, true}, Answer{"N", true, false}, Answer{"\x1b", false, false}}) {
        SCOPED_TRACE(answer.keys);
        storeCatalog(4);
        storeDaily(wrappedDailyFile());
        h.platform.type("C").type("11.5").press(kEnter).type("X");
        // This run stops at the question so its text can be checked; the next one types the
        // correction again and answers.
        const Outcome asked = run();
        EXPECT_EQ(text(24, 1, 34), "Save the changes (Y=Yes, N=No)?   ");
        ASSERT_EQ(asked.end, Outcome::End::ScriptEnded);
        h.platform.type("C").type("11.5").press(kEnter).type("X").type(answer.keys);
        const Outcome outcome = run();
        EXPECT_EQ(leftForMenu(outcome), answer.leaves);
        EXPECT_EQ(daily(), answer.saved ? corrected.bytes() : wrappedDailyFile().bytes());
    }
}

TEST_F(EntryProgram, NoPriceAsksBeforeItClearsTheDay) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    h.platform.type("N");
    run();
    EXPECT_TRUE(rowShows(24, "Clear the prices of JAN-03-91 and mark the day as No price (Y=Yes, N=No)?"));
    // The new run has to open the question again: the first N does that and the second declines
    // it.
    h.platform.type("N").type("N").type("X");
    EXPECT_TRUE(leftForMenu(run()));  // nothing changed, nothing asked
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

// Thursday 3 January closed at 11.25 between 10.75 and 11.5.
TEST_F(EntryProgram, CorrectionOutsideTheDaysLimitsIsRefusedWithThem) {
    struct Refused {
        int rightPresses;
        std::string_view value;
        std::string_view message;
    };
    // Each value is checked against the day's other prices. A close must lie from the low to the
    // high, so 11.6 and 10.7 both fall outside. The high 11.2 would be under the close of 11.25,
    // and the low 11.3 above it.
    for (const Refused& refused : {Refused{0, "11.6", "Close must be 10.750 to 11.500."},
                                   Refused{0, "10.7", "Close must be 10.750 to 11.500."},
                                   Refused{1, "11.2", "High must be at least 11.250."},
                                   Refused{2, "11.3", "Low must be at most 11.250."}}) {
        SCOPED_TRACE(refused.value);
        storeCatalog(4);
        storeDaily(wrappedDailyFile());
        // No press leaves the highlight on the close, one puts it on the high and two on the low.
        for (int i = 0; i < refused.rightPresses; ++i) h.platform.press(kRight);
        h.platform.type("C").type(refused.value).press(kEnter);
        ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
        // Only as much of the row as the message is long gets compared, so the rest of the row
        // does not matter.
        EXPECT_EQ(h.platform.row(25).substr(0, refused.message.size()), refused.message);
    }
}

// As daily price input sets it, rounded to thousandths; a correction of an
// older day leaves it.
TEST_F(EntryProgram, CorrectingTheNewestCloseSetsTheCurrentPrice) {
    const auto currentPrice = [&] {
        return select::decodeStoredCatalog(h.sandbox.read("CATALOG.POR")).entries.at(0).currentPrice();
    };
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // 2 January is not the newest record, so the catalog's price stays 0. The new close, 10.75,
    // lies within that day's 10 to 11 and is accepted.
    h.platform.press(kUp).type("C").type("10.75").press(kEnter).type("X").type("Y");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(currentPrice(), 0);

    // Goes on with the files the first run saved. 11.3756 lies within 10.75 to 11.5 and is rounded
    // up to 11.376.
    h.platform.type("C").type("11.3756").press(kEnter).type("X").type("Y");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_FLOAT_EQ(currentPrice(), 11.376);
}

TEST_F(EntryProgram, SaveThatFailsLeavesTheFileAndLetsTheUserStayOrLeave) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // The fault stays in force for the whole test, so the save fails in each of the three runs.
    h.platform.faults().inject(platform::FaultyFiles::Operation::Replace, "DAAA.QXP", 61);
    const auto markAndLeave = [&] { h.platform.type("N").type("Y").type("X").type("Y"); };
    markAndLeave();
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(25, 1, messageLine("Data disk is full!"));
    EXPECT_TRUE(rowShows(23, "The changes have not been saved."));

    // Enter passes the failure message. N then declines to leave without saving, while the Y of
    // the last run accepts it and gives up the change.
    markAndLeave();
    h.platform.press(kEnter).type("N");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);  // back at the screen, the day still marked
    expectAt(7, 1, "JAN-03-91      no price");

    markAndLeave();
    h.platform.press(kEnter).type("Y");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

TEST_F(EntryProgram, HangUpSavesTheChangesAsLeavingWould) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    // The session ends while the import waits for a file name, so the change must be saved from
    // inside a prompt too, not just from the history screen.
    h.platform.press(kUp).type("N").type("Y").type("I").press(platform::keys::kSessionEnd);  // at the file name
    const Outcome outcome = run();
    ASSERT_EQ(outcome.end, Outcome::End::Exited);
    // After a hang-up the program exits and does not start the menu.
    EXPECT_TRUE(h.platform.startedPrograms().empty());
    FileBytes expected = wrappedDailyFile();
    select::fixtures::putPriceDay(expected, 1, PriceDay{71002, -1, 0, 0, 0});
    EXPECT_EQ(daily(), expected.bytes());
}

TEST_F(EntryProgram, HangUpAfterAFailedWriteLeavesTheFileAsItWas) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    h.platform.faults().inject(platform::FaultyFiles::Operation::Replace, "DAAA.QXP", 70);
    h.platform.type("N").type("Y").press(platform::keys::kSessionEnd);
    EXPECT_EQ(run().end, Outcome::End::Exited);  // not waiting at the write-protect prompt
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

// `interval` goes into the catalog header as the chart interval, 1 for daily and 7 for weekly;
// `weekly` is the number of weekly records the catalog gives the stock.
struct StartCase {
    std::string_view name;
    int interval;
    int weekly;
    bool wrongDiskette;
    std::string_view message;
};

using th::testing::PrintTo;

class EntryStart : public EntryProgram, public ::testing::WithParamInterface<StartCase> {};

TEST_P(EntryStart, RefusesAndReturnsToTheMenu) {
    const StartCase& start = GetParam();
    header.chartInterval = start.interval;
    // The control file keeps kDiskId, so the ids of the control file and the catalog no longer
    // match.
    if (start.wrongDiskette) header.diskId = kDiskId + 1;
    storeCatalog(4, start.weekly);
    // This case is picked by its name: with MissingFile renamed, the daily file would be stored
    // and the expected refusal would not come.
    if (start.name != "MissingFile") storeDaily(wrappedDailyFile());
    run();
    expectAt(25, 1, messageLine(start.message));
    // The refusal waits for a key. The second run meets it again, and Esc then goes to the menu.
    h.platform.press(kEsc);
    EXPECT_TRUE(leftForMenu(run()));
}

// NoWeeklyFile is refused because the header asks for the weekly interval while the stock has 0
// weekly records.
INSTANTIATE_TEST_SUITE_P(
    EntryProgram, EntryStart,
    ::testing::Values(StartCase{"WrongDiskette", 1, 0, true, "Wrong disk in drive, or missing file."},
                      StartCase{"NoWeeklyFile", 7, 0, false, "Weekly price history not available."},
                      StartCase{"MissingFile", 1, 0, false, select::kPriceHistoryMissing}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace th::entry
