// A scratch directory tree for file tests: "c" is drive C:, "work" the
// working directory and "programs" the program directory, as `settings`
// say. The tree is removed afterwards.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/settings.h"

namespace th::platform {

// Gives each test a directory tree of its own on the host and goes to it directly, without the
// name rules of the code being tested.
class ScratchDrive {
public:
    ScratchDrive() {
        // mkdtemp writes the real name over the six X's, so it needs a string that can be changed;
        // root_ takes the finished name.
        std::string pattern = (std::filesystem::temp_directory_path() / "th-files-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no scratch directory");
        root_ = pattern;
        for (const char* directory : {"c", "work", "programs"}) makeDirectory(directory);
        settings.mapDrive('C', path("c"));
        settings.workDirectory = path("work");
        settings.programDirectory = path("programs");
    }
    // The error_code form is used because an exception leaving a destructor would end the whole
    // test program.
    ~ScratchDrive() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // A copy would remove the same tree a second time, while the other object still uses it.
    ScratchDrive(const ScratchDrive&) = delete;
    ScratchDrive& operator=(const ScratchDrive&) = delete;

    std::string path(const std::string& relative) const { return root_ + "/" + relative; }

    // Replaces what the file held; the directory must exist already.
    void write(const std::string& relative, const std::string& bytes) const {
        std::ofstream(path(relative), std::ios::binary) << bytes;
    }
    // Gives an empty string for a missing file too, so use exists to tell it from an empty one.
    std::string read(const std::string& relative) const {
        std::ifstream in(path(relative), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    bool exists(const std::string& relative) const { return std::filesystem::exists(path(relative)); }
    void makeDirectory(const std::string& relative) const { std::filesystem::create_directories(path(relative)); }
    // The names in a directory, sorted.
    std::vector<std::string> list(const std::string& relative) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path(relative)))
            names.push_back(entry.path().filename().string());
        // The directory iterator promises no order; sorting by byte lets tests compare whole
        // lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Public so that tests can map further drives after construction.
    Settings settings;

private:
    std::string root_;
};

}  // namespace th::platform
