#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "data/price_series.h"
#include "platform/error_codes.h"
#include "tests/select/select_fixture.h"

namespace th::select {
namespace {

using platform::FaultyFiles;
using platform::script::kBackspace;
using platform::script::kEsc;
using platform::script::kPgDn;
using platform::script::kRight;
using testing::Outcome;
namespace err = platform::err;

struct Operation {
    const char* name;
    std::vector<SecurityRecord> entries;
    std::map<std::string, int> priceFiles;  // name and records
    std::function<void(platform::HeadlessPlatform&)> keys;
    std::map<std::string, int> filesAfter;  // once it has run to its end
};

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

std::vector<Operation> operations() {
    return {
        {"DeleteWithBothFiles",
         {security('H', "ABC", 40, 50), security('H', "DEF")},
         {{"DABC.QXP", 40}, {"WABC.QXP", 50}},
         [](auto& keys) { keys.type("dyyy"); },
         {}},
        {"DeleteOnlyTheFiles",
         {security('H', "ABC", 40, 50)},
         {{"DABC.QXP", 40}, {"WABC.QXP", 50}},
         [](auto& keys) { keys.type("dyyn"); },
         {}},
        {"SymbolChange",
         {security('H', "ABC", 40, 50), security('H', "DEF")},
         {{"DABC.QXP", 40}, {"WABC.QXP", 50}},
         [](auto& keys) { keys.type("cc").press({kBackspace, kBackspace, kBackspace}).type("ZZZ\r"); },
         {{"DZZZ.QXP", 40}, {"WZZZ.QXP", 50}}},
        {"CapacityThatGrowsAFile",
         {security('H', "ABC", 40)},
         {{"DABC.QXP", 40}},
         [](auto& keys) {
             keys.type("c");
             for (int item = 2; item < 6; ++item) keys.press(kRight);
             keys.type("c90\r");
         },
         {{"DABC.QXP", 90}}},
        {"CapacityThatShrinksAFile",
         {security('H', "ABC", 40)},
         {{"DABC.QXP", 40}},
         [](auto& keys) {
             keys.type("c");
             for (int item = 2; item < 6; ++item) keys.press(kRight);
             keys.type("c35\r\r");
         },
         {{"DABC.QXP", 35}}},
        {"CapacityThatCreatesAFile",
         {security('H', "ABC", 40)},
         {{"DABC.QXP", 40}},
         [](auto& keys) {
             keys.type("c");
             for (int item = 2; item < 7; ++item) keys.press(kRight);
             keys.type("c31\r");
         },
         {{"DABC.QXP", 40}, {"WABC.QXP", 31}}},
        {"AddWithAFile",
         {security('H', "DEF")},
         {},
         [](auto& keys) { keys.type("a\rNEW\rA NAME\r\r\r31\r" + std::string(9, '\r')); },
         {{"DNEW.QXP", 31}}},
    };
}

struct InterruptedOperation : SelectProgram, ::testing::WithParamInterface<Operation> {
    void storeStart(const Operation& operation) {
        for (const auto& entry : std::filesystem::directory_iterator(h.sandbox.root()))
            std::filesystem::remove(entry.path());
        storeCatalog(operation.entries);
        for (const auto& [name, records] : operation.priceFiles)
            h.sandbox.write(name, priceFileImage(*emptySeries(71003, name[0] == 'W' ? 7 : 1), records));
    }

