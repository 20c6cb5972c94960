/*
 * Checks how the selection screen ends: by starting another program, by refusing to, or by the
 * session's end. Each test stores a catalog, scripts keys, calls run() and then checks the
 * outcome, the screen or the files. State passes to the next program through two files: the
 * selection and chart interval in the catalog header, the command letter and diskette identifier
 * in the control record. Faults injected into catalog writes show that a failed write starts
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/faulty_files.h"
#include "tests/select/select_fixture.h"
#include "tests/support/case_name.h"

namespace th::select {
namespace {

using th::testing::PrintTo;
using platform::FaultyFiles;
using platform::script::kDown;
using platform::script::kEsc;
using testing::Outcome;

using HandOvers = SelectProgram;

// One way to leave the screen. Where passesDiskId is false, the identifier in the control record
// must end up as 0, not merely stay unset.
struct Leaving {
    const char* keys;
    const char* program;
    char letter;
    bool passesDiskId;
};

void PrintTo(const Leaving& leaving, std::ostream* os) { *os << leaving.program << " on " << leaving.keys; }

class LeavingFor : public SelectProgram, public ::testing::WithParamInterface<Leaving> {};

// Each program is started with its letter, the catalog written first with
// the selection on it, and the catalog's diskette identifier when it works
// on the selected security.
TEST_P(LeavingFor, WritesTheCatalogAndStartsTheProgram) {
    const Leaving& leaving = GetParam();
    control.setReportPortfolio(0, "ALPHA");
    control.setCatalogDiskId(4321);  // left over from an earlier hand-over
    std::vector<SecurityRecord> entries = numberedStocks(20);
    // The Tab below switches to the weekly interval, for which graphics refuses a security without
    // weekly capacity, so the third entry gets one.
    entries[2].setWeeklyCapacity(60);
    storeCatalog(entries);
    screen().press(kDown).press(kDown).type("\t").type(leaving.keys);
    const Outcome outcome = run();

    ASSERT_EQ(outcome.end, Outcome::End::Started);
    EXPECT_EQ(outcome.started, leaving.program);
    const StoredCatalog catalog = stored();
    EXPECT_EQ(catalog.header.selectedIndex, 3);
    EXPECT_EQ(catalog.header.chartInterval, 7);
    const kit::ControlRecord onDisk = controlOnDisk();
    EXPECT_EQ(onDisk.commandLetter(), leaving.letter);
    // Without this, a 0 in the catalog would let the comparison below hold even if no identifier
    // were passed.
    EXPECT_NE(catalog.header.diskId, 0);
    EXPECT_EQ(onDisk.catalogDiskId(), leaving.passesDiskId ? catalog.header.diskId : 0);
    if (!leaving.passesDiskId) {
        // 4321 is 0x10E1, so neither byte of the old identifier is 0; finding both 0 proves that
        // all of it was cleared.
        const std::vector<std::uint8_t> bytes = h.sandbox.read("QXSETUP3.CTL");
        EXPECT_EQ(bytes.at(30), 0);  // bytes 31-32 of the record
        EXPECT_EQ(bytes.at(31), 0);
    }
    // The program keeps to its 64 bytes of the control record.
    EXPECT_EQ(onDisk.reportPortfolio(0), "ALPHA   ");
}

INSTANTIATE_TEST_SUITE_P(HandOvers, LeavingFor,
                         ::testing::Values(Leaving{"b", "QXTRANS3", 'B', true}, Leaving{"G", "QXGRAPH3", 'G', true},
                                           Leaving{"e", "QXENTRY3", 'E', true}, Leaving{"x", "QXMMENU3", 'M', false},
                                           Leaving{"\x1b", "QXMMENU3", 'M', false}),
                         [](const auto& info) {
                             // Esc and x start the same program, so the key is needed to keep the
                             // names apart, and Esc is spelled out because a test name takes only
                             // letters, digits and underscores.
                             return std::string(info.param.program) + "_" +
                                    (info.param.keys[0] == 27 ? std::string("Esc") : info.param.keys);
                         });

// A state in which a command must be turned down. The two capacities belong to the only security
// in the catalog, and weeklyInterval picks which of them graphics looks at.
struct Refusal {
    const char* name;
    int daily, weekly;
    bool weeklyInterval, colourDisplay, portfolio;
    const char* keys;
    const char* message;
};

class Refusing : public SelectProgram, public ::testing::WithParamInterface<Refusal> {};

TEST_P(Refusing, ShowsTheMessageAndStartsNothing) {
    const Refusal& refusal = GetParam();
    header.chartInterval = refusal.weeklyInterval ? 7 : 1;
    if (!refusal.portfolio) control.setActivePortfolio("");
    screen().setColourDisplay(refusal.colourDisplay);
    storeCatalog({security('H', "ABC", refusal.daily, refusal.weekly)});
    screen().type(refusal.keys);
    // ScriptEnded means the program was still waiting for a key when the script ran out, so it
    // stayed on its screen.
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine(refusal.message));
    EXPECT_TRUE(screen().startedPrograms().empty());
    EXPECT_EQ(text(21, 1, 20), "A=Add a new security");
    EXPECT_TRUE(highlighted(5, 17));
}

// Each row breaks one condition and leaves the others met: in the weekly case there are 50 daily
// records and a colour display, yet interval 7 looks at the weekly capacity of 0.
INSTANTIATE_TEST_SUITE_P(
    HandOvers, Refusing,
    ::testing::Values(
        Refusal{"GraphicsWithoutDailyHistory", 0, 60, false, true, true, "g", "Daily price history not available."},
        Refusal{"GraphicsWeeklyWithOnlyADailyFile", 50, 0, true, true, true, "G",
                "Weekly price history not available."},
        Refusal{"EntryWithoutDailyHistory", 0, 60, false, true, true, "e", "Daily price history not available."},
        Refusal{"GraphicsWithoutColourDisplay", 50, 0, false, false, true, "g",
                "CGA (graphics adapter) not available."},
        Refusal{"BuySellWithoutActivePortfolio", 50, 0, false, true, false, "B",
                "No active portfolio has been specified."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HandOvers, AnEmptyCatalogHasNoPriceHistory) {
    storeCatalog({});
    screen().press(kEsc).type("g");
    run();
    EXPECT_EQ(message(), messageLine("Price history file not available."));
}

TEST_F(HandOvers, GivingUpAtTheProgramDiskettePromptStaysOnTheScreen) {
    storeCatalog(numberedStocks(3));
    screen().setMissingPrograms({"QXGRAPH3"});
    screen().type("g");
    run();
    EXPECT_EQ(message(), messageLine("File QXGRAPH3.EXE not found on prog.disk"));
    EXPECT_EQ(text(23, 1, 56), "Insert PROGRAM # 1 diskette and close the door or latch.");
    EXPECT_FALSE(highlighted(5, 17));

    // A new run starts the program over, so g has to be typed again to reach the prompt that Esc
    // then gives up.
    screen().type("g").press(kEsc);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(screen().startedPrograms().empty());
    EXPECT_EQ(text(21, 1, 20), "A=Add a new security");
    EXPECT_TRUE(highlighted(5, 17));
}

TEST_F(HandOvers, AnAbandonedCatalogWriteKeepsTheUserOnTheScreen) {
    storeCatalog(numberedStocks(3));
    // The diskette identifier is stamped at the start; every later write fails.
    screen().faults().inject(FaultyFiles::Operation::Overwrite, "CATALOG.POR", 0, 1);
    // Faults on one operation apply in the order given: the code 0 entry lets a single overwrite
    // through, then 70 meets the later ones. Replace fails too, so neither way of writing the
    // catalog works.
    screen().faults().inject(FaultyFiles::Operation::Overwrite, "CATALOG.POR", 70);
    screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", 70);
    screen().press(kDown).type("x");
    run();
    EXPECT_EQ(message(), messageLine("Disk write protected-don't use original!"));

    // The first run used up its one free overwrite, so the faults are cleared and set again;
    // otherwise the second run could not even stamp the identifier.
    screen().faults().clear();
    screen().faults().inject(FaultyFiles::Operation::Overwrite, "CATALOG.POR", 0, 1);
    screen().faults().inject(FaultyFiles::Operation::Overwrite, "CATALOG.POR", 70);
    screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", 70);
    screen().press(kDown).type("x").press(kEsc);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(screen().startedPrograms().empty());
    EXPECT_EQ(text(22, 1, 23), "C=Change the above data");
    EXPECT_TRUE(highlighted(6, 17));
    // Down moved the highlight from row 5 to row 6, but the file still says 1, since no write
    // after the stamp succeeded.
    EXPECT_EQ(stored().header.selectedIndex, 1);
}

// A hang-up or termination writes what leaving would write, without a
// prompt and without starting another program.
TEST_F(HandOvers, TheSessionsEndWritesTheCatalogAndStartsNothing) {
    storeCatalog(numberedStocks(20));
    screen().press(kDown).press(kDown).type("\t").press(platform::keys::kSessionEnd);
    const Outcome outcome = run();

    ASSERT_EQ(outcome.end, Outcome::End::Exited);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(screen().startedPrograms().empty());
    EXPECT_EQ(stored().header.selectedIndex, 3);
    EXPECT_EQ(stored().header.chartInterval, 7);
    EXPECT_EQ(controlOnDisk().commandLetter(), '@');
}

TEST_F(HandOvers, AFailedWriteAtTheSessionsEndLeavesTheCatalogAsItWas) {
    storeCatalog(numberedStocks(3));
    // The diskette identifier is stamped at the start; every later write fails.
    screen().faults().inject(FaultyFiles::Operation::Overwrite, "CATALOG.POR", 0, 1);
    screen().faults().inject(FaultyFiles::Operation::Overwrite, "CATALOG.POR", 70);
    screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", 70);
    screen().press(kDown).press(platform::keys::kSessionEnd);
    // Ended, not waiting at the write-protect prompt.
    EXPECT_EQ(run().end, Outcome::End::Exited);
    EXPECT_EQ(stored().header.selectedIndex, 1);
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"S01", "S02", "S03"}));
}

}  // namespace
}  // namespace th::select
