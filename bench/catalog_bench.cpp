// The whole catalog of 127 entries: taken in from its bytes and written
// back to bytes, and read and written as a file in a scratch directory
// (each write is flushed to disk before it replaces the old file).
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/full_catalog.h"
#include "data/access/catalog_file.h"
#include "data/catalog_table.h"
#include "kit/colours.h"
#include "kit/module.h"
#include "kit/typed_entry.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"
#include "select/traits.h"

namespace {

using namespace th::select;

void BM_CatalogLoadFromBytes(benchmark::State& state) {
    // Built once outside the loop, so that making the 127 entries is not part of the measured
    // time.
    const std::vector<std::uint8_t> file = fullCatalog();
    for (auto _ : state) {
        // A new table for each iteration, so that no load starts from the entries of the one
        // before; making and destroying the table is therefore timed too.
        CatalogTable table;
        benchmark::DoNotOptimize(loadCatalog(table, file));
        benchmark::DoNotOptimize(table.entryCount);
    }
}
BENCHMARK(BM_CatalogLoadFromBytes);

void BM_CatalogImageOfAllEntries(benchmark::State& state) {
    const std::vector<std::uint8_t> file = fullCatalog();
    CatalogTable table;
    loadCatalog(table, file);
    table.entriesModified = true;
    for (auto _ : state) benchmark::DoNotOptimize(catalogImage(table, file, kBenchToday));
}
BENCHMARK(BM_CatalogImageOfAllEntries);

// The members are built in the order they are declared: the platform takes its settings from the
// sandbox and the module is given the platform, so moving one of them would use an object before
// it exists.
struct CatalogOnDisk {
    CatalogOnDisk() : module(platform, th::select::kTraits) {
        module.colours = th::kit::colourScheme(0);
        module.today = th::kit::todayDateNumber(module);
        sandbox.write("CATALOG.POR", fullCatalog());
        // Only the header pass is made here; the benchmarks make the full pass themselves, as the
        // timed work or before it.
        if (readCatalog(module, table, CatalogPass::HeaderOnly) != CatalogRead::Read)
            throw std::runtime_error("the catalog of the benchmark cannot be read");
    }
    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
    th::kit::Module module;
    CatalogTable table;
};

void BM_CatalogFileRead(benchmark::State& state) {
    CatalogOnDisk disk;
    for (auto _ : state) {
        if (readCatalog(disk.module, disk.table, CatalogPass::Full) != CatalogRead::Read) {
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // has to follow.
            state.SkipWithError("the catalog was not read");
            break;
        }
    }
}
BENCHMARK(BM_CatalogFileRead);

void BM_CatalogFileWriteAllEntries(benchmark::State& state) {
    CatalogOnDisk disk;
    // The constructor took in no more than the header pass, so the full pass comes before the
    // first write.
    if (readCatalog(disk.module, disk.table, CatalogPass::Full) != CatalogRead::Read) {
        state.SkipWithError("the catalog cannot be read");
        return;
    }
    for (auto _ : state) {
        // Set again before each write, so that no iteration depends on how the write before it
        // left the flag.
        disk.table.entriesModified = true;
        if (writeCatalog(disk.module, disk.table) != CatalogWrite::Written) {
            state.SkipWithError("the catalog was not written");
            break;
        }
    }
}
BENCHMARK(BM_CatalogFileWriteAllEntries)->Unit(benchmark::kMicrosecond);

}  // namespace
