// The reports program over the largest selection it takes: 5 portfolios
// holding together 999 lots over the 127 securities of a full catalog, each
// security with full daily and weekly price histories (319 records) and a
// beginning date older than the daily history, so that every security's
// weekly file is read too. Measured: the time from the accepted dates to
// the first report screen, beside the time to just read those files; the
// same report with a period that half the lots are bought within, with its
// money- and time-weighted returns beside the report without them; the
// tax-year report of a year with a third of the lots sold beside `cat` of
// the files it reads; and the bytes a one-lot scroll sends to the terminal,
// beside the cells it changes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/full_catalog.h"
#include "data/access/data_file.h"
#include "data/catalog_format.h"
#include "data/portfolio.h"
#include "data/portfolio_format.h"
#include "data/price_series.h"
#include "kit/colours.h"
#include "kit/module.h"
#include "kit/typed_entry.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"
#include "platform/terminal/renderer.h"
#include "reports/lot_collection.h"
#include "reports/price_lookup.h"
#include "reports/report_drawing.h"
#include "reports/report_screen.h"
#include "reports/report_session.h"
#include "reports/reports_program.h"
#include "reports/traits.h"

namespace {

using namespace th;

constexpr int kPortfolios = 5;
constexpr int kLots = 999;
constexpr double kBeginDate = 69001;  // January 1, 1989: older than the daily history
// May 30, 1988: the lots of the 150 days from it on are bought within the period.
constexpr double kMidPurchasesDate = 68151;
constexpr int kTaxYear = 1990;

std::vector<std::string> symbols() {
    std::vector<std::string> result;
    result.reserve(select::kMaxCatalogEntries);
    for (int i = 0; i < select::kMaxCatalogEntries; ++i) result.push_back("S" + std::to_string(10000 + i));
    return result;
}

std::vector<std::uint8_t> priceHistory(int interval, double price) {
    select::PriceSeries series = *select::emptySeries(kBenchToday, interval);
    for (int slot = 1; slot <= select::kSeriesLength; ++slot) series.slot(slot).setValue(4, price + slot / 100.0);
    return select::priceFileImage(series, select::kSeriesLength);
}

// A portfolio file as the transactions program saves one, its lots in order.
std::vector<std::uint8_t> portfolio(const std::vector<trans::LotRecord>& lots) {
    trans::Portfolio holding = trans::newPortfolio(trans::kMaxLots);
    for (const trans::LotRecord& lot : lots) holding.insertLot({lot, 0});
    return trans::portfolioImage(holding, {}, kBenchToday);
}

enum class Sales { None, ThirdIn1990 };

struct Selection {
    explicit Selection(Sales sales = Sales::None) : module(platform, reports::kTraits) {
        module.colours = kit::colourScheme(0);
        module.today = kit::todayDateNumber(module);
        sandbox.write("CATALOG.POR", fullCatalog());
        const std::vector<std::string> all = symbols();
        for (const std::string& symbol : all) {
            sandbox.write("D" + symbol + ".QXP", priceHistory(1, 20));
            sandbox.write("W" + symbol + ".QXP", priceHistory(7, 15));
            files.push_back("D" + symbol + ".QXP");
            files.push_back("W" + symbol + ".QXP");
        }
        std::vector<std::vector<trans::LotRecord>> holdings(kPortfolios);
        for (int i = 0; i < kLots; ++i) {
            trans::LotRecord lot;
            lot.setLotKey("H" + all[static_cast<std::size_t>(i) % all.size()]);
            lot.setRawUnits(10 + i % 7);
            lot.setCostBasis(100 + i);
            lot.setPurchaseDate(68001 + i % 300);
            if (sales == Sales::ThirdIn1990 && i % 3 == 0) {
                lot.setSaleDate(70001 + i % 360);
                lot.setNetProceeds(90 + i);
            }
            holdings[static_cast<std::size_t>(i % kPortfolios)].push_back(lot);
        }
        files.emplace_back("CATALOG.POR");
        for (int k = 0; k < kPortfolios; ++k) {
            const std::string name = "PORT" + std::to_string(k + 1);
            sandbox.write(name + ".POR", portfolio(holdings[static_cast<std::size_t>(k)]));
            module.control.setReportPortfolio(k, name);
            files.push_back(name + ".POR");
            lotFiles.push_back(sandbox.root() + "/" + name + ".POR");
        }
        lotFiles.push_back(sandbox.root() + "/CATALOG.POR");
    }

