// Starting a program of the suite in a pseudo-terminal and waiting for its
// first full screen, for the start-up benchmarks.
#pragma once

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
#include <string_view>

#include "kit/control_record.h"

namespace th::bench {

namespace fs = std::filesystem;


inline std::string suiteDirectory() {
    if (const char* dir = std::getenv("TALLYHORN_SUITE")) return dir;
    return TALLYHORN_BIN_DIR;
}

inline void writeControlFile(const fs::path& dir, char letter, std::string_view portfolio = "") {
    th::kit::ControlRecord record = th::kit::defaultControlRecord();
    record.setCommandLetter(letter);
    record.setActivePortfolio(portfolio);
    std::ofstream(dir / "QXSETUP3.CTL", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.bytes().data()), th::kit::ControlRecord::kSize);
}

// Starts the program on a fresh pseudo-terminal of 80x25 and reads its
// output until `until` has been seen; false on a time-out.
inline bool runUntilShown(const std::string& program, const fs::path& work, const std::string& until) {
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
                     Setup setup, std::string_view portfolio = "") {
    fs::path work = fs::temp_directory_path() / ("tallyhorn-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    setup(work);
    for (auto _ : state) {
        writeControlFile(work, letter, portfolio);
        if (!runUntilShown(suiteDirectory() + "/" + program, work, until)) {
            state.SkipWithError("the program did not show its first screen");
            break;
        }
    }
    fs::remove_all(work);
}

}  // namespace th::bench
