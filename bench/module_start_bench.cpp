// Time from starting a program of the suite to its first full screen: the
// program runs in a pseudo-terminal, and the clock stops when the last text
// of its first screen has arrived.
#include <benchmark/benchmark.h>

#include "bench/full_catalog.h"
#include "bench/pty_start.h"

namespace {

namespace fs = std::filesystem;

// Starts the program again and again from a control file holding its
// letter, with the data files that setup writes.
template <typename Setup>
void startUntilShown(benchmark::State& state, const std::string& program, char letter, const std::string& until,
                     Setup setup) {
    bench::WorkDirectory work(program);
    setup(work.path());
    for (auto _ : state) {
        bench::writeControlFile(work.path(), letter);
        const double seconds = bench::secondsUntilShown({bench::suiteDirectory() + "/" + program}, work.path(), until);
        if (seconds < 0) {
            state.SkipWithError("the program did not show its first screen");
            break;
        }
        state.SetIterationTime(seconds);
    }
}

void BM_MasterMenuFirstScreen(benchmark::State& state) {
    startUntilShown(state, "QXMMENU3", 'M', "required function:", [](const fs::path&) {});
}
BENCHMARK(BM_MasterMenuFirstScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The stock select program reads the whole catalog of 127 entries (and
// stamps it) before its first screen; the counter on row 25 comes last.
void BM_StockSelectFirstScreenWithFullCatalog(benchmark::State& state) {
    startUntilShown(state, "QXADDEL3", 'S', "127/127 full", writeFullCatalog);
}
BENCHMARK(BM_StockSelectFirstScreenWithFullCatalog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