    // The steps after the accepted dates, up to the first report screen
    // (the program then waits for a key, which the script does not have).
    // With its figures: the period's returns, the tax year's sales.
    reports::ReportSession report(double beginDate = kBeginDate, bool withFigures = false, int taxYear = 0) {
        reports::ReportSession session(module);
        if (taxYear > 0)
            reports::setTaxYear(session.selection, taxYear);
        else
            reports::setReportDates(session.selection, beginDate, kBenchToday);
        reports::collectLots(session);
        reports::attachCatalog(session);
        if (withFigures) reports::keepTheYearsSales(session);
        const reports::PriceFetch fetch = [&session](const reports::ReportLot& lot, reports::PriceNeeds needs,
                                                     reports::CachedPrices& prices) {
            return reports::getPrices(session, lot, needs, prices);
        };
        reports::computeLots(session.lots, session.selection, fetch, session.totals);
        if (withFigures) reports::computeSelectionFigures(session);
        try {
            reports::runReportScreen(session);
        } catch (const platform::ScriptEnded&) {
        }
        return session;
    }

    platform::Sandbox sandbox;
    platform::HeadlessPlatform platform{sandbox.settings()};
    kit::Module module;
    std::vector<std::string> files;
    std::vector<std::string> lotFiles;  // host paths of the portfolios and the catalog
};

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// cat of the files to /dev/null, as a program started for it.
double catSeconds(const std::vector<std::string>& paths) {
    std::vector<char*> arguments{const_cast<char*>("/bin/cat")};
    for (const std::string& path : paths) arguments.push_back(const_cast<char*>(path.c_str()));
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    const bool ran = posix_spawn(&child, "/bin/cat", &actions, nullptr, arguments.data(), environ) == 0 &&
                     waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    return ran ? seconds : -1;
}

void BM_ReportsFirstScreenAgainstReadingTheFiles(benchmark::State& state) {
    Selection selection;
    const reports::ReportSession check = selection.report();
    if (check.lotCount != kLots || check.lot(1).beginPrice <= 0 || check.lot(1).endPrice <= 0) {
        state.SkipWithError("the selection did not give priced lots");
        return;
    }
    double reportSeconds = 0;
    double readSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(selection.report());
        reportSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        std::vector<std::uint8_t> bytes;
        for (const std::string& name : selection.files) {
            benchmark::DoNotOptimize(kit::readDataFile(selection.module, name, bytes, 0));
            benchmark::DoNotOptimize(bytes.data());
        }
        readSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["report_ms"] = 1000 * reportSeconds / n;
    state.counters["read_files_ms"] = 1000 * readSeconds / n;
    state.counters["ratio"] = reportSeconds / readSeconds;  // to stay at or below 1.5
}
BENCHMARK(BM_ReportsFirstScreenAgainstReadingTheFiles)->Unit(benchmark::kMillisecond);

void BM_ReportsWithReturnsAgainstTheReportWithout(benchmark::State& state) {
    Selection selection;
    const reports::ReportSession check = selection.report(kMidPurchasesDate, true);
    if (!check.returns || !check.returns->moneyWeighted || !check.returns->timeWeighted) {
        state.SkipWithError("the period gave no returns");
        return;
    }
    bench::timeAgainstFloor(
        state,
        [&] { return secondsOf([&] { benchmark::DoNotOptimize(selection.report(kMidPurchasesDate, true)); }); },
        [&] { return secondsOf([&] { benchmark::DoNotOptimize(selection.report(kMidPurchasesDate, false)); }); },
        "report_without_returns");  // ratio to stay at or below 1.2
}
BENCHMARK(BM_ReportsWithReturnsAgainstTheReportWithout)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TaxYearReportAgainstCatOfItsFiles(benchmark::State& state) {
    Selection selection(Sales::ThirdIn1990);
    const reports::ReportSession check = selection.report(0, true, kTaxYear);
    if (check.lots.empty() || check.realisedTotals.all.lots != check.lotCount) {
        state.SkipWithError("the year gave no sales");
        return;
    }
    bench::timeAgainstFloor(
        state, [&] { return secondsOf([&] { benchmark::DoNotOptimize(selection.report(0, true, kTaxYear)); }); },
        [&] { return catSeconds(selection.lotFiles); }, "cat");  // ratio to stay at or below 1.0
}
BENCHMARK(BM_TaxYearReportAgainstCatOfItsFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

int changedCells(const platform::ScreenBuffer& a, const platform::ScreenBuffer& b) {
    int changed = 0;
    for (int row = 1; row <= 25; ++row)
        for (int column = 1; column <= 80; ++column) changed += a.at(row, column) == b.at(row, column) ? 0 : 1;
    return changed;
}

void BM_ReportsScrollOneLot(benchmark::State& state) {
    Selection selection;
    selection.report();
    const platform::ScreenBuffer before = selection.platform.screen();
    selection.platform.press(platform::script::kUp);
    selection.report();
    const platform::ScreenBuffer after = selection.platform.screen();
    platform::terminal::Renderer renderer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        renderer.forget();
        renderer.render(before);
        std::string out = renderer.render(after);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    const int cells = changedCells(before, after);
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["changed_cells"] = cells;
    state.counters["bytes_per_changed_cell"] = static_cast<double>(bytes) / std::max(cells, 1);
}
BENCHMARK(BM_ReportsScrollOneLot);

}  // namespace
