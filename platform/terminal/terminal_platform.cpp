#include "platform/terminal/terminal_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/dos_names.h"
#include "platform/settings.h"
#include "platform/terminal/program_files.h"

namespace th::platform::terminal {
namespace {

constexpr std::string_view kSizeNotice =
    "Please make the terminal at least 80 columns by 25 rows, or press Ctrl-C to quit.";
// The shortest time between two frames of progress texts: a frame rate
// no eye reads faster than.
constexpr std::int64_t kFrameIntervalMs = 20;
// Ctrl-C and Ctrl-\, which reach the program as keys in raw mode.
constexpr std::uint8_t kInterrupt = 3;
constexpr std::uint8_t kQuit = 28;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TerminalPlatform::TerminalPlatform(Settings settings)
    : settings_(std::move(settings)),
      capabilities_(terminfoCapabilities()),
      renderer_(capabilities_.colours >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight,
                capabilities_.erasesInColour, capabilities_.scrollsRegion),
      files_(settings_),
      printer_(settings_.printer, settings_.printerCharset == Settings::PrinterCharset::cp437
                                      ? Printer::Charset::cp437
                                      : Printer::Charset::utf8) {
    checkSize();
}

TerminalPlatform::~TerminalPlatform() { printer_.close(); }

void TerminalPlatform::flush() { show({}); }

// Progress texts come as fast as files are read; a frame for each would
// cost more than the reading.
void TerminalPlatform::flushProgress() {
    const std::int64_t now = nowMs();
    if (progressShownAt_ && now - *progressShownAt_ < kFrameIntervalMs) return;
    show({});
    progressShownAt_ = now;
}

// One write per frame, so the terminal never shows half of one.
void TerminalPlatform::show(std::string_view extra) {
    progressShownAt_.reset();
    if (ending_) return;
    std::string bytes;
    if (!tooSmall_) {
        bytes = renderer_.render(screen_);
    } else if (!noticeShown_) {
        bytes = sizeNotice();
        noticeShown_ = true;
    }
    bytes += extra;
    if (!bytes.empty()) send(bytes);
}

// A terminal that takes no more output is gone: the session ends.
void TerminalPlatform::send(const std::string& bytes) {
    if (!terminal_.write(bytes)) ending_ = true;
}

void TerminalPlatform::checkSize() {
    size_ = terminal_.size();
    tooSmall_ = size_.columns < kColumns || size_.rows < kRows;
    noticeShown_ = false;
    renderer_.setTerminalSize(size_.columns, size_.rows);
    renderer_.forget();
    if (tooSmall_) askForFullSize();
}

// The window-size request of xterm and the terminals that follow it; the
// others ignore it. A dimension already large enough is kept.
void TerminalPlatform::askForFullSize() {
    if (size_.columns == askedAt_.columns && size_.rows == askedAt_.rows) return;
    askedAt_ = size_;
    send("\x1b[8;" + std::to_string(std::max(size_.rows, kRows)) + ";" +
         std::to_string(std::max(size_.columns, kColumns)) + "t");
}

void TerminalPlatform::takeKeyWhileTooSmall(Key key) {
    if (key == Key::plain(kInterrupt) || key == Key::plain(kQuit)) ending_ = true;
}

// The notice in plain attributes, its words wrapped to the terminal's width.
std::string TerminalPlatform::sizeNotice() const {
    std::string text = "\x1b[0m\x1b[H\x1b[2J\x1b[?25l";
    std::size_t lineLength = 0;
    std::size_t start = 0;
    while (start < kSizeNotice.size()) {
        std::size_t end = kSizeNotice.find(' ', start);
        if (end == std::string_view::npos) end = kSizeNotice.size();
        const std::string_view word = kSizeNotice.substr(start, end - start);
        if (lineLength > 0 && lineLength + 1 + word.size() > static_cast<std::size_t>(size_.columns)) {
            text += "\r\n";
            lineLength = 0;
        } else if (lineLength > 0) {
            text += ' ';
            ++lineLength;
        }
        text += word;
        lineLength += word.size();
        start = end + 1;
    }
    return text;
}

Key TerminalPlatform::readKey() {
    flush();
    for (;;) {
        if (ending_) return keys::kSessionEnd;
        if (auto key = decoder_.next(nowMs())) {
            if (!tooSmall_) return *key;
            takeKeyWhileTooSmall(*key);
            continue;
        }
        switch (terminal_.wait(decoder_.msUntilDeadline(nowMs()))) {
            case Terminal::Event::Input:
                readInput();
                break;
            case Terminal::Event::Resized:
                checkSize();
                flush();
                break;
            case Terminal::Event::TimedOut:
                break;
            case Terminal::Event::Closed:
            case Terminal::Event::EndRequested:
                ending_ = true;
                break;
        }
    }
}

std::optional<Key> TerminalPlatform::pollKey() {
    readWaitingInput();
    while (!ending_) {
        const std::optional<Key> key = decoder_.next(nowMs());
        if (!key || !tooSmall_) return key;
        takeKeyWhileTooSmall(*key);
    }
    return keys::kSessionEnd;
}

void TerminalPlatform::flushTypeAhead() {
    readWaitingInput();
    decoder_.discardTypeAhead();
}

void TerminalPlatform::readWaitingInput() {
    while (!ending_) {
        switch (terminal_.wait(0)) {
            case Terminal::Event::Input:
                readInput();
                break;
            case Terminal::Event::Resized:
                checkSize();
                break;
            case Terminal::Event::TimedOut:
                return;
            case Terminal::Event::Closed:
            case Terminal::Event::EndRequested:
                ending_ = true;
                return;
        }
    }
}

// The terminal gone (end of input, hang-up) ends the session.
void TerminalPlatform::readInput() {
    std::string bytes;
    if (!terminal_.read(bytes)) {
        ending_ = true;
        return;
    }
    decoder_.feed(bytes, nowMs());
}

void TerminalPlatform::beep() {
    if (settings_.beep) show("\a");
}

CalendarDate TerminalPlatform::today() { return todayOf(settings_); }

std::uint32_t TerminalPlatform::clockSeed() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

bool TerminalPlatform::hasColourDisplay() { return capabilities_.colours >= 8; }

// The host has memory to spare; a fixed amount keeps table sizes the same
// from run to run.
std::int64_t TerminalPlatform::freeMemory() { return std::int64_t{64} << 20; }

Files& TerminalPlatform::files() { return files_; }

int TerminalPlatform::printerWrite(std::string_view text) { return printer_.write(text); }

int TerminalPlatform::printerClose() {
    const int result = printer_.close();
    // A printing command shares the terminal and may have written on it.
    if (printer_.isCommand()) renderer_.forget();
    return result;
}

int TerminalPlatform::findProgram(std::string_view name) {
    return findProgramFile(settings_.programDirectory, name).error;
}

int TerminalPlatform::startProgram(std::string_view name) {
    const ProgramFile program = findProgramFile(settings_.programDirectory, name);
    if (program.error != 0) return program.error;
    flush();
    printer_.close();
    terminal_.handOver();
    lock_.passOn();
    const int error = execProgram(program.path);
    lock_.takeBack();
    terminal_.takeBack();
    return error;
}

long TerminalPlatform::holdWorkDirectory() { return lock_.holdWorkDirectory("."); }

long TerminalPlatform::holdDataDirectory(std::string_view dataPath) {
    const HostName directory = resolveDosDirectory(settings_, Place::Data, dataPath);
    if (directory.error != 0) return 0;
    return lock_.holdDataDirectory(directory.directory);
}

void TerminalPlatform::exitProgram(int status) {
    printer_.close();
    terminal_.restore();
    std::exit(status);
}

std::unique_ptr<Platform> makeTerminalPlatform(Settings settings) {
    if (!Terminal::standardStreamsAreTerminal()) {
        std::fputs("This program needs a terminal: its input and output must not be redirected.\n",
                   stderr);
        std::exit(1);
    }
    return std::make_unique<TerminalPlatform>(std::move(settings));
}

}  // namespace th::platform::terminal
