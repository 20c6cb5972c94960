/*
 * Runs the portfolio program against missing, damaged and failing files and checks what is on disk
 * afterwards. A test stores its files, queues keys and faults in either order, then runs the
 * program. The fixture's portfolio and catalog members keep what was last stored, so comparing
 * with them shows whether a byte changed. On leaving, the catalog is updated first and changed
 * lots are saved after it by replacing the whole file, while the header can be written in place;
 * the faults for a failing save therefore aim at Replace.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/error_codes.h"
#include "tests/trans/trans_fixture.h"

namespace th::trans {
namespace {

using fixtures::FileBytes;
using fixtures::portfolioFile;
using fixtures::putLot;
using platform::FaultyFiles;
using platform::script::kEnter;
using platform::script::kEsc;
namespace err = platform::err;

// The constructor stores a catalog but no portfolio, so a test that does not store one starts at
// the creation question. ABC has a price and XYZ has none, so a purchase of XYZ needs one more
// answer.
struct PortfolioFiles : TransProgram {
    PortfolioFiles() { storeCatalog({{'I', "ABC", 0, 10}, {'I', "XYZ"}}); }

    void storeOneLot() {
        // Header bytes 15 and 17, the first lot shown and the selected lot, are left at 0. The
        // program turns them into 1 on leaving, which tests below expect even when no lot was
        // changed.
        FileBytes file = portfolioFile(31, 1, 70300);
        putLot(file, 1, {"IABC", 10, 70200, 100});
        storePortfolio(file);
    }
};

TEST_F(PortfolioFiles, NewPortfolioTakesTheCapacityAskedForRoundedUp) {
    const std::pair<std::string, std::size_t> cases[] = {
        {entered("31"), 2048}, {entered("32"), 4096}, {"\r", 16384}};
    for (const auto& [answer, size] : cases) {
        removePortfolio();
        screen().type("y" + answer);
        run();
        EXPECT_TRUE(screen().rowContains(20, "Enter the ticker symbol")) << "then the buy starts";
        const FileBytes file = storedPortfolio();
        ASSERT_EQ(file.bytes().size(), size) << answer;
        // The capacity is what fits in the rounded file less the header record: 32 lots need 33
        // records or 2112 bytes, get 4096, and so end up with room for 63.
        EXPECT_EQ(file.int16At(1, 7), static_cast<int>(size / 64 - 1));
        EXPECT_EQ(file.int16At(1, 9), 0);
        EXPECT_EQ(file.singleAt(1, 11), kToday);
        EXPECT_EQ(file.int16At(1, 19), 2800);
        EXPECT_EQ(file.int16At(1, 21), 1000);
    }
}

TEST_F(PortfolioFiles, CreationQuestionsAndTheirWayOut) {
    screen().type("y");
    run();
    EXPECT_TRUE(screen().rowContains(20, "What is the maximum number of entries you will want (31-255)?"));
    EXPECT_TRUE(screen().rowContains(21, "(Press Enter by itself for the default, which is 255.  Or you"));
    EXPECT_TRUE(screen().rowContains(23, "***WARNING!*** Once specified, this number cannot be changed!"));

    // Esc at the capacity asks again; Esc at the question leaves.
    screen().type("y").press({kEsc, kEsc});
    EXPECT_EQ(runToLeaving(), 'C');
    EXPECT_FALSE(h.sandbox.exists("GROWTH.POR"));

    // No: the data diskette is asked for, Esc leaves.
    screen().type("n").press(kEsc);
    EXPECT_EQ(runToLeaving(), 'C');
    EXPECT_FALSE(h.sandbox.exists("GROWTH.POR"));
}

TEST_F(PortfolioFiles, RefusedCreationLoadsAgainAfterEnter) {
    screen().type("n").press(kEnter);
    run();
    EXPECT_TRUE(screen().rowContains(22, "Do you want to start a new portfolio"))
        << "the load found no file again";
    EXPECT_EQ(message(), testing::messageLine("Active portfolio not found on data disk."));
}

TEST_F(PortfolioFiles, DamagedPortfolioIsNamedAndNeverWritten) {
    // The count in the header must lie between 0 and the capacity, so 32 of 31 and -1 both fail.
    FileBytes aboveCapacity = portfolioFile(31, 32);
    FileBytes negativeCount = portfolioFile(31, 1);
    putLot(negativeCount, 1, {"IABC", 10, 70200, 100});
    negativeCount.int16(1, 9, -1);
    for (const FileBytes& file : {aboveCapacity, negativeCount}) {
        SCOPED_TRACE(file.int16At(1, 9));
        storePortfolio(file);
        run();
        EXPECT_EQ(message(), testing::messageLine("Portfolio file is damaged!"));
        EXPECT_TRUE(screen().rowContains(21, "GROWTH.POR"));
        EXPECT_TRUE(screen().rowContains(24, "Press the Esc key to return to the Master Menu."));
        // The x has no effect at this stop; Esc is the key that leaves.
        screen().type("x").press(kEsc);
        EXPECT_EQ(runToLeaving(), 'C');
        EXPECT_EQ(storedPortfolio().bytes(), file.bytes());
    }
}

TEST_F(PortfolioFiles, DefectiveCatalogStopsWithoutWriting) {
    for (const char* damage : {"marker", "count"}) {
        // Stored again for each case, because the damage is done to the catalog kept in the
        // fixture.
        storeCatalog({{'I', "ABC"}});
        if (std::string(damage) == "marker")
            catalog.text(1, 1, "CATX");
        else
            catalog.int16(1, 9, 16);  // above the stored maximum of 15
        h.sandbox.write("CATALOG.POR", catalog.bytes());
        storeOneLot();
        screen().type("x");
        run();
        EXPECT_EQ(message(), testing::messageLine("Wrong key pressed, try again.")) << damage;
        EXPECT_TRUE(screen().rowContains(24, "Press the Esc key to return to the Master Menu.")) << damage;
        screen().press(kEsc);
        EXPECT_EQ(runToLeaving(), 'S') << damage;
        EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes()) << damage;
    }
}

TEST_F(PortfolioFiles, CatalogIsStampedAtTheStartAndItsPricesUpdatedOnLeaving) {
    storeOneLot();
    // Column 5 of the open lot: a new current price.
    screen().press({platform::script::kLeft, platform::script::kLeft});
    screen().type("c" + entered("12.3456") + "x");
    runToLeaving();
    const FileBytes updated = storedCatalog();
    const std::int16_t stamped = updated.int16At(1, 23);
    EXPECT_NE(stamped, 0);
    EXPECT_NE(stamped, 77);
    FileBytes expected = catalog;
    // The stamp's value cannot be known beforehand, so it is taken from the file itself. Together
    // with the date and the price, 12.3456 rounded to 12.346, it is the whole difference allowed.
    expected.int16(1, 23, stamped).single(1, 19, kToday).single(2, 53, 12.346);
    EXPECT_EQ(updated.bytes(), expected.bytes());
}

TEST_F(PortfolioFiles, CatalogUpdateGivenUpKeepsThePortfolioUnsavedAndTheScreenOn) {
    storeOneLot();
    screen().press({platform::script::kLeft, platform::script::kLeft});
    // The new price makes the catalog need an update, and the purchase makes the lots need a save.
    // The fault hits the catalog, Esc gives the update up, and the program returns to its screen
    // with both lots still in memory.
    screen().type("c" + entered("11") + "b\r" + entered("010391") + entered("5") + entered("50") + "x");
    screen().press(kEsc);
    // The update at the exit finds the drive not ready.
    screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kDiskNotReady, 1);
    run();
    EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes()) << "the catalog goes first";
    EXPECT_TRUE(screen().rowContains(21, "=Add a new security")) << "back at the screen";
    EXPECT_TRUE(screen().rowContains(24, "is   2/ 31 full"));
}

// A hang-up or termination saves what X would, with no prompt and no
// program started.
TEST_F(PortfolioFiles, TheSessionsEndSavesTheFinishedCommandsAsXWould) {
    storeOneLot();
    screen().type("b" + entered("xyz") + entered("010391") + entered("5") + entered("50") + entered("12"));
    screen().press(platform::keys::kSessionEnd);
    const testing::Outcome outcome = run();
    ASSERT_EQ(outcome.end, testing::Outcome::End::Exited);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_TRUE(screen().startedPrograms().empty());
    EXPECT_EQ(controlOnDisk().commandLetter(), '@');
    const FileBytes saved = storedPortfolio();
    EXPECT_EQ(saved.int16At(1, 9), 2);
    EXPECT_EQ(saved.textAt(3, 1, 8), "IXYZ    ");
    EXPECT_EQ(storedCatalog().singleAt(3, 53), 12);
}

TEST_F(PortfolioFiles, TheSessionsEndDuringAPurchaseLeavesThatLotOut) {
    storeOneLot();
    screen().type("b" + entered("xyz") + entered("010391") + entered("5"));
    screen().press(platform::keys::kSessionEnd);
    EXPECT_EQ(run().end, testing::Outcome::End::Exited);
    FileBytes expected = portfolio;
    // The purchase was still waiting for its cost, so the count stays 1. The first lot shown and
    // the selection are written, but no new last-updated date.
    expected.int16(1, 15, 1).int16(1, 17, 1);
    EXPECT_EQ(storedPortfolio().bytes(), expected.bytes());
}

TEST_F(PortfolioFiles, AFailedSaveAtTheSessionsEndAsksNothingAndKeepsTheFile) {
    storeOneLot();
    screen().type("b\r" + entered("010391") + entered("5") + entered("50"));
    screen().faults().inject(FaultyFiles::Operation::Replace, "GROWTH.POR", err::kPermissionDenied);
    screen().press(platform::keys::kSessionEnd);
    // No keys follow the session's end, so a prompt after the failed save would keep the run from
    // ending as exited.
    EXPECT_EQ(run().end, testing::Outcome::End::Exited);
    EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes());
}

TEST_F(PortfolioFiles, TheSessionsEndAtTheStopWritesNothing) {
    storeOneLot();
    screen().type("b\r" + entered("010391") + entered("5") + entered("50") + "x");
    // The fault strikes once, at the x. Another save at the session's end would succeed and change
    // the file, so unchanged bytes prove that none was tried.
    screen().faults().inject(FaultyFiles::Operation::Replace, "GROWTH.POR", err::kDiskFull, 1);
    screen().press(platform::keys::kSessionEnd);
    EXPECT_EQ(run().end, testing::Outcome::End::Exited);
    EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes());
}

struct Failure {
    const char* what;
    FaultyFiles::Operation operation;
    const char* file;
    int code;
    const char* message;
    char leavingWith;  // after Esc at the prompt that follows
};

TEST_F(PortfolioFiles, EachFailureAtTheStartHasItsMessageAndEscLeaves) {
    const Failure failures[] = {
        {"catalog missing", FaultyFiles::Operation::ReadFile, "CATALOG.POR", err::kFileNotFound,
         "Wrong disk in drive, or missing file.", 'S'},
        {"catalog drive not ready", FaultyFiles::Operation::ReadFile, "CATALOG.POR", err::kDiskNotReady,
         "Disk drive not ready.", 'S'},
        {"catalog write-protected when stamped", FaultyFiles::Operation::Overwrite, "CATALOG.POR",
         err::kPermissionDenied, "Disk write protected-don't use original!", 'S'},
        {"portfolio drive not ready", FaultyFiles::Operation::ReadFile, "GROWTH.POR", err::kDiskNotReady,
         "Disk drive not ready.", 'C'},
    };
    for (const Failure& f : failures) {
        storeOneLot();
        // The fault of the previous case was injected without a count and would otherwise still be
        // in force.
        screen().faults().clear();
        screen().faults().inject(f.operation, f.file, f.code);
        run();
        EXPECT_EQ(message(), testing::messageLine(f.message)) << f.what;
        screen().press(kEsc);
        // At the start, trouble with the catalog leaves with S and trouble with the portfolio with
        // C.
        EXPECT_EQ(runToLeaving(), f.leavingWith) << f.what;
        EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes()) << f.what;
    }
}

TEST_F(PortfolioFiles, FullDirectoryAtTheSaveStops) {
    storeOneLot();
    // The keys are just queued here, so the fault injected on the next line is in place before the
    // x is read.
    screen().type("b\r" + entered("010391") + entered("5") + entered("50") + "x");
    screen().faults().inject(FaultyFiles::Operation::Replace, "GROWTH.POR", err::kTooManyFiles);
    run();
    EXPECT_EQ(message(), testing::messageLine("Directory is full on data diskette!"));
    EXPECT_TRUE(screen().rowContains(24, "Press the Esc key to return to the Master Menu."));
}

// An empty file name in the fault matches any file. Leaving still works because no lot changed, so
// no whole-file write is needed. Down has no second lot to go to, so the selection ends up as 1.
TEST_F(PortfolioFiles, AFullDiskStillLetsTheProgramStartAndLeaveUnchanged) {
    storeOneLot();
    // Every whole-file write fails; the stamp and the header are written in place.
    screen().faults().inject(FaultyFiles::Operation::Replace, "", err::kDiskFull);
    screen().press(platform::script::kDown);
    screen().type("x");
    EXPECT_EQ(runToLeaving(), 'M');
    EXPECT_NE(storedCatalog().int16At(1, 23), 77) << "stamped";
    FileBytes expected = portfolio;
    expected.int16(1, 15, 1).int16(1, 17, 1);
    EXPECT_EQ(storedPortfolio().bytes(), expected.bytes());
}

TEST_F(PortfolioFiles, FullDiskAtTheSaveStopsAndKeepsTheStoredFile) {
    storeOneLot();
    screen().type("b\r" + entered("010391") + entered("5") + entered("50"));
    screen().faults().inject(FaultyFiles::Operation::Replace, "GROWTH.POR", err::kDiskFull);
    screen().type("x").press(kEsc);
    // S comes instead of the M of a normal exit: the purchase is given up and the stored file
    // keeps its old bytes.
    EXPECT_EQ(runToLeaving(), 'S');
    EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes());
}

TEST_F(PortfolioFiles, DriveNotReadyAtTheSaveCanBeRetried) {
    storeOneLot();
    screen().type("b\r" + entered("010391") + entered("5") + entered("50"));
    // The count of 1 makes the first save fail and the retry after Enter succeed.
    screen().faults().inject(FaultyFiles::Operation::Replace, "GROWTH.POR", err::kDiskNotReady, 1);
    screen().type("x").press(kEnter);
    EXPECT_EQ(runToLeaving(), 'M');
    EXPECT_EQ(storedPortfolio().int16At(1, 9), 2);
}

}  // namespace
}  // namespace th::trans
