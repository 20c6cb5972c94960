/*
 * Finds a program by name in a directory and replaces the running process with it.
 * findProgramFile() tries the name as given, then scans the directory without regard to case;
 * execProgram() takes the path it returns.
 */
#include "platform/terminal/program_files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>

#include "platform/error_codes.h"

namespace fs = std::filesystem;

namespace th::platform::terminal {
namespace {

bool sameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // toupper is undefined for negative values, which a plain char may hold, hence the casts.
        return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
    });
}

std::string_view withoutExe(std::string_view name) {
    // The length must exceed four, so the bare name ".EXE" is kept instead of becoming empty.
    if (name.size() > 4 && sameLetters(name.substr(name.size() - 4), ".EXE"))
        name.remove_suffix(4);
    return name;
}

// An empty file is what an interrupted copy leaves behind: it counts as
// missing, so the user is asked for the program diskette instead of
// meeting a failed start.
bool isExecutableFile(const fs::path& path) {
    std::error_code error;
    // On failure file_size returns the largest value, which passes the > 0 test; the check of
    // error after it is what rejects the file.
    return fs::is_regular_file(path, error) && fs::file_size(path, error) > 0 && !error &&
           access(path.c_str(), X_OK) == 0;
}

}  // namespace

ProgramFile findProgramFile(const std::string& directory, std::string_view name) {
    const std::string_view bare = withoutExe(name);
    // A slash would make the name a path, and an absolute one would replace the directory in the
    // join below.
    if (bare.empty() || bare.find('/') != std::string_view::npos) return {err::kFileNotFound, {}};

    const fs::path exact = fs::path(directory) / bare;
    // The exact spelling wins over files that differ only in case, and needs no scan.
    if (isExecutableFile(exact)) return {err::kOk, exact.string()};

    std::error_code error;
    fs::directory_iterator entries(directory, error);
    if (error) return {err::kDiskNotReady, {}};
    for (const auto& entry : entries) {
        const fs::path& path = entry.path();
        // Directory order is unspecified, so among several names differing in case any one may be
        // found. Unusable matches are passed over and the scan goes on.
        if (sameLetters(path.filename().string(), bare) && isExecutableFile(path))
            return {err::kOk, path.string()};
    }
    return {err::kFileNotFound, {}};
}

int execProgram(const std::string& path) {
    std::string program = path;
    // execv wants writable strings, hence the copy; the path itself is argv[0], and the null ends
    // the list.
    char* arguments[] = {program.data(), nullptr};
    execv(program.c_str(), arguments);
    return errno == ENOENT || errno == EACCES || errno == ENOTDIR ? err::kFileNotFound
                                                                    : err::kInternal;
}

}  // namespace th::platform::terminal
