// Runs the whole stock select program on the headless platform, from a
// control file and a catalog written into the sandbox.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_format.h"
#include "kit/control_record.h"
#include "kit/module.h"
#include "select/stock_select.h"
#include "select/traits.h"
#include "tests/support/data/catalog_bytes.h"
#include "tests/support/program_test.h"

namespace th::select {

struct SelectProgram : testing::ProgramTest<select::kTraits, runStockSelect> {
    static constexpr std::int16_t kStoredDiskId = 77;

    SelectProgram() {
        control.setCommandLetter('S');
        control.setActivePortfolio("GROWTH");
    }

    // Writes a catalog holding the entries (in the order given).
    void storeCatalog(const std::vector<SecurityRecord>& entries, int maxEntries = 127, bool cat3 = false) {
        header.diskId = kStoredDiskId;
        h.sandbox.write("CATALOG.POR", catalogBytes(header, entries, maxEntries, cat3));
    }

    StoredCatalog stored() const { return decodeStoredCatalog(h.sandbox.read("CATALOG.POR")); }

    std::vector<std::string> storedSymbols() const {
        std::vector<std::string> symbols;
        for (const SecurityRecord& record : stored().entries)
            symbols.push_back(record.trimmedSymbol(CatalogVariant::cat2));
        return symbols;
    }

    // The symbol field of a list row (or of row 8 of the view screen).
    std::string symbolOnRow(int row) const {
        std::string symbol = text(row, 17, 6);
        symbol.erase(symbol.find_last_not_of(' ') + 1);
        return symbol;
    }
    bool highlighted(int row, int column) const { return h.platform.background(row, column) == 7; }

    CatalogHeader header;
};

using testing::messageLine;

}  // namespace th::select
