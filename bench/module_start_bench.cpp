// Time from starting a program of the suite to its first full screen: the
// program runs in a pseudo-terminal, and the clock stops when the last text
// of its first screen has arrived.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/full_catalog.h"
#include "kit/control_record.h"

namespace {

namespace fs = std::filesystem;

std::string suiteDirectory() {
    if (const char* dir = std::getenv("TALLYHORN_SUITE")) return dir;
    return TALLYHORN_BIN_DIR;
}

void writeControlFile(const fs::path& dir, char letter) {
    th::kit::ControlRecord record = th::kit::defaultControlRecord();
    record.setCommandLetter(letter);
    std::ofstream(dir / "QXSETUP3.CTL", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.bytes().data()), th::kit::ControlRecord::kSize);
}

// Starts the program on a fresh pseudo-terminal of 80x25 and reads its
// output until `until` has been seen; false on a time-out.
bool runUntilShown(const std::string& program, const fs::path& work, const std::string& until) {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    int master = -1;
    pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        if (chdir(work.c_str()) != 0) _exit(127);
        setenv("TERM", "xterm-256color", 1);
        setenv("TALLYHORN_BEEP", "0", 1);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    std::string seen;
    bool shown = false;
    char buffer[8192];
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!shown && std::chrono::steady_clock::now() < deadline) {
        pollfd fd{master, POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) continue;
        ssize_t n = read(master, buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
        shown = seen.find(until) != std::string::npos;
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(master);
    if (!shown) std::fprintf(stderr, "%s\n", seen.c_str());
    return shown;
}

// Starts the program again and again from a control file holding its
// letter, with the data files that setup writes.
template <typename Setup>
void startUntilShown(benchmark::State& state, const std::string& program, char letter, const std::string& until,
                     Setup setup) {
    fs::path work = fs::temp_directory_path() / ("tallyhorn-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    setup(work);
    for (auto _ : state) {
        writeControlFile(work, letter);
        if (!runUntilShown(suiteDirectory() + "/" + program, work, until)) {
            state.SkipWithError("the program did not show its first screen");
            break;
        }
    }
    fs::remove_all(work);
}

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
