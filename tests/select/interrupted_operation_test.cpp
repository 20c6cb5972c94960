#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "data/price_series.h"
#include "tests/select/select_fixture.h"

namespace th::select {
namespace {

using platform::script::kBackspace;
using platform::script::kRight;
using testing::Outcome;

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
// the start finishes or undoes the operation.
TEST_P(InterruptedOperation, LeavesTheCatalogAndItsFilesInStepAfterTheNextStart) {
    const Operation& operation = GetParam();
    for (int kill = 1;; ++kill) {
        SCOPED_TRACE("killed before file operation " + std::to_string(kill));
        storeStart(operation);
        operation.keys(screen());
        screen().faults().killBefore(kill);
        const Outcome interrupted = run();
        screen().faults().clear();
        screen().forgetKeys();
        EXPECT_NE(run().end, Outcome::End::Killed);
        const std::map<std::string, int> files = expectCatalogAndFilesAgree();
        if (interrupted.end != Outcome::End::Killed) {
            EXPECT_EQ(files, operation.filesAfter) << "the operation itself";
            break;
        }
        ASSERT_LT(kill, 40) << "the operation never ends";
    }
}

INSTANTIATE_TEST_SUITE_P(StockSelect, InterruptedOperation, ::testing::ValuesIn(operations()),
                         [](const auto& info) { return std::string(info.param.name); });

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
