// Runs the whole transactions program on the headless platform, from a
// control file, a catalog and a portfolio written into the sandbox.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_format.h"
#include "tests/support/program_test.h"
#include "tests/trans/portfolio_bytes.h"
#include "trans/traits.h"
#include "trans/transactions.h"

namespace th::trans {

// A catalog entry as the tests need one.
struct Security {
    char type;
    std::string symbol;
    double multiplier = 0;
    double price = 0;
};

struct TransProgram : testing::ProgramTest<kTraits, runTransactions> {
    static constexpr double kToday = 71004;  // 4 January 1991, the headless date

    TransProgram() {
        control.setCommandLetter('M');
        control.setActivePortfolio("GROWTH");
    }

    // A catalog of at least 15 entries' room, stamped with identifier 77.
    void storeCatalog(const std::vector<Security>& entries, std::string_view marker = "CAT2", int selected = 1) {
        const int maxEntries = std::max(15, static_cast<int>(entries.size()));
        catalog = fixtures::FileBytes(128, maxEntries + 1);
        catalog.text(1, 1, marker)
            .int16(1, 5, 128)
            .int16(1, 7, static_cast<std::int16_t>(maxEntries))
            .int16(1, 9, static_cast<std::int16_t>(entries.size()))
            .int16(1, 15, 1)
            .int16(1, 17, static_cast<std::int16_t>(selected))
            .int16(1, 23, 77)
            .int16(1, 25, 1);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int record = static_cast<int>(i) + 2;
            std::string symbol = entries[i].symbol;
            symbol.resize(8, ' ');
            catalog.text(record, 1, std::string(1, entries[i].type))
                .text(record, 2, symbol)
                .text(record, 10, "NAME OF " + entries[i].symbol)
                .single(record, 49, entries[i].multiplier)
                .single(record, 53, entries[i].price);
        }
        h.sandbox.write("CATALOG.POR", catalog.bytes());
    }

    void storePortfolio(const fixtures::FileBytes& file) {
        portfolio = file;
        h.sandbox.write("GROWTH.POR", file.bytes());
    }

    void removePortfolio() const { std::filesystem::remove(h.sandbox.root() + "/GROWTH.POR"); }

    fixtures::FileBytes storedPortfolio() const { return fixtures::FileBytes(64, h.sandbox.read("GROWTH.POR")); }
    fixtures::FileBytes storedCatalog() const { return fixtures::FileBytes(128, h.sandbox.read("CATALOG.POR")); }

    // Runs until the program leaves; the letter it left with.
    char runToLeaving(std::string_view program = "QXMMENU3") {
        const testing::Outcome outcome = run();
        EXPECT_EQ(outcome.end, testing::Outcome::End::Started);
        EXPECT_EQ(outcome.started, program);
        return controlOnDisk().commandLetter();
    }

    fixtures::FileBytes catalog{128, 1};
    fixtures::FileBytes portfolio{64, 1};
};

// Typed text followed by Enter.
inline std::string entered(std::string_view text) { return std::string(text) + "\r"; }

}  // namespace th::trans
