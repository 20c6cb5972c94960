// Runs the whole price input program on the headless platform, from a
// control file, a catalog and price history files written into the sandbox.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "tests/support/data/catalog_bytes.h"
#include "tests/support/data/file_bytes.h"
#include "tests/support/program_test.h"
#include "update/price_input.h"
#include "update/traits.h"

namespace th::update {

using platform::script::kDown;
using platform::script::kEnter;
using platform::script::kEsc;
using select::fixtures::FileBytes;
using select::fixtures::PriceDay;
using select::fixtures::priceFile;
using select::fixtures::putPriceDay;

// A common stock with an exchange, whose catalog entry needs no repair.
inline select::SecurityRecord stock(std::string_view symbol, int daily, int weekly = 0) {
    select::SecurityRecord record = select::security('H', symbol, daily, weekly);
    record.setExchange("NY");
    return record;
}

struct PriceInputProgram : testing::ProgramTest<kTraits, runPriceInput> {
    static constexpr double kLastUpdated = 70300;

    PriceInputProgram() {
        control.setCommandLetter('D');
        header.diskId = 77;
        header.lastUpdated = kLastUpdated;
    }

    void storeCatalog(const std::vector<select::SecurityRecord>& entries) {
        h.sandbox.write("CATALOG.POR", select::catalogBytes(header, entries));
    }
    select::StoredCatalog storedCatalog() const {
        return select::decodeStoredCatalog(h.sandbox.read("CATALOG.POR"));
    }

    void storeFile(const std::string& name, const FileBytes& file) { h.sandbox.write(name, file.bytes()); }
    std::vector<std::uint8_t> file(const std::string& name) const { return h.sandbox.read(name); }

    // The day's date (six digits, or Enter alone for the default).
    void date(std::string_view digits) { h.platform.type(digits).press(kEnter); }
    // Each value typed and confirmed; an empty one is Enter alone.
    void values(std::initializer_list<std::string_view> typed) {
        for (std::string_view value : typed) h.platform.type(value).press(kEnter);
    }
    // Esc at the screen, then Yes to the question whether to save.
    void saveAndLeave() { h.platform.press(kEsc).type("Y"); }

    testing::Outcome runLetter(char letter) {
        control.setCommandLetter(letter);
        return run();
    }

    select::CatalogHeader header;
};

using testing::Outcome;

}  // namespace th::update
