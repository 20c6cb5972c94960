// The platform on a real terminal: the screen drawn with ANSI sequences,
// keys decoded from what the terminal sends, files on the host, the printer
// as a file or command, and the suite's programs replacing one another by
// exec on the same terminal.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/host_files.h"
#include "platform/platform.h"
#include "platform/session_lock.h"
#include "platform/settings.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/printer.h"
#include "platform/terminal/renderer.h"
#include "platform/terminal/terminal.h"
#include "platform/terminal/terminfo_capabilities.h"

namespace th::platform::terminal {

class TerminalPlatform : public Platform {
public:
    explicit TerminalPlatform(Settings settings);
    ~TerminalPlatform() override;

    void flush() override;
    void flushProgress() override;
    Key readKey() override;
    std::optional<Key> pollKey() override;
    void flushTypeAhead() override;
    void beep() override;
    CalendarDate today() override;
    std::uint32_t clockSeed() override;
    bool hasColourDisplay() override;
    std::int64_t freeMemory() override;
    Files& files() override;
    int printerWrite(std::string_view text) override;
    int printerClose() override;
    int findProgram(std::string_view name) override;
    int startProgram(std::string_view name) override;
    long holdWorkDirectory() override;
    long holdDataDirectory(std::string_view dataPath) override;
    bool workDirectoryInherited() override { return lock_.workDirectoryInherited(); }
    bool dataDirectoryInherited() override { return lock_.dataDirectoryInherited(); }
    [[noreturn]] void exitProgram(int status) override;

private:
    void show(std::string_view extra);
    void send(const std::string& bytes);
    void checkSize();
    void askForFullSize();
    std::string sizeNotice() const;
    void takeKeyWhileTooSmall(Key key);
    void readWaitingInput();
    void readInput();

    SessionLock lock_;  // first, so that it is still held while the rest is torn down
    const Settings settings_;
    TerminalCapabilities capabilities_;
    Terminal terminal_;
    Renderer renderer_;
    KeyDecoder decoder_;
    HostFiles files_;
    Printer printer_;
    Terminal::Size size_;
    // While the terminal is smaller than the screen a notice shows instead,
    // and keys typed blind are dropped, but for the two that end the session.
    bool tooSmall_ = false;
    bool noticeShown_ = false;
    // The size at which the terminal was last asked to grow, so that a
    // terminal that cannot is not asked again and again.
    Terminal::Size askedAt_;
    // The session is ending (hang-up, a request to end, Ctrl-C at the
    // notice): every key wait says so, and nothing more is drawn.
    bool ending_ = false;
    // When the last frame, if it was one of a progress text, was shown.
    std::optional<std::int64_t> progressShownAt_;
};

// The platform for the terminal on standard input and output. Ends the
// program with a message on standard error when they are not a terminal.
std::unique_ptr<Platform> makeTerminalPlatform(Settings settings);

}  // namespace th::platform::terminal
