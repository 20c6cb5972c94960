/*
 * Sends printouts to a file or a command through one stdio stream. write() opens the stream when
 * there is none, converts the text to the printer's character set and flushes it; close() ends the
 * printout, and a later write() opens the target again. Host errors are turned into printer codes
 * on the way out.
 */
#include "platform/terminal/printer.h"

#include <signal.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/error_codes.h"
#include "platform/terminal/cp437.h"

namespace th::platform::terminal {
namespace {

int faultFor(int hostError) {
    return hostError == ENOSPC || hostError == EDQUOT ? err::kOutOfPaper : err::kDeviceFault;
}

extern "C" void ignoreSignal(int) {}

// A command that ends early must make the write fail rather than end this
// program. A handler (not SIG_IGN) leaves the command's own default alone.
void surviveBrokenPipes() {
    struct sigaction action{};
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPIPE, &action, nullptr);
}

std::string utf8Of(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (const char c : text) {
        // char may be signed, in which case codes above 127 would compare as negative and pass for
        // plain text.
        const auto code = static_cast<std::uint8_t>(c);
        if (code < 128)
            bytes += c;
        else
            bytes += cp437Glyph(code);
    }
    return bytes;
}

}  // namespace

Printer::Printer(std::string target, Charset charset) : target_(std::move(target)), charset_(charset) {}

Printer::~Printer() { close(); }

int Printer::write(std::string_view text) {
    if (stream_ == nullptr) {
        // popen can fail without setting errno, and an old ENOSPC would then be reported as out of
        // paper.
        errno = 0;
        if (isCommand()) {
            surviveBrokenPipes();
            // Skips the '|'. The "e" in both modes closes the stream's descriptor on exec, so
            // other programs do not inherit it.
            stream_ = popen(target_.c_str() + 1, "we");
        } else {
            stream_ = std::fopen(target_.c_str(), "abe");
        }
        if (stream_ == nullptr) return faultFor(errno);
    }
    const std::string bytes = charset_ == Charset::utf8 ? utf8Of(text) : std::string(text);
    // Flushed at each write so that a full disk or a broken pipe is reported by this call instead
    // of a later one.
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size() || std::fflush(stream_) != 0)
        return faultFor(errno);
    return err::kOk;
}

int Printer::close() {
    if (stream_ == nullptr) return err::kOk;
    std::FILE* stream = stream_;
    // Cleared before closing: the stream is gone even when closing fails, and the destructor must
    // not close it twice.
    stream_ = nullptr;
    errno = 0;
    // pclose gives the command's wait status, so a nonzero exit code or death by a signal counts
    // as a fault.
    if (isCommand()) return pclose(stream) == 0 ? err::kOk : err::kDeviceFault;
    return std::fclose(stream) == 0 ? err::kOk : faultFor(errno);
}

}  // namespace th::platform::terminal
