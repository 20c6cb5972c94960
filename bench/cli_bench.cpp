// The command line over the largest selection the reports take: 5
// portfolios holding together 999 lots over 200 securities, each with
// full daily and weekly price histories (319 records). Measured: the
// whole run of `tallyhorn report --gains --format csv` and of `tallyhorn
// export --format hledger`, each beside a `cat` process reading the files
// that run reads.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/report_data.h"
#include "bench/timed_process.h"

namespace {

using namespace bench::reportdata;

constexpr int kSecurities = 200;

// The data directory, removed at the end.
struct DataFiles {
    DataFiles()
        : directory(std::filesystem::temp_directory_path() / ("th-cli-bench-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(directory);
        for (const auto& [name, bytes] : reportData(kSecurities, gainsReads)) {
            std::ofstream(directory / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
            allFiles.push_back(name);
        }
    }
    ~DataFiles() { std::filesystem::remove_all(directory); }

    std::vector<std::string> paths(const std::vector<std::string>& names) const {
        std::vector<std::string> paths;
        for (const std::string& name : names) paths.push_back((directory / name).string());
        return paths;
    }

    std::filesystem::path directory;
    std::vector<std::string> gainsReads;  // the catalog, the portfolios and the daily files
    std::vector<std::string> allFiles;    // the export reads the weekly files too
};

std::vector<std::string> command(const DataFiles& files, std::vector<std::string> arguments) {
    std::vector<std::string> line{std::string(TALLYHORN_BIN_DIR) + "/tallyhorn-cli"};
    line.insert(line.end(), arguments.begin(), arguments.end());
    line.insert(line.end(), {"--data", files.directory.string(), "--portfolios", "PORT1,PORT2,PORT3,PORT4,PORT5"});
    return line;
}

// To stay at or below the cat process (ratio 1.0).
void BM_GainsCsvAgainstCat(benchmark::State& state) {
    setenv("TALLYHORN_TODAY", "1991-01-04", 1);
    const DataFiles files;
    const auto report = command(files, {"report", "--gains", "--format", "csv"});
    const auto floor = bench::catOf(files.paths(files.gainsReads));
    bench::timeAgainstFloor(
        state, [&] { return bench::secondsToRun(report); }, [&] { return bench::secondsToRun(floor); }, "cat");
}
BENCHMARK(BM_GainsCsvAgainstCat)->UseManualTime()->Unit(benchmark::kMillisecond);

// To stay at or below twice the cat process (ratio 2.0).
void BM_HledgerExportAgainstCat(benchmark::State& state) {
    setenv("TALLYHORN_TODAY", "1991-01-04", 1);
    const DataFiles files;
    const auto journal = command(files, {"export", "--format", "hledger"});
    const auto floor = bench::catOf(files.paths(files.allFiles));
    bench::timeAgainstFloor(
        state, [&] { return bench::secondsToRun(journal); }, [&] { return bench::secondsToRun(floor); }, "cat");
}
BENCHMARK(BM_HledgerExportAgainstCat)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
