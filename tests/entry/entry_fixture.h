// Runs the whole historical data entry program on the headless platform,
// from a control file, a catalog and a price history in the sandbox, as
// stock select hands over with E.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "entry/history_program.h"
#include "entry/traits.h"
#include "platform/headless/faulty_files.h"
#include "platform/headless/headless_platform.h"
#include "tests/support/case_name.h"
#include "tests/support/data/catalog_bytes.h"
#include "tests/support/data/file_bytes.h"
#include "tests/support/program_test.h"

namespace th::entry {

using platform::script::kDown;
using platform::script::kEnter;
using platform::script::kEsc;
using platform::script::kLeft;
using platform::script::kRight;
using platform::script::kUp;
using select::fixtures::FileBytes;
using select::fixtures::PriceDay;
using select::fixtures::priceFile;
using testing::Outcome;

struct EntryProgram : testing::ProgramTest<kTraits, runHistoryEntry> {
    static constexpr std::int16_t kDiskId = 77;

    EntryProgram() {
        control.setCommandLetter('E');
        control.setCatalogDiskId(kDiskId);
        header.diskId = kDiskId;
        header.selectedIndex = header.topIndex = 1;
        header.chartInterval = 1;
    }

    // One stock, AAA, with a daily file of `daily` records and a weekly one
    // of `weekly`.
    void storeCatalog(int daily, int weekly = 0) {
        select::SecurityRecord stock = select::security('H', "AAA", daily, weekly);
        stock.setExchange("NY");
        h.sandbox.write("CATALOG.POR", select::catalogBytes(header, {stock}));
    }
    void storeDaily(const FileBytes& file) { h.sandbox.write("DAAA.QXP", file.bytes()); }
    std::vector<std::uint8_t> daily() const { return h.sandbox.read("DAAA.QXP"); }

    // The file name typed after I or O.
    void named(std::string_view name) { h.platform.type(name).press(kEnter); }

    bool leftForMenu(const Outcome& outcome) const {
        return outcome.end == Outcome::End::Started && outcome.started == "QXMMENU3" &&
               controlOnDisk().commandLetter() == 'M';
    }
    // Whether the screen shows the text anywhere on the row.
    bool rowShows(int row, std::string_view expected) const {
        return h.platform.row(row).find(expected) != std::string::npos;
    }

    select::CatalogHeader header;
};

// Four weekdays around New Year 1991, stored with the newest at position
// 2 so that the ring wraps: Wednesday 2 January (position 1), Thursday 3
// (2), Friday 28 December (3) and Monday 31 December (4).
inline FileBytes wrappedDailyFile() {
    return priceFile(1,
                     {PriceDay{71002, 10.5, 11, 10, 1500}, PriceDay{71003, 11.25, 11.5, 10.75, 2000, 7},
                      PriceDay{70362, 9, 9.5, 8.5, 900, 3}, PriceDay{70365, 9.75, 10, 9, 1200, 5}},
                     2);
}

}  // namespace th::entry
