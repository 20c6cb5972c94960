// Historical data entry with 20 years of daily prices: a CSV download of
// 5,200 weekdays imported into a daily file of 319 records, and that file
// exported as CSV. Each is measured against the floor of reading and
// writing the same CSV and price file once, in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/floor_ratio.h"
#include "entry/history_import.h"
#include "entry/price_csv.h"
#include "entry/price_export.h"
#include "entry/traits.h"
#include "kit/module.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"
#include "select/access/price_ring_file.h"
#include "select/files/price_series.h"

namespace {

using Clock = std::chrono::steady_clock;
using th::platform::Place;

constexpr int kRecords = 319;
constexpr int kDownloadRows = 5200;
constexpr double kFri30Nov1990 = 70334;  // the newest record before the import

double seconds(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// 5,200 weekdays back from Friday 4 January 1991, newest first, as data
// sites write them.
std::string download() {
    std::string text = "Date,Open,High,Low,Close,Adj Close,Volume\n";
    int year = 1991, month = 1, day = 4, weekday = 5;  // 1 = Monday
    const auto monthLength = [](int y, int m) {
        constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        return m == 2 && y % 4 == 0 ? 29 : lengths[m - 1];
    };
    for (int row = 0; row < kDownloadRows;) {
        if (weekday <= 5) {
            char line[96];
            std::snprintf(line, sizeof line, "%04d-%02d-%02d,1,%.3f,%.3f,%.3f,1,%d\n", year, month, day,
                          20 + row % 97 * 0.125, 19 + row % 89 * 0.125, 19.5 + row % 93 * 0.125, 1000 + row);
            text += line;
            ++row;
        }
        weekday = weekday == 1 ? 7 : weekday - 1;
        if (--day == 0) {
            if (--month == 0) month = 12, --year;
            day = monthLength(year, month);
        }
    }
    return text;
}

struct DataDisk {
    DataDisk() : module(platform, th::entry::kTraits) {
        const std::string csv = download();
        sandbox.write("DOWNLOAD.CSV", {csv.begin(), csv.end()});
        const th::select::PriceSeries series = th::select::emptySeries(kFri30Nov1990, 1).value();
        priceFile = th::select::priceFileImage(series, kRecords);
        const std::string exported = th::entry::priceCsvText(th::select::PriceRing::fromFile(priceFile).value());
        exportFile.assign(exported.begin(), exported.end());
    }
    // Each run starts from the same files: the price file as it was, no
    // exported file (a write of the bytes already there is passed over).
    void restore() {
        sandbox.write("DAAA.QXP", priceFile);
        (void)platform.files().remove(Place::Data, "EXPORT.CSV");
    }

    // The floors: the files the work reads, read once, and the file it
    // writes written once with the bytes it writes.
    double importFloor() {
        restore();
        const auto start = Clock::now();
        std::vector<std::uint8_t> csv, prices;
        if (platform.files().readFile(Place::Data, "DOWNLOAD.CSV", csv) != 0 ||
            platform.files().readFile(Place::Data, "DAAA.QXP", prices) != 0)
            return -1;
        prices.back() ^= 1;  // written, not passed over as the bytes already there
        if (platform.files().replaceFile(Place::Data, "DAAA.QXP", prices) != 0) return -1;
        return seconds(start);
    }
    double exportFloor() {
        restore();
        const auto start = Clock::now();
        std::vector<std::uint8_t> prices;
        if (platform.files().readFile(Place::Data, "DAAA.QXP", prices) != 0 ||
            platform.files().replaceFile(Place::Data, "EXPORT.CSV", exportFile) != 0)
            return -1;
        return seconds(start);
    }

    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
    th::kit::Module module;
    std::vector<std::uint8_t> priceFile;
    std::vector<std::uint8_t> exportFile;
};

void BM_ImportOf20YearsIntoA319RecordFile(benchmark::State& state) {
    DataDisk disk;
    bench::timeAgainstFloor(
        state,
        [&] {
            disk.restore();
            const auto start = Clock::now();
            std::vector<std::uint8_t> csv;
            if (disk.platform.files().readFile(Place::Data, "DOWNLOAD.CSV", csv) != 0) return -1.0;
            th::select::RingRead read = th::select::readPriceRing(disk.module, "DAAA.QXP");
            if (!read.ring) return -1.0;
            const th::entry::ImportPlan plan = th::entry::planImport(*read.ring, th::entry::readPriceCsv(csv));
            if (plan.toStore != kRecords ||
                th::select::writePriceRing(disk.module, "DAAA.QXP", plan.ring) != th::select::RingWrite::Written)
                return -1.0;
            return seconds(start);
        },
        [&] { return disk.importFloor(); }, "read_and_write_once");
}
BENCHMARK(BM_ImportOf20YearsIntoA319RecordFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ExportOfA319RecordFile(benchmark::State& state) {
    DataDisk disk;
    bench::timeAgainstFloor(
        state,
        [&] {
            disk.restore();
            const auto start = Clock::now();
            th::select::RingRead read = th::select::readPriceRing(disk.module, "DAAA.QXP");
            if (!read.ring) return -1.0;
            const std::string text = th::entry::priceCsvText(*read.ring);
            const std::vector<std::uint8_t> bytes(text.begin(), text.end());
            if (disk.platform.files().replaceFile(Place::Data, "EXPORT.CSV", bytes) != 0) return -1.0;
            return seconds(start);
        },
        [&] { return disk.exportFloor(); }, "read_and_write_once");
}
BENCHMARK(BM_ExportOfA319RecordFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
