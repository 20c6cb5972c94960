// The adjustment of a security's full daily and weekly files for a split,
// and the transfer of daily prices to the weekly files (T) of 127
// securities with full files; each against the floor of reading and
// writing the same files once in the same run (bench/floor_ratio.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/full_catalog.h"
#include "bench/price_input_run.h"
#include "bench/seconds_since.h"
#include "data/access/price_ring_file.h"
#include "data/catalog_table.h"
#include "data/price_series.h"
#include "entry/split_adjustment.h"
#include "entry/split_save.h"
#include "entry/traits.h"
#include "kit/control_record.h"
#include "kit/module.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"

namespace {

using Clock = std::chrono::steady_clock;
using th::platform::Place;
using th::select::PriceLetter;

constexpr int kRecords = 319;
constexpr double kThu3Jan1991 = 71003;  // the day before the headless platform's today
constexpr double kFri28Dec1990 = 70362;

// A full file of the interval ending on `newest`, every record priced
// unless `zeros` (a new file from stock select).
std::vector<std::uint8_t> fullFile(double newest, int interval, bool zeros) {
    th::select::PriceSeries series = th::select::emptySeries(newest, interval).value();
    if (!zeros)
        for (int n = 1; n <= th::select::kSeriesLength; ++n)
            series.slot(n).setPrices(10 + n % 7, 11 + n % 7, 9, 1000);
    return th::select::priceFileImage(series, kRecords);
}

th::select::SecurityRecord stock(const std::string& symbol) {
    th::select::SecurityRecord security;
    security.setTypeLetter('H');
    security.setSymbol(th::select::CatalogVariant::cat2, symbol);
    security.setExchange("NY");
    security.setName("STOCK " + symbol);
    security.setDailyCapacity(kRecords);
    security.setWeeklyCapacity(kRecords);
    return security;
}

struct Disk {
    // The floor: each file read once and written once (one byte changed,
    // so that the write is not passed over).
    double readAndWrite(const std::vector<std::string>& read, const std::vector<std::string>& written) {
        const auto start = Clock::now();
        std::vector<std::uint8_t> bytes;
        for (const std::string& name : read) {
            if (platform.files().readFile(Place::Data, name, bytes) != 0) return -1;
            if (std::find(written.begin(), written.end(), name) == written.end()) continue;
            bytes.back() ^= 1;
            if (platform.files().replaceFile(Place::Data, name, bytes) != 0) return -1;
        }
        return bench::secondsSince(start);
    }

    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
};

void BM_SplitAdjustmentOfFullDailyAndWeeklyFiles(benchmark::State& state) {
    Disk disk;
    th::kit::Module module(disk.platform, th::entry::kTraits);
    const th::select::SecurityRecord security = stock("AAA");
    const std::vector<std::uint8_t> daily = fullFile(kThu3Jan1991, 1, false);
    const std::vector<std::uint8_t> weekly = fullFile(kFri28Dec1990, 7, false);
    const th::entry::SplitAdjustment split{kThu3Jan1991, 2};
    bench::timeAgainstFloor(
        state,
        [&] {
            disk.sandbox.write("DAAA.QXP", daily);
            disk.sandbox.write("WAAA.QXP", weekly);
            const auto start = Clock::now();
            th::select::RingRead shown = th::select::readPriceRing(module, "DAAA.QXP");
            th::select::RingRead other = th::select::readPriceRing(module, "WAAA.QXP");
            if (!shown.ring || !other.ring) return -1.0;
            th::entry::adjustForSplit(*shown.ring, split);
            th::entry::adjustForSplit(*other.ring, split);
            const th::entry::SplitFiles files{
                "DAAA.QXP", &*shown.ring, {PriceLetter::Weekly, security}, &*other.ring};
            return th::entry::saveSplit(module, files) ? bench::secondsSince(start) : -1.0;
        },
        [&] {
            return disk.readAndWrite({"DAAA.QXP", "WAAA.QXP"}, {"DAAA.QXP", "WAAA.QXP"});
        },
        "read_and_write_files");
}
BENCHMARK(BM_SplitAdjustmentOfFullDailyAndWeeklyFiles)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The transfer program from its start to the totals, every weekly file new
// (dated, holding zeros) so that each is filled and written.
void BM_TransferOf127SecuritiesWithFullFiles(benchmark::State& state) {
    Disk disk;
    th::select::CatalogTable table;
    table.newCatalog = true;
    std::vector<std::string> files, weeklyFiles;
    for (int i = 0; i < th::select::kMaxCatalogEntries; ++i) {
        const std::string symbol = "S" + std::to_string(10000 + i);
        table.insert(stock(symbol));
        files.push_back("D" + symbol + ".QXP");
        files.push_back("W" + symbol + ".QXP");
        weeklyFiles.push_back("W" + symbol + ".QXP");
    }
    disk.sandbox.write("CATALOG.POR", th::select::catalogImage(table, {}, kBenchToday));
    const std::vector<std::uint8_t> daily = fullFile(kThu3Jan1991, 1, false);
    const std::vector<std::uint8_t> newWeekly = fullFile(kFri28Dec1990, 7, true);
    for (const std::string& name : files) disk.sandbox.write(name, name[0] == 'D' ? daily : newWeekly);
    th::kit::ControlRecord control = th::kit::defaultControlRecord();
    control.setCommandLetter('T');
    bench::timeAgainstFloor(
        state,
        [&] {
            for (const std::string& name : weeklyFiles) disk.sandbox.write(name, newWeekly);
            disk.sandbox.write("QXSETUP3.CTL", {control.bytes().begin(), control.bytes().end()});
            return bench::secondsToPriceInputWait(disk.platform);
        },
        [&] {
            std::vector<std::string> read = files;
            read.insert(read.begin(), "CATALOG.POR");
            return disk.readAndWrite(read, weeklyFiles);
        },
        "read_and_write_files");
}
BENCHMARK(BM_TransferOf127SecuritiesWithFullFiles)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