    // Every price file the catalog counts on is there with its records,
    // every price file there is counted on, and nothing else is left.
    std::map<std::string, int> expectCatalogAndFilesAgree() {
        std::map<std::string, int> expected;
        for (const SecurityRecord& entry : stored().entries) {
            const std::string symbol = entry.trimmedSymbol(CatalogVariant::cat2);
            if (entry.dailyCapacity() > 0) expected["D" + symbol + ".QXP"] = entry.dailyCapacity();
            if (entry.weeklyCapacity() > 0) expected["W" + symbol + ".QXP"] = entry.weeklyCapacity();
        }
        std::map<std::string, int> found;
        for (const auto& entry : std::filesystem::directory_iterator(h.sandbox.root())) {
            const std::string name = entry.path().filename().string();
            if (name == "CATALOG.POR" || name == "QXSETUP3.CTL") continue;
            const auto size = static_cast<int>(std::filesystem::file_size(entry.path()));
            found[name] = name.ends_with(".QXP") ? size / 32 - 1 : -1;
        }
        EXPECT_EQ(found, expected);
        return found;
    }
};

// Killed before each of its file operations in turn, then started again:
// the start finishes or undoes the operation. Where the first write of the
// intent record fails, the operation is refused before any file of it is
// touched, and a kill then leaves nothing to repair.
TEST_P(InterruptedOperation, LeavesTheCatalogAndItsFilesInStepAfterTheNextStart) {
    const Operation& operation = GetParam();
    for (const bool recordRefused : {false, true}) {
        for (int kill = 1;; ++kill) {
            SCOPED_TRACE(std::string(recordRefused ? "record refused, " : "") + "killed before file operation " +
                         std::to_string(kill));
            storeStart(operation);
            operation.keys(screen());
            if (recordRefused)
                screen().faults().inject(FaultyFiles::Operation::Replace, "QXINTENT.$$$", err::kPermissionDenied, 1);
            screen().faults().killBefore(kill);
            const Outcome interrupted = run();
            screen().faults().clear();
            screen().forgetKeys();
            EXPECT_NE(run().end, Outcome::End::Killed);
            const std::map<std::string, int> files = expectCatalogAndFilesAgree();
            if (interrupted.end != Outcome::End::Killed) {
                EXPECT_EQ(files, recordRefused ? operation.priceFiles : operation.filesAfter)
                    << "the operation itself";
                break;
            }
            ASSERT_LT(kill, 40) << "the operation never ends";
        }
    }
}

// The catalog write that decides the operation fails and the user gives
// up (or the program stops on its error screen): the files are put back at
// once and the change is forgotten, so that leaving writes the catalog as
// it was; a start after the error screen undoes what was left.
TEST_P(InterruptedOperation, AGivenUpCatalogWriteLeavesEverythingAsItWas) {
    const Operation& operation = GetParam();
    for (const int code : {err::kDiskFull, err::kPermissionDenied, err::kDiskNotReady, err::kDeviceFault,
                           err::kPathNotFound}) {
        SCOPED_TRACE("catalog replace fails with " + std::to_string(code));
        storeStart(operation);
        const std::vector<std::string> symbols = storedSymbols();
        screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", code);
        operation.keys(screen());
        screen().press(platform::script::kEsc);  // gives up at the prompt
        screen().meanwhile([this] { screen().faults().clear(); });
        screen().press({platform::script::kEsc, platform::script::kEsc});  // leaves the screens
        const Outcome given = run();
        screen().faults().clear();
        screen().forgetKeys();
        if (given.end != Outcome::End::Exited) {
            EXPECT_EQ(expectCatalogAndFilesAgree(), operation.priceFiles) << "in the session";
            EXPECT_EQ(storedSymbols(), symbols);
        }
        run();
        EXPECT_EQ(expectCatalogAndFilesAgree(), operation.priceFiles);
        EXPECT_EQ(storedSymbols(), symbols);
    }
}

INSTANTIATE_TEST_SUITE_P(StockSelect, InterruptedOperation, ::testing::ValuesIn(operations()),
                         [](const auto& info) { return std::string(info.param.name); });

struct PendingOperations : InterruptedOperation {
    // A symbol change whose catalog write is given up, the renames back
    // being refused as well: both are left to the next start.
    void changeSymbolAndGiveUp(std::string_view symbol) {
        screen().type("c").press({kBackspace, kBackspace, kBackspace}).type(std::string(symbol) + "\r");
        screen().meanwhile([this] { screen().faults().inject(FaultyFiles::Operation::Rename, "", err::kDiskNotReady); });
        screen().press(kEsc);
    }
};

// Two changes in one session, each given up with its files left renamed:
// the record keeps both, and the next session, started as QX3 starts it,
// puts every file back.
TEST_F(PendingOperations, TwoGivenUpChangesAreBothUndoneByTheNextSession) {
    storeStart({"", {security('H', "ABC", 40, 50), security('H', "DEF", 30)}, {{"DABC.QXP", 40}, {"WABC.QXP", 50}, {"DDEF.QXP", 30}}, {}, {}});
    screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kDiskNotReady);
    screen().type("c");
    changeSymbolAndGiveUp("ZZZ");
    screen().meanwhile([this] {
        screen().faults().clear();
        screen().faults().inject(FaultyFiles::Operation::Replace, "CATALOG.POR", err::kDiskNotReady);
    });
    screen().press(kPgDn);
    changeSymbolAndGiveUp("YYY");
    run();
    EXPECT_TRUE(h.sandbox.exists("DZZZ.QXP") && h.sandbox.exists("DYYY.QXP")) << "left for the next start";
    screen().faults().clear();
    screen().forgetKeys();
    // Under the launcher QX3 holds the directories first, and the program
    // it hands over to acts on the record.
    screen().startAsHandOver();
    run();
    EXPECT_EQ(expectCatalogAndFilesAgree(),
              (std::map<std::string, int>{{"DABC.QXP", 40}, {"WABC.QXP", 50}, {"DDEF.QXP", 30}}));
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"ABC", "DEF"}));
}

