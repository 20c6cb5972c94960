#include "platform/terminal/printer.h"

#include <signal.h>

#include <cerrno>

#include "platform/error_codes.h"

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

}  // namespace

Printer::Printer(std::string target) : target_(std::move(target)) {}

Printer::~Printer() { close(); }

int Printer::write(std::string_view text) {
    if (stream_ == nullptr) {
        errno = 0;
        if (isCommand()) {
            surviveBrokenPipes();
            stream_ = popen(target_.c_str() + 1, "we");
        } else {
            stream_ = std::fopen(target_.c_str(), "abe");
        }
        if (stream_ == nullptr) return faultFor(errno);
    }
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size() || std::fflush(stream_) != 0)
        return faultFor(errno);
    return err::kOk;
}

int Printer::close() {
    if (stream_ == nullptr) return err::kOk;
    std::FILE* stream = stream_;
    stream_ = nullptr;
    errno = 0;
    if (isCommand()) return pclose(stream) == 0 ? err::kOk : err::kDeviceFault;
    return std::fclose(stream) == 0 ? err::kOk : faultFor(errno);
}

}  // namespace th::platform::terminal
