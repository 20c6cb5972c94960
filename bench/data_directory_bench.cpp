// Stock select's start to its first screen with 5,000 unrelated files in
// the data directory, against the same start in a directory that holds
// only the catalog, measured in turn in the same run: once handed over to
// within a session, and once as the first program of a session, which also
// clears up what an ended session left in the directory.
#include "bench/floor_ratio.h"
#include "bench/full_catalog.h"
#include "bench/pty_start.h"

namespace {

void stockSelectStartAmong5000Files(benchmark::State& state, bench::Start how) {
    bench::WorkDirectory crowded("crowded");
    bench::WorkDirectory alone("alone");
    writeFullCatalog(crowded.path());
    writeFullCatalog(alone.path());
    for (int i = 0; i < 5000; ++i) std::ofstream(crowded.path() / ("unrelated-" + std::to_string(i) + ".dat"));
    const std::string program = bench::suiteDirectory() + "/QXADDEL3";
    const auto start = [&](const bench::WorkDirectory& work) {
        bench::writeControlFile(work.path(), 'S');
        return bench::secondsUntilShown({program}, work.path(), "127/127 full", how);
    };
    bench::timeAgainstFloor(
        state, [&] { return start(crowded); }, [&] { return start(alone); }, "alone");
}

void BM_StockSelectHandOverAmong5000Files(benchmark::State& state) {
    stockSelectStartAmong5000Files(state, bench::Start::HandOver);
}
BENCHMARK(BM_StockSelectHandOverAmong5000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_StockSelectFirstStartAmong5000Files(benchmark::State& state) {
    stockSelectStartAmong5000Files(state, bench::Start::FirstOfSession);
}
BENCHMARK(BM_StockSelectFirstStartAmong5000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
