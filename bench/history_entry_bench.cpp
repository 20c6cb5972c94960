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
#include "bench/seconds_since.h"
#include "data/access/price_ring_file.h"
#include "data/csv/history_import.h"
#include "data/csv/price_csv.h"
#include "data/price_series.h"
#include "entry/price_export.h"
#include "entry/traits.h"
#include "kit/module.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"

namespace {

using Clock = std::chrono::steady_clock;
using th::platform::Place;

constexpr int kRecords = 319;
constexpr int kDownloadRows = 5200;
constexpr double kFri30Nov1990 = 70334;  // the newest record before the import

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
    // Seconds of the work, which returns false when it failed (then -1).
    // Each run starts from the same files: the price file as it was, no
    // exported file (a write of the bytes already there is passed over).
    template <typename Work>
    double timed(Work work) {
        sandbox.write("DAAA.QXP", priceFile);
        (void)platform.files().remove(Place::Data, "EXPORT.CSV");
        const auto start = Clock::now();
        return work() ? bench::secondsSince(start) : -1;
    }
    bool read(const std::string& name, std::vector<std::uint8_t>& bytes) {
        return platform.files().readFile(Place::Data, name, bytes) == 0;
    }
    bool write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        return platform.files().replaceFile(Place::Data, name, bytes) == 0;
    }

    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
    th::kit::Module module;
    std::vector<std::uint8_t> priceFile;
    std::vector<std::uint8_t> exportFile;
};

// The floor: the CSV and the price file read once, the price file
// written once (one byte changed, so that the write is not passed over).
void BM_ImportOf20YearsIntoA319RecordFile(benchmark::State& state) {
    DataDisk disk;
    bench::timeAgainstFloor(
        state,
        [&] {
            return disk.timed([&] {
                std::vector<std::uint8_t> csv;
                if (!disk.read("DOWNLOAD.CSV", csv)) return false;
                th::select::RingRead read = th::select::readPriceRing(disk.module, "DAAA.QXP");
                if (!read.ring) return false;
                const th::csv::ImportPlan plan = th::csv::planImport(*read.ring, th::csv::readPriceCsv(csv));
                return plan.toStore == kRecords &&
                       th::select::writePriceRing(disk.module, "DAAA.QXP", plan.ring) ==
                           th::select::RingWrite::Written;
            });
        },
        [&] {
            return disk.timed([&] {
                std::vector<std::uint8_t> csv, prices;
                if (!disk.read("DOWNLOAD.CSV", csv) || !disk.read("DAAA.QXP", prices)) return false;
                prices.back() ^= 1;
                return disk.write("DAAA.QXP", prices);
            });
        },
        "read_and_write_once");
}
BENCHMARK(BM_ImportOf20YearsIntoA319RecordFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The floor: the price file read once and the exported bytes written once.
void BM_ExportOfA319RecordFile(benchmark::State& state) {
    DataDisk disk;
    bench::timeAgainstFloor(
        state,
        [&] {
            return disk.timed([&] {
                th::select::RingRead read = th::select::readPriceRing(disk.module, "DAAA.QXP");
                if (!read.ring) return false;
                const std::string text = th::entry::priceCsvText(*read.ring);
                return disk.write("EXPORT.CSV", {text.begin(), text.end()});
            });
        },
        [&] {
            return disk.timed([&] {
                std::vector<std::uint8_t> prices;
                return disk.read("DAAA.QXP", prices) && disk.write("EXPORT.CSV", disk.exportFile);
            });
        },
        "read_and_write_once");
}
BENCHMARK(BM_ExportOfA319RecordFile)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
