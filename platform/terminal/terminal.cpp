/*
 * Owns the terminal while the program runs: raw input, the alternate screen, and their return to
 * the user's state at exit, on a fatal signal or at a handover to another program. The constructor
 * saves the settings, installs the handlers and switches modes; restore() undoes the modes once.
 * Resize and end signals set flags and write to a pipe, which wait() polls along with the input.
 * For a handover, the settings travel in an environment variable and the end signals stay blocked
 * across the exec.
 */
#include "platform/terminal/terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace th::platform::terminal {
namespace {

constexpr const char* kSavedSettingsVariable = "TALLYHORN_TTY_SAVED";

constexpr std::string_view kEnterScreen = "\x1b[?1049h\x1b[?7l\x1b[?25l";
// Without the switch to the alternate screen, which is already on after a handover; entering it
// again could clear what the last program left showing.
constexpr std::string_view kKeepScreen = "\x1b[?7l\x1b[?25l";
// Plain attributes, a clear screen (for terminals without an alternate
// screen), autowrap and cursor back, then the normal screen.
constexpr char kLeaveScreen[] = "\x1b[0m\x1b[H\x1b[2J\x1b[?7h\x1b[?25h\x1b[?1049l";

// These restore the terminal and end the program at once, while the end signals below only set a
// flag for wait() to report.
constexpr int kFatalSignals[] = {SIGINT, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGABRT};
constexpr int kEndSignals[] = {SIGHUP, SIGTERM};

// Shared with the signal handlers, hence plain globals.
termios g_userSettings{};
volatile sig_atomic_t g_restoreOnSignal = 0;
volatile sig_atomic_t g_resized = 0;
volatile sig_atomic_t g_endRequested = 0;
// -1 while there is no pipe; the handlers then only set their flags.
int g_wakeWrite = -1;

// Async-signal-safe.
void writeFully(int fd, const char* data, std::size_t length) {
    while (length > 0) {
        ssize_t n = ::write(fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        // Gives up on any other error, since a handler has nobody to report it to.
        if (n <= 0) return;
        data += n;
        length -= static_cast<std::size_t>(n);
    }
}

extern "C" void restoreAndDie(int signal) {
    if (g_restoreOnSignal) {
        // Cleared first, so that another fatal signal arriving during the restore does not start
        // it again.
        g_restoreOnSignal = 0;
        writeFully(STDOUT_FILENO, kLeaveScreen, sizeof kLeaveScreen - 1);
        tcsetattr(STDIN_FILENO, TCSANOW, &g_userSettings);
    }
    // The handler was installed with SA_RESETHAND: this is the default action.
    raise(signal);
}

void wakeTheWait() {
    // The interrupted code may be about to read errno from its own failed call, so the handler
    // must leave it as it was.
    const int saved = errno;
    if (g_wakeWrite >= 0) {
        // The pipe does not block. When it is full the write fails, which loses nothing, as the
        // bytes already in it wake poll.
        [[maybe_unused]] ssize_t ignored = ::write(g_wakeWrite, "", 1);
    }
    errno = saved;
}

extern "C" void noteResize(int) {
    g_resized = 1;
    wakeTheWait();
}

extern "C" void noteEndRequest(int) {
    g_endRequested = 1;
    wakeTheWait();
}

void install(int signal, void (*handler)(int), int flags) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    sigaction(signal, &action, nullptr);
}

void blockEndSignals(int how) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kEndSignals) sigaddset(&set, signal);
    sigprocmask(how, &set, nullptr);
}

// The raw bytes of the struct, two digits each, so 0x1B becomes "1b". The reader must have the
// same termios layout.
std::string encode(const termios& settings) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto* bytes = reinterpret_cast<const unsigned char*>(&settings);
    std::string text;
    for (std::size_t i = 0; i < sizeof settings; ++i) {
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

std::optional<termios> decode(const char* text) {
    // A missing value, or one written for a termios of another size, is refused.
    if (text == nullptr || std::strlen(text) != 2 * sizeof(termios)) return std::nullopt;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    termios settings{};
    auto* bytes = reinterpret_cast<unsigned char*>(&settings);
    for (std::size_t i = 0; i < sizeof settings; ++i) {
        int high = nibble(text[2 * i]);
        int low = nibble(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        // "1b" gives 1 << 4 | 11, which is 27. Digits are taken in lower case only, as encode()
        // writes them.
        bytes[i] = static_cast<unsigned char>(high << 4 | low);
    }
    return settings;
}

bool isRaw(const termios& settings) { return (settings.c_lflag & (ICANON | ECHO)) == 0; }

// A terminal that is raw with nobody handing it over was left so by a
// program that died; the user gets an ordinary line-editing terminal back.
termios cooked(termios settings) {
    settings.c_iflag |= ICRNL | BRKINT;
    settings.c_oflag |= OPOST | ONLCR;
    settings.c_lflag |= ICANON | ECHO | ECHOE | ISIG | IEXTEN;
    return settings;
}

// The descriptor must be non-blocking: the loop ends when read fails on the empty pipe, and would
// hang otherwise.
void drain(int fd) {
    char buffer[64];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

}  // namespace

bool Terminal::standardStreamsAreTerminal() {
    return isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1;
}

Terminal::Terminal() {
    termios current{};
    tcgetattr(STDIN_FILENO, &current);
    auto handedOver = decode(std::getenv(kSavedSettingsVariable));
    // A variable left over on a terminal in its normal state is stale.
    if (handedOver && !isRaw(current)) handedOver.reset();
    // Removed once decoded, so that child processes do not take it for a handover to them.
    unsetenv(kSavedSettingsVariable);
    // Settings handed over win, because the current ones are then the last program's raw mode and
    // not the user's.
    g_userSettings = handedOver ? *handedOver : isRaw(current) ? cooked(current) : current;

    int wake[2];
    if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) == 0) {
        wakeRead_ = wake[0];
        g_wakeWrite = wake[1];
    }
    // The handlers use g_userSettings and the pipe, so both must be set up before this.
    for (int signal : kFatalSignals) install(signal, restoreAndDie, SA_RESETHAND);
    // SA_RESTART resumes interrupted reads and writes; poll still returns with EINTR, so wait()
    // gets to see the flags.
    for (int signal : kEndSignals) install(signal, noteEndRequest, SA_RESTART);
    install(SIGWINCH, noteResize, SA_RESTART);
    // The program before this one blocked them for the exec.
    blockEndSignals(SIG_UNBLOCK);

    // Set before the mode changes, so that a fatal signal in between still restores the terminal.
    g_restoreOnSignal = 1;
    active_ = true;
    termios raw = current;
    cfmakeraw(&raw);
    // A read returns as soon as one byte is there, and has no timer of its own; timeouts belong to
    // wait().
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    write(handedOver ? kKeepScreen : kEnterScreen);
}

