/*
 * Serves a program run from the shell with files by DOS name, the date, a hold on a data directory
 * and the standard streams. One Settings object, kept for the lifetime of the platform, is what
 * the files, the date and the directory lookup all work from. Failures of standard output and of
 * host files come back as the host's wording, and an empty optional means success.
 */
#include "platform/command/command_platform.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/dos_names.h"
#include "platform/session_lock.h"

namespace th::platform {
namespace {

std::string hostReason(int error) { return std::strerror(error); }

}  // namespace

std::string suiteHome() {
    if (const char* home = std::getenv("TALLYHORN_HOME"); home != nullptr && *home != '\0') return home;
    const char* user = std::getenv("HOME");
    return std::string(user != nullptr ? user : ".") + "/tallyhorn";
}

// settings_ must stay declared ahead of files_: the parameter is moved from by then, so files_ is
// built from the member.
CommandPlatform::CommandPlatform(Settings settings)
    : settings_(std::move(settings)), files_(settings_), lock_(std::make_unique<SessionLock>()) {}

// Defaulted here because unique_ptr needs the complete SessionLock to delete it, and the header
// only declares that class.
CommandPlatform::~CommandPlatform() = default;

CalendarDate CommandPlatform::today() const { return todayOf(settings_); }

long CommandPlatform::holdDataDirectory(std::string_view dataPath) {
    const HostName directory = resolveDosDirectory(settings_, Place::Data, dataPath);
    if (directory.error != 0) return 0;
    return lock_->holdDataDirectory(directory.directory);
}

std::optional<std::string> CommandPlatform::writeOutput(std::string_view text) {
    // Cleared so that an error left by some earlier call is not reported as the reason.
    errno = 0;
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    // The flush stands first so that it runs even after a short write.
    if (std::fflush(stdout) != 0 || written != text.size() || std::ferror(stdout)) {
        const int error = errno;
        return error != 0 ? hostReason(error) : std::string("write error");
    }
    return std::nullopt;
}

void CommandPlatform::writeError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

std::optional<std::string> CommandPlatform::readHostFile(const std::string& path,
                                                         std::vector<std::uint8_t>& bytes) {
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    // A stream need not set errno when opening fails, hence the fallback.
    if (!in) return hostReason(errno != 0 ? errno : ENOENT);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return hostReason(errno != 0 ? errno : EIO);
    return std::nullopt;
}

}  // namespace th::platform
