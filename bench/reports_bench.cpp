// The reports program over the largest selection it takes: 5 portfolios
// holding together 999 lots over up to 200 securities (127 of them in a
// full catalog), each with full daily and weekly price histories (319
// records) and a beginning date within the daily history, so that the
// report reads the 5 portfolios, the catalog and one price file a
// security. Measured: on a terminal, the time from the accepted dates to
// the first report screen, beside a `cat` process reading those files;
// and the bytes a one-lot scroll sends to the terminal, beside the cells
// it changes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/full_catalog.h"
#include "bench/pty_start.h"
#include "bench/report_data.h"
#include "bench/report_steps.h"
#include "bench/seconds_since.h"
#include "bench/timed_process.h"
#include "data/access/data_file.h"
#include "data/catalog_format.h"
#include "data/portfolio.h"
#include "data/portfolio_format.h"
#include "data/price_series.h"
#include "kit/control_record.h"
#include "platform/headless/headless_platform.h"
#include "platform/terminal/renderer.h"
#include "reports/lot_collection.h"
#include "reports/price_lookup.h"
#include "reports/report_drawing.h"
#include "reports/report_screen.h"
#include "reports/report_session.h"

namespace {

using namespace th;
using namespace bench::reportdata;

constexpr int kMostSecurities = 200;
constexpr double kBeginDate = 70200;  // July 19, 1990: within the daily history
constexpr std::string_view kTypedBeginDate = "071990\r";
constexpr std::string_view kTypedEndDate = "010491\r";  // kBenchToday

// The selection headless, for the frames of the report screen.
struct Selection : bench::HeadlessSelection {
    Selection() : HeadlessSelection(kMostSecurities) {}

    // The steps after the accepted dates, up to the first report screen
    // (the program then waits for a key, which the script does not have).
    reports::ReportSession report() {
        reports::ReportSession session(module);
        reports::setReportDates(session.selection, kBeginDate, kBenchToday);
        reports::collectLots(session);
        reports::attachCatalog(session);
        bench::computeLotsFromPriceFiles(session);
        bench::showFirstReportScreen(session);
        return session;
    }
};

// The selection in a directory of its own, for the program itself.
struct SelectionFiles {
    explicit SelectionFiles(int securities) : work("reports") {
        for (const auto& [name, bytes] : reportData(securities, read))
            std::ofstream(work.path() / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The hand-over to the reports program, which takes its letter.
    void handOver() const {
        kit::ControlRecord control = kit::defaultControlRecord();
        control.setCommandLetter('R');
        for (int k = 0; k < kPortfolios; ++k) control.setReportPortfolio(k, portfolioName(k));
        std::ofstream(work.path() / "QXSETUP3.CTL", std::ios::binary)
            .write(reinterpret_cast<const char*>(control.bytes().data()), kit::ControlRecord::kSize);
    }
    bench::WorkDirectory work;
    std::vector<std::string> read;
};

// The reports program through its questions; the seconds from the accepted
// dates to the first report screen, or a negative number.
double secondsToFirstScreen(const SelectionFiles& files) {
    files.handOver();
    bench::PtyProgram program({bench::suiteDirectory() + "/QXPORTA3"}, files.work.path(), bench::Start::HandOver);
    const bool asked = program.waitFor("do you wish to accept these?") && program.type("Y") &&
                       program.waitFor("alone to select all types") && program.type("\r") &&
                       program.waitFor("Beginning report date") && program.type(kTypedBeginDate) &&
                       program.waitFor("Ending report date") && program.type(kTypedEndDate) &&
                       program.waitFor("Accept these date(s)");
    if (!asked) {
        std::fprintf(stderr, "%s\n", program.unmatched().c_str());
        return -1;
    }
    const auto start = std::chrono::steady_clock::now();
    if (!program.type("Y") || !program.waitFor("999/999 full")) return -1;
    return bench::secondsSince(start);
}

// A cat process that reads the same files, timed from its start to its end.
double secondsToCat(const SelectionFiles& files) {
    std::vector<std::string> paths;
    for (const std::string& name : files.read) paths.push_back((files.work.path() / name).string());
    return bench::secondsToRun(bench::catOf(paths));
}

// To stay at or below half of the cat process (ratio 0.5), and at the same
// ratio for 50 securities as for 200: past reading them, the report's own
// work grows with its lots, not with its files.
void BM_ReportsFirstScreenAgainstCat(benchmark::State& state) {
    const int securities = static_cast<int>(state.range(0));
    setenv("TALLYHORN_TODAY", "1991-01-04", 1);
    const SelectionFiles files(securities);
    double reportSeconds = 0;
    bench::timeAgainstFloor(
        state,
        [&] {
            const double seconds = secondsToFirstScreen(files);
            reportSeconds += seconds;
            return seconds;
        },
        [&] { return secondsToCat(files); }, "cat");
    state.counters["us_per_security"] =
        benchmark::Counter(1e6 * reportSeconds / securities, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ReportsFirstScreenAgainstCat)->Arg(50)->Arg(100)->Arg(200)->UseManualTime()->Unit(benchmark::kMillisecond);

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
