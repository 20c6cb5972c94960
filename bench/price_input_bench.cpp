// Daily price input for a full catalog of 127 stocks whose daily files all
// hold 319 records: the start to the first screen, and the save of 127
// prices. Each is measured against the floor of reading (and writing) the
// same files once in the same run (bench/floor_ratio.h).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/full_catalog.h"
#include "bench/price_input_run.h"
#include "bench/seconds_since.h"
#include "data/access/catalog_file.h"
#include "data/price_series.h"
#include "kit/colours.h"
#include "kit/control_record.h"
#include "kit/module.h"
#include "kit/typed_entry.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"
#include "update/input_session.h"
#include "update/price_save.h"
#include "update/traits.h"

namespace {

using Clock = std::chrono::steady_clock;
using th::platform::Place;

constexpr int kRecords = 319;
constexpr double kThu3Jan1991 = 71003;  // the day before the headless platform's today
constexpr std::size_t kValue5OfFirstRecord = 32 + 20;

std::vector<std::string> priceFileNames() {
    std::vector<std::string> names;
    for (int i = 0; i < th::select::kMaxCatalogEntries; ++i)
        names.push_back("DS" + std::to_string(10000 + i) + ".QXP");
    return names;
}

struct FullDataDisk {
    FullDataDisk() {
        sandbox.write("CATALOG.POR", fullCatalog(kRecords));
        th::select::PriceSeries series = th::select::emptySeries(kThu3Jan1991, 1).value();
        for (int n = 1; n <= th::select::kSeriesLength; ++n) series.slot(n).setValue(4, n);
        const std::vector<std::uint8_t> file = th::select::priceFileImage(series, kRecords);
        for (const std::string& name : priceFileNames()) sandbox.write(name, file);
    }
    void writeControlFile() const {
        th::kit::ControlRecord record = th::kit::defaultControlRecord();
        record.setCommandLetter('D');
        sandbox.write("QXSETUP3.CTL", {record.bytes().begin(), record.bytes().end()});
    }
    // The floor: the catalog and every price file read once, and with
    // `write` each price file written back once. A file written back
    // unchanged is not written at all, so one byte of the oldest record's
    // value 5 changes each time.
    double readFloor(bool write) {
        const auto start = Clock::now();
        std::vector<std::uint8_t> bytes;
        platform.files().readFile(Place::Data, "CATALOG.POR", bytes);
        for (const std::string& name : priceFileNames()) {
            platform.files().readFile(Place::Data, name, bytes);
            if (!write) continue;
            bytes.at(kValue5OfFirstRecord) ^= 1;
            platform.files().replaceFile(Place::Data, name, bytes);
        }
        return bench::secondsSince(start);
    }

    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
};

// From the program's start to its first screen: Enter takes the default
// date, and the program then waits on the list of 127 securities.
void BM_DailyInputStartToFirstScreen(benchmark::State& state) {
    FullDataDisk disk;
    bench::timeAgainstFloor(
        state,
        [&] {
            disk.writeControlFile();
            disk.platform.press(th::platform::script::kEnter);
            return bench::secondsToPriceInputWait(disk.platform);
        },
        [&] { return disk.readFloor(false); }, "read_files");
}
BENCHMARK(BM_DailyInputStartToFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The save of a close typed for each of the 127 securities, against reading
// and writing the same files once.
void BM_DailyInputSaveOf127Prices(benchmark::State& state) {
    FullDataDisk disk;
    th::kit::Module module(disk.platform, th::update::kTraits);
    module.colours = th::kit::colourScheme(0);
    module.today = th::kit::todayDateNumber(module);
    th::update::InputSession session(module, th::select::PriceLetter::Daily);
    if (th::select::readCatalog(module, session.catalog, th::select::CatalogPass::HeaderOnly) !=
            th::select::CatalogRead::Read ||
        th::select::readCatalog(module, session.catalog, th::select::CatalogPass::Full) !=
            th::select::CatalogRead::Read) {
        state.SkipWithError("the catalog was not read");
        return;
    }
    session.date = module.today;
    th::update::loadPriceRows(session);
    // A close that differs from the last one saved, so that every file is
    // written (one written back unchanged is left alone).
    double close = 10;
    bench::timeAgainstFloor(
        state,
        [&] {
            close += 1;
            for (th::update::PriceRow& row : session.rows) {
                row.close = close;
                row.typed = true;
            }
            const auto start = Clock::now();
            const bool saved = th::update::saveTypedPrices(session) == th::update::SaveResult::AllSaved;
            return saved ? bench::secondsSince(start) : -1.0;
        },
        [&] { return disk.readFloor(true); }, "read_and_write_files");
}
BENCHMARK(BM_DailyInputSaveOf127Prices)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
