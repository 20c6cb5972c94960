// Stock select's start to its first screen with 5,000 unrelated files in
// the data directory, against the same start in a directory that holds
// only the catalog, measured in turn in the same run.
#include <benchmark/benchmark.h>

#include "bench/full_catalog.h"
#include "bench/pty_start.h"

namespace {

void writeFullCatalog(const std::filesystem::path& dir) {
    const std::vector<std::uint8_t> catalog = fullCatalog();
    std::ofstream(dir / "CATALOG.POR", std::ios::binary)
        .write(reinterpret_cast<const char*>(catalog.data()), static_cast<std::streamsize>(catalog.size()));
}

void BM_StockSelectStartAmong5000Files(benchmark::State& state) {
    bench::WorkDirectory crowded("crowded");
    bench::WorkDirectory bare("bare");
    writeFullCatalog(crowded.path());
    writeFullCatalog(bare.path());
    for (int i = 0; i < 5000; ++i) std::ofstream(crowded.path() / ("unrelated-" + std::to_string(i) + ".dat"));
    const std::string program = bench::suiteDirectory() + "/QXADDEL3";
    double crowdedSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        bench::writeControlFile(crowded.path(), 'S');
        bench::writeControlFile(bare.path(), 'S');
        const double amongFiles = bench::secondsUntilShown({program}, crowded.path(), "127/127 full");
        const double alone = bench::secondsUntilShown({program}, bare.path(), "127/127 full");
        if (amongFiles < 0 || alone < 0) {
            state.SkipWithError("the program did not show its first screen");
            return;
        }
        crowdedSeconds += amongFiles;
        bareSeconds += alone;
        state.SetIterationTime(amongFiles);
    }
    state.counters["alone_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = crowdedSeconds / bareSeconds;
}
BENCHMARK(BM_StockSelectStartAmong5000Files)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