Terminal::~Terminal() {
    restore();
    // The handlers go before the pipe is closed, or a signal could write to a closed descriptor.
    for (int signal : kEndSignals) install(signal, SIG_DFL, 0);
    install(SIGWINCH, SIG_DFL, 0);
    if (wakeRead_ >= 0) {
        close(wakeRead_);
        close(g_wakeWrite);
        g_wakeWrite = -1;
    }
}

// Does nothing the second time, so it may be called before the destructor, which calls it again.
void Terminal::restore() {
    if (!active_) return;
    active_ = false;
    g_restoreOnSignal = 0;
    writeFully(STDOUT_FILENO, kLeaveScreen, sizeof kLeaveScreen - 1);
    // TCSADRAIN lets the leaving sequence go out before the settings change.
    tcsetattr(STDIN_FILENO, TCSADRAIN, &g_userSettings);
}

// Call just before the exec. An exec resets handlers to the default action but keeps the signal
// mask, so an end signal stays pending until the next program has its own handlers, instead of
// killing it with the terminal still raw. If the exec fails, takeBack() lifts the block.
void Terminal::handOver() {
    setenv(kSavedSettingsVariable, encode(g_userSettings).c_str(), 1);
    blockEndSignals(SIG_BLOCK);
}

void Terminal::takeBack() { blockEndSignals(SIG_UNBLOCK); }

Terminal::Size Terminal::size() const {
    winsize window{};
    // A terminal may report 0 by 0 when it does not know its size; that counts as a failure too.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_col == 0 || window.ws_row == 0)
        return {80, 25};
    return {window.ws_col, window.ws_row};
}

bool Terminal::write(std::string_view bytes) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(STDOUT_FILENO, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) {
            pollfd out{STDOUT_FILENO, POLLOUT, 0};
            // Waits without limit for room in a non-blocking output, where retrying at once would
            // spin.
            poll(&out, 1, -1);
            continue;
        }
        if (n <= 0) return false;
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// An end request comes before a resize, and a resize before input. Input left unread is still
// there at the next call.
Terminal::Event Terminal::wait(int timeoutMs) {
    if (g_endRequested) return Event::EndRequested;
    pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
    // A resize already noted skips the poll. One that arrives after this test has left a byte in
    // the pipe, so poll returns at once.
    int ready = g_resized ? 0 : poll(fds, wakeRead_ >= 0 ? 2 : 1, timeoutMs);
    if (g_endRequested) return Event::EndRequested;
    if (g_resized || (fds[1].revents & POLLIN)) {
        // Cleared before draining: a resize between the two lines sets the flag again and is
        // reported next time, where the reverse order would lose it.
        g_resized = 0;
        if (wakeRead_ >= 0) drain(wakeRead_);
        return Event::Resized;
    }
    if (ready < 0) return errno == EINTR || errno == EAGAIN ? Event::TimedOut : Event::Closed;
    // Tested before the hang-up, so that input which came before it is still read.
    if (fds[0].revents & POLLIN) return Event::Input;
    if (fds[0].revents & (POLLHUP | POLLERR | POLLNVAL)) return Event::Closed;
    return Event::TimedOut;
}

// Blocks when there is no input, so call it after wait() reports Input. True may come with nothing
// appended, after an interruption; false means end of input or an error.
bool Terminal::read(std::string& bytes) {
    char buffer[256];
    ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0) return errno == EINTR || errno == EAGAIN;
    if (n == 0) return false;
    bytes.append(buffer, static_cast<std::size_t>(n));
    return true;
}

}  // namespace th::platform::terminal
