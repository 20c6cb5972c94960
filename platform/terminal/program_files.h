// The suite's programs in the program directory, found by name and started
// in place of the running one.
#pragma once

#include <string>
#include <string_view>

namespace th::platform::terminal {

struct ProgramFile {
    int error = 0;  // 0, 53 (no such program) or 71 (directory unreadable)
    std::string path;
};

// Finds "QXMMENU3" or "QXMMENU3.EXE" as the executable file QXMMENU3 of the
// directory, the letters in any case.
ProgramFile findProgramFile(const std::string& directory, std::string_view name);

// Replaces this process by the program, with no arguments; returns only
// on failure: 53 when the file is missing or not executable, else 101.
int execProgram(const std::string& path);

}  // namespace th::platform::terminal
