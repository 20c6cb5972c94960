// Starting a program on a fresh 80x25 pseudo-terminal, timing it until a
// text of its first screen has arrived, and driving it by keys.
#pragma once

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
#include <vector>

#include "bench/seconds_since.h"
#include "kit/control_record.h"
#include "platform/session_lock.h"

namespace bench {

namespace fs = std::filesystem;

inline std::string suiteDirectory() {
    if (const char* dir = std::getenv("TALLYHORN_SUITE")) return dir;
    return TALLYHORN_BIN_DIR;
}

inline void writeControlFile(const fs::path& dir, char letter, std::string_view activePortfolio = "") {
    th::kit::ControlRecord record = th::kit::defaultControlRecord();
    record.setCommandLetter(letter);
    record.setActivePortfolio(activePortfolio);
    std::ofstream(dir / "QXSETUP3.CTL", std::ios::binary)
        .write(reinterpret_cast<const char*>(record.bytes().data()), th::kit::ControlRecord::kSize);
}

// A scratch working directory for one benchmark, removed with it.
class WorkDirectory {
public:
    explicit WorkDirectory(const std::string& name)
        : path_(fs::temp_directory_path() / ("tallyhorn-bench-" + name + "-" + std::to_string(getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~WorkDirectory() { fs::remove_all(path_); }
    WorkDirectory(const WorkDirectory&) = delete;
    WorkDirectory& operator=(const WorkDirectory&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// How the program is started: as the first of a session, or handed over
// to within one, taking over the holds on `work` as its data and working
// directory.
enum class Start { FirstOfSession, HandOver };

// A program started with its arguments in `work` on its own 80x25
// pseudo-terminal, read as it draws and given keys; killed with the object.
class PtyProgram {
public:
    PtyProgram(const std::vector<std::string>& command, const fs::path& work, Start how = Start::FirstOfSession) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        child_ = forkpty(&master_, nullptr, nullptr, &size);
        if (child_ != 0) return;
        if (chdir(work.c_str()) != 0) _exit(127);
        setenv("TERM", "xterm-256color", 1);
        setenv("TALLYHORN_BEEP", "0", 1);
        if (how == Start::HandOver) {
            // Held until the exec, which passes the holds on.
            auto* session = new th::platform::SessionLock;
            if (session->holdWorkDirectory(".") != 0 || session->holdDataDirectory(".") != 0) _exit(127);
            session->passOn();
        }
        std::vector<char*> arguments;
        for (const auto& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
        arguments.push_back(nullptr);
        execv(arguments[0], arguments.data());
        _exit(127);
    }
    ~PtyProgram() {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
        close(master_);
    }
    PtyProgram(const PtyProgram&) = delete;
    PtyProgram& operator=(const PtyProgram&) = delete;

    // Reads the output until `text` has arrived since the last text waited
    // for; false when it has not within five seconds.
    bool waitFor(const std::string& text) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        char buffer[8192];
        for (;;) {
            if (const std::size_t at = seen_.find(text); at != std::string::npos) {
                seen_.erase(0, at + text.size());
                return true;
            }
            if (std::chrono::steady_clock::now() >= deadline) return false;
            pollfd fd{master_, POLLIN, 0};
            if (poll(&fd, 1, 100) <= 0) continue;
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) return false;
            seen_.append(buffer, static_cast<std::size_t>(n));
        }
    }

    bool type(std::string_view keys) {
        return write(master_, keys.data(), keys.size()) == static_cast<ssize_t>(keys.size());
    }

    // What arrived after the last text waited for.
    const std::string& unmatched() const { return seen_; }

private:
    int master_ = -1;
    pid_t child_ = -1;
    std::string seen_;
};

// Starts the program and reads its output until `until` has been seen;
// the seconds that took, or a negative number on a time-out.
inline double secondsUntilShown(const std::vector<std::string>& command, const fs::path& work,
                                const std::string& until, Start how = Start::FirstOfSession) {
    const auto start = std::chrono::steady_clock::now();
    PtyProgram program(command, work, how);
    const bool shown = program.waitFor(until);
    const double seconds = secondsSince(start);
    if (!shown) std::fprintf(stderr, "%s\n", program.unmatched().c_str());
    return shown ? seconds : -1;
}

}  // namespace bench
