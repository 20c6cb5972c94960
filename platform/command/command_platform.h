// The platform of a program run from the shell rather than on the screen:
// the suite's files by their DOS names, the date, the session lock, the
// standard streams and files named by host paths.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host_files.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace th::platform {

class SessionLock;

// The working directory of the suite: TALLYHORN_HOME, else ~/tallyhorn.
std::string suiteHome();

class CommandPlatform {
public:
    explicit CommandPlatform(Settings settings);
    ~CommandPlatform();
    CommandPlatform(const CommandPlatform&) = delete;
    CommandPlatform& operator=(const CommandPlatform&) = delete;

    const Settings& settings() const { return settings_; }
    Files& files() { return files_; }
    CalendarDate today() const;

    // Holds the directory of a data path ("" for drive C:) for this
    // process, as a session does: 0 when held, else the process id of
    // the session that holds it (-1 when the host does not say).
    long holdDataDirectory(std::string_view dataPath);

    // Writes the text whole to standard output and flushes it; the
    // host's reason when it could not ("No space left on device").
    std::optional<std::string> writeOutput(std::string_view text);
    void writeError(std::string_view text);

    // A file named by a host path as the user typed it, read whole; the
    // host's reason when it could not.
    std::optional<std::string> readHostFile(const std::string& path, std::vector<std::uint8_t>& bytes);

private:
    Settings settings_;
    HostFiles files_;
    std::unique_ptr<SessionLock> lock_;
};

}  // namespace th::platform
