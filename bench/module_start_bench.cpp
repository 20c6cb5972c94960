// Time from starting a program of the suite to its first full screen: the
// program runs in a pseudo-terminal, and the clock stops when the last text
// of its first screen has arrived.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "bench/full_catalog.h"
#include "bench/program_start.h"

namespace {

namespace fs = std::filesystem;
using th::bench::startUntilShown;

void BM_MasterMenuFirstScreen(benchmark::State& state) {
    startUntilShown(state, "QXMMENU3", 'M', "required function:", [](const fs::path&) {});
}
BENCHMARK(BM_MasterMenuFirstScreen)->Unit(benchmark::kMillisecond)->Iterations(20);

// The stock select program reads the whole catalog of 127 entries (and
// stamps it) before its first screen; the counter on row 25 comes last.
void BM_StockSelectFirstScreenWithFullCatalog(benchmark::State& state) {
    startUntilShown(state, "QXADDEL3", 'S', "127/127 full", [](const fs::path& work) {
        const std::vector<std::uint8_t> catalog = fullCatalog();
        std::ofstream(work / "CATALOG.POR", std::ios::binary)
            .write(reinterpret_cast<const char*>(catalog.data()), static_cast<std::streamsize>(catalog.size()));
    });
}
BENCHMARK(BM_StockSelectFirstScreenWithFullCatalog)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
