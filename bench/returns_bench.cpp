// The reports' figures beyond the lots' own, over the 999 lots of the
// reports benchmark (bench/report_data.h): the performance report for a
// period that half the lots are bought within, so that 150 days have a
// flow, with its money- and time-weighted returns beside the same report
// without them; and the tax-year report of a year in which a third of the
// lots were sold beside a `cat` process reading the files it reads (the
// portfolios and the catalog).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/report_data.h"
#include "bench/report_steps.h"
#include "bench/seconds_since.h"
#include "bench/timed_process.h"
#include "reports/lot_collection.h"
#include "reports/price_lookup.h"
#include "reports/report_screen.h"
#include "reports/report_session.h"
#include "reports/reports_program.h"
#include "reports/session_returns.h"

namespace {

using namespace th;
using namespace bench::reportdata;

constexpr int kSecurities = 127;
// May 30, 1988: the lots of the 150 purchase days from it on are bought
// within the period; older than the daily history, so that the weekly
// files are read too.
constexpr double kMidPurchasesDate = 68151;
constexpr int kTaxYear = 1990;

struct Selection : bench::HeadlessSelection {
    explicit Selection(Sales sales) : HeadlessSelection(kSecurities, sales) {
        for (int k = 0; k < kPortfolios; ++k) lotFiles.push_back(sandbox.root() + "/" + portfolioName(k) + ".POR");
        lotFiles.push_back(sandbox.root() + "/CATALOG.POR");
    }

    // From the accepted dates to the first report screen, the selection's
    // own figures (returns, the year's sales) with them or not.
    reports::ReportSession report(bool withFigures, int taxYear = 0) {
        reports::ReportSession session(module);
        if (taxYear > 0)
            reports::setTaxYear(session.selection, taxYear);
        else
            reports::setReportDates(session.selection, kMidPurchasesDate, kBenchToday);
        reports::collectLots(session);
        reports::attachCatalog(session);
        if (withFigures) {
            reports::keepTheYearsSales(session);
            session.closedDays = reports::closedFlowDays(session.lots, session.selection);
        }
        bench::computeLotsFromPriceFiles(session);
        if (withFigures) {
            reports::computeSelectionFigures(session);
            // What the returns page and the printout would work out.
            reports::periodReturnsOf(session);
        }
        bench::showFirstReportScreen(session);
        return session;
    }

    std::vector<std::string> lotFiles;  // host paths of the portfolios and the catalog
};

double secondsOf(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return bench::secondsSince(start);
}

// Within 1.2 of the report without the returns.
void BM_ReportsWithReturnsAgainstTheReportWithout(benchmark::State& state) {
    Selection selection(Sales::None);
    const reports::ReportSession check = selection.report(true);
    if (!check.returns || !check.returns->moneyWeighted || !check.returns->timeWeighted) {
        state.SkipWithError("the period gave no returns");
        return;
    }
    bench::timeAgainstFloor(
        state, [&] { return secondsOf([&] { benchmark::DoNotOptimize(selection.report(true)); }); },
        [&] { return secondsOf([&] { benchmark::DoNotOptimize(selection.report(false)); }); },
        "report_without_returns");
}
BENCHMARK(BM_ReportsWithReturnsAgainstTheReportWithout)->UseManualTime()->Unit(benchmark::kMillisecond);

// Within 1.0 of cat.
void BM_TaxYearReportAgainstCatOfItsFiles(benchmark::State& state) {
    Selection selection(Sales::ThirdIn1990);
    const reports::ReportSession check = selection.report(true, kTaxYear);
    if (check.lots.empty() || check.realisedTotals.all.lots != check.lotCount) {
        state.SkipWithError("the year gave no sales");
        return;
    }
    bench::timeAgainstFloor(
        state, [&] { return secondsOf([&] { benchmark::DoNotOptimize(selection.report(true, kTaxYear)); }); },
        [&] { return bench::secondsToRun(bench::catOf(selection.lotFiles)); }, "cat");
}
BENCHMARK(BM_TaxYearReportAgainstCatOfItsFiles)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
