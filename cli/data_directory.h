// The data directory a command works on, found as the programs find it:
// the data path of the control file in the suite's working directory, or
// the host directory given with --data. Its files are read without a
// prompt: every failure is a Failure naming the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/control_record.h"
#include "platform/command/command_platform.h"

namespace th::cli {

struct DataDirectory {
    platform::CommandPlatform& platform;
    std::string dataPath;       // the DOS path its files are named by
    std::string hostDirectory;  // for messages
    std::optional<kit::ControlRecord> control;

    // Today's date number, from the platform's date.
    double today() const;

    // The data path + the file's name.
    std::string fileName(std::string_view name) const;
    // The whole file; nothing when it is missing (or empty). Any other
    // failure is a Failure naming it.
    std::optional<std::vector<std::uint8_t>> read(std::string_view name) const;
    // The same for a name that carries the data path already.
    std::optional<std::vector<std::uint8_t>> readNamed(const std::string& fileName) const;
};

// Settings of a command: the working directory is the suite's home, and
// --data maps drive C: to the directory given.
platform::Settings commandSettings(const std::optional<std::string>& dataDirectory);

enum class Access {
    Read,   // no lock, nothing written
    Write,  // holds the directory as a session does, for the whole command
};

// Finds the directory, holds it for a command that writes, and checks that
// no interrupted operation is waiting there to be finished.
DataDirectory openDataDirectory(platform::CommandPlatform& platform, const std::optional<std::string>& given,
                                Access access);

// The message of a file error code, as the programs word it.
std::string fileErrorText(int error);

}  // namespace th::cli