// The record cannot be written where nothing can: the change is refused
// with its reason before any file is renamed.
TEST_F(PendingOperations, AChangeTheRecordCannotProtectIsNotStarted) {
    storeStart({"", {security('H', "ABC", 40, 50)}, {{"DABC.QXP", 40}, {"WABC.QXP", 50}}, {}, {}});
    screen().faults().inject(FaultyFiles::Operation::Replace, "", err::kPermissionDenied);
    screen().type("cc").press({kBackspace, kBackspace, kBackspace}).type("ZZZ\r");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine("Can't write QXINTENT.$$$, nothing done."));
    EXPECT_TRUE(screen().rowContains(24, "Press the Esc or Enter key"));
    screen().faults().clear();
    EXPECT_EQ(expectCatalogAndFilesAgree(), (std::map<std::string, int>{{"DABC.QXP", 40}, {"WABC.QXP", 50}}));
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"ABC"}));
}

// A data directory swapped for another during the session, one whose
// catalog has its own identifier: its price files are neither removed nor
// created, and the diskette is asked for.
struct SwappedDataDirectory : SelectProgram {
    void swapBeforeTheNextKey() {
        screen().meanwhile([this] {
            storeCatalog({security('H', "ABC", 40), security('H', "OTH", 30)});
        });
    }
};

TEST_F(SwappedDataDirectory, ADeleteRemovesNoFileThere) {
    storeCatalog({security('H', "ABC", 40)});
    h.sandbox.write("DABC.QXP", priceFileImage(*emptySeries(71003, 1), 40));
    screen().type("d");
    swapBeforeTheNextKey();
    screen().type("yy");
    run();
    EXPECT_EQ(message(), messageLine("Wrong disk in drive, or missing file."));
    EXPECT_TRUE(h.sandbox.exists("DABC.QXP"));
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"ABC", "OTH"}));
}

TEST_F(SwappedDataDirectory, AnAddAndANewCapacityCreateNoFileThere) {
    storeCatalog({security('H', "DEF")});
    screen().type("a\rNEW\rA NAME\r\r\r31\r" + std::string(8, '\r'));
    swapBeforeTheNextKey();
    screen().type("\r");
    run();
    EXPECT_EQ(message(), messageLine("Wrong disk in drive, or missing file."));
    EXPECT_FALSE(h.sandbox.exists("DNEW.QXP"));

    storeCatalog({security('H', "DEF")});
    screen().type("c");
    for (int item = 2; item < 6; ++item) screen().press(kRight);
    swapBeforeTheNextKey();
    screen().type("c31\r");
    run();
    EXPECT_EQ(message(), messageLine("Wrong disk in drive, or missing file."));
    EXPECT_FALSE(h.sandbox.exists("DDEF.QXP"));
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"ABC", "OTH"}));
}

}  // namespace
}  // namespace th::select
