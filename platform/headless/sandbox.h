// A scratch directory for tests: the working directory (drive C: and the
// control file) and a program directory beside it, removed afterwards.
// Nothing of the process changes: its settings() point there.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace th::platform {

class Sandbox {
public:
    Sandbox();
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    // Host path of the working directory (C:).
    const std::string& root() const { return root_; }
    // Host path of the program directory.
    const std::string& programs() const { return programs_; }
    // Settings with the sandbox as the working and program directories.
    Settings settings() const;

    // Host paths relative to the working directory.
    void write(const std::string& relative, const std::vector<std::uint8_t>& bytes) const;
    void writeText(const std::string& relative, const std::string& text) const;
    std::vector<std::uint8_t> read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    void makeDirectory(const std::string& relative) const;
    // A file in the program directory.
    void writeProgramFile(const std::string& name, const std::string& text) const;

private:
    std::string root_;
    std::string programs_;
};

}  // namespace th::platform
