// The transactions program with a full portfolio of 255 lots and a full
// catalog of 127 entries: loading and saving both files against reading and
// writing the same files, the start to the first full screen against the
// start of the master menu, and the bytes sent to the terminal per key
// against the cells the key changes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/full_catalog.h"
#include "bench/pty_start.h"
#include "data/access/catalog_file.h"
#include "data/access/catalog_keys_file.h"
#include "data/access/data_file.h"
#include "data/access/portfolio_file.h"
#include "data/portfolio.h"
#include "kit/colours.h"
#include "kit/control_record.h"
#include "kit/module.h"
#include "kit/typed_entry.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"
#include "platform/terminal/renderer.h"
#include "trans/session.h"
#include "trans/traits.h"
#include "trans/transactions.h"

namespace {

using namespace th::trans;
using Clock = std::chrono::steady_clock;

// 255 lots, two or three of each catalog stock, in order.
std::vector<std::uint8_t> fullPortfolio() {
    Portfolio portfolio = newPortfolio(kMaxLots);
    portfolio.lotCount = 0;
    for (int i = 0; i < kMaxLots; ++i) {
        Lot lot;
        lot.record.setLotKey("HS" + std::to_string(10000 + i / 2));
        lot.record.setRawUnits(100 + i);
        lot.record.setPurchaseDate(70001 + i);
        lot.record.setCostBasis(1000 + i);
        portfolio.insertLot(lot);
    }
    return portfolioImage(portfolio, {}, kBenchToday);
}

struct FullFiles {
    FullFiles() : module(platform, th::trans::kTraits), session(module) {
        module.colours = th::kit::colourScheme(0);
        module.today = kBenchToday;
        module.control = th::kit::defaultControlRecord();
        module.control.setActivePortfolio("GROWTH");
        sandbox.write("CATALOG.POR", fullCatalog());
        sandbox.write("GROWTH.POR", fullPortfolio());
        session.catalogName = th::select::catalogFileName(module);
        session.portfolioName = th::kit::dataFileName(module, "GROWTH.POR");
    }
    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
    th::kit::Module module;
    Session session;
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The dates the floor and the measured save write in turn, so that each
// write changes its file (one that would leave the file as it is is skipped).
constexpr double kFloorDate = kBenchToday;
constexpr double kSaveDate = kBenchToday + 1;

// Dates the copies of the floor: the catalog's transactions date, the
// portfolio's last update.
void dateCopies(std::vector<std::uint8_t>& catalog, std::vector<std::uint8_t>& portfolio) {
    th::select::stampTransactionsDate(catalog, kFloorDate);
    PortfolioHeader header = decodePortfolioHeader(portfolio);
    header.lastUpdated = kFloorDate;
    const auto record = encodePortfolioHeader(header);
    std::copy(record.begin(), record.end(), portfolio.begin());
}

// One load at the start and one save of changed lots and prices at the
// exit, against reading both files and writing them back.
void BM_FullPortfolioLoadAndSave(benchmark::State& state) {
    FullFiles files;
    files.module.today = kSaveDate;
    loadCatalogKeys(files.session.module, files.session.catalog, CatalogPass::Stamp);
    double work = 0, floor = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::vector<std::uint8_t> catalog, portfolio;
        using th::kit::DataRead;
        using th::kit::DataWrite;
        const bool read =
            th::kit::readDataFile(files.module, files.session.catalogName, catalog, 0) == DataRead::Read &&
            th::kit::readDataFile(files.module, files.session.portfolioName, portfolio, 0) == DataRead::Read;
        if (read) dateCopies(catalog, portfolio);
        const bool copied =
            read &&
            th::kit::replaceDataFile(files.module, files.session.catalogName, catalog, 0) == DataWrite::Written &&
            th::kit::replaceDataFile(files.module, files.session.portfolioName, portfolio, 0) ==
                DataWrite::Written;
        const auto between = Clock::now();
        const bool done = loadCatalogKeys(files.session.module, files.session.catalog, CatalogPass::Keys) ==
                              CatalogResult::Done &&
                          loadPortfolio(files.session.module, files.session.portfolioName, files.session.portfolio,
                                        files.session.catalog) == PortfolioLoad::Loaded;
        files.session.catalog.catalogChanged = true;
        files.session.portfolio.lotsChanged = true;
        const bool saved = updateCatalog(files.session.module, files.session.catalog) == CatalogResult::Done &&
                           savePortfolio(files.session.module, files.session.portfolioName,
                                         files.session.portfolio) == PortfolioSave::Done;
        const auto end = Clock::now();
        if (!copied || !done || !saved || files.session.lotCount() != kMaxLots) {
            state.SkipWithError("the full portfolio was not loaded and saved");
            break;
        }
        floor += seconds(between - start);
        work += seconds(end - between);
    }
    state.counters["floor_us"] = benchmark::Counter(floor * 1e6, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = work / floor;
}
BENCHMARK(BM_FullPortfolioLoadAndSave)->Unit(benchmark::kMicrosecond);

// The first screen ends with the portfolio's fill on row 24; the floor is
// a bare exec that draws one screen.
void BM_TransactionsFirstScreenAgainstBareExec(benchmark::State& state) {
    bench::WorkDirectory work("transactions");
    writeFullCatalog(work.path());
    const std::vector<std::uint8_t> portfolio = fullPortfolio();
    std::ofstream(work.path() / "GROWTH.POR", std::ios::binary)
        .write(reinterpret_cast<const char*>(portfolio.data()), static_cast<std::streamsize>(portfolio.size()));
    const std::string program = bench::suiteDirectory() + "/QXTRANS3";
    bench::timeAgainstFloor(
        state,
        [&] {
            bench::writeControlFile(work.path(), 'M', "GROWTH");
            return bench::secondsUntilShown({program}, work.path(), "255/255 full");
        },
        [&] { return bench::secondsUntilShown({BARE_SCREEN_PROGRAM}, work.path(), "ready"); }, "bare");
}
BENCHMARK(BM_TransactionsFirstScreenAgainstBareExec)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

// The screen of the full portfolio after the keys, drawn headless.
th::platform::ScreenBuffer screenAfter(FullFiles& files, const std::vector<th::platform::Key>& keys) {
    for (const th::platform::Key& key : keys) files.platform.press(key);
    files.module.control.setCommandLetter('M');
    try {
        runTransactions(files.module);
    } catch (const th::platform::ScriptEnded&) {
    }
    return files.platform.screen();
}

int changedCells(const th::platform::ScreenBuffer& a, const th::platform::ScreenBuffer& b) {
    int changed = 0;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column)
            if (!(a.at(row, column) == b.at(row, column))) ++changed;
    return changed;
}

// Bytes the terminal receives for one key, per cell the key changes.
void bytesPerKey(benchmark::State& state, std::vector<th::platform::Key> keys, th::platform::Key key) {
    FullFiles files;
    const th::platform::ScreenBuffer first = screenAfter(files, keys);
    keys.push_back(key);
    const th::platform::ScreenBuffer second = screenAfter(files, keys);
    th::platform::terminal::Renderer renderer;
    double bytes = 0;
    for (auto _ : state) {
        renderer.forget();
        renderer.render(first);
        const std::string out = renderer.render(second);
        bytes = static_cast<double>(out.size());
        benchmark::DoNotOptimize(out);
    }
    const int cells = changedCells(first, second);
    state.counters["bytes"] = bytes;
    state.counters["cells"] = cells;
    state.counters["ratio"] = cells > 0 ? bytes / cells : 0;
}

void BM_BytesForDown(benchmark::State& state) { bytesPerKey(state, {}, th::platform::script::kDown); }
BENCHMARK(BM_BytesForDown);

void BM_BytesForScrollingDown(benchmark::State& state) {
    bytesPerKey(state,
                {th::platform::script::kEnd, th::platform::script::kPgUp, th::platform::script::kDown,
                 th::platform::script::kDown, th::platform::script::kDown, th::platform::script::kDown,
                 th::platform::script::kDown, th::platform::script::kDown, th::platform::script::kDown,
                 th::platform::script::kDown, th::platform::script::kDown, th::platform::script::kDown},
                th::platform::script::kDown);
}
BENCHMARK(BM_BytesForScrollingDown);

// Typed text as keys, "\r" for Enter.
std::vector<th::platform::Key> typed(std::string_view text) {
    std::vector<th::platform::Key> keys;
    for (const char c : text) keys.push_back(th::platform::Key::plain(static_cast<std::uint8_t>(c)));
    return keys;
}

// The Enter after the proceeds of a sale of the first lot whole: its row,
// the totals and the command rows change.
void BM_BytesForSellingALotWhole(benchmark::State& state) {
    bytesPerKey(state, typed("ss\r010391\r100"), th::platform::script::kEnter);
}
BENCHMARK(BM_BytesForSellingALotWhole);

// The Yes of a 2-for-1 split: the units of the security's lots and the
// note below.
void BM_BytesForASplit(benchmark::State& state) {
    bytesPerKey(state, typed("ds2\r1\r"), th::platform::Key::plain('y'));
}
BENCHMARK(BM_BytesForASplit);

}  // namespace
