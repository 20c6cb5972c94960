// DOS file names and where they live on the host.
//
// A data name is an optional drive ("B:"), optional directories separated
// by "\" and an 8.3 file name: "B:\STOCKS\DABC.QXP", "\MOTHER\X.POR",
// "X.POR". A leading "\" may be left out: each drive's current directory is
// its root, so "MOTHER\X.POR" is "\MOTHER\X.POR". Without a drive the name
// is on C:, the working directory unless the settings map another; the
// other drives exist only where the settings map them.
//
// Every component must be a valid 8.3 name (1-8 characters, optionally a
// "." and 1-3 more) of printable ASCII other than the characters DOS
// refuses in names. "..", ".", "/", empty components and control characters
// therefore never reach a host path: such names are simply not found.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/settings.h"

namespace th::platform {

struct DosName {
    std::optional<char> drive;             // upper case; none means C:
    std::vector<std::string> directories;  // upper case, from the root
    std::string file;                      // upper case
};

// Splits and checks a name; nothing when it is not a valid DOS file name.
std::optional<DosName> parseDosName(std::string_view name);

// True for one valid 8.3 component, in any case.
bool isValidComponent(std::string_view component);

// The file name after the last drive or directory separator, upper case.
std::string fileNamePart(std::string_view name);

bool equalIgnoringCase(std::string_view a, std::string_view b);

// A name mapped to the host. Existing directories and files are found
// whatever their case; a file that does not exist gets its upper-case name.
struct HostName {
    int error = 0;          // 53 refused name, 76 unmapped drive or missing
                            // directory, 71 mapped drive missing, or a host error
    std::string directory;  // the host directory that holds the file
    std::string path;       // the file's host path
    bool exists = false;
};

// How the file name of a lookup is matched. Directories are always found
// whatever their case.
enum class FileSpelling {
    AnyCase,
    // Only the upper-case spelling: for files the suite names itself and
    // always writes that way, so a missing one costs no read of the directory.
    UpperCaseOnly,
};

// Data names may carry a drive and directories; in the work and program
// directories only bare file names are accepted; a host name is taken as
// the host path it is, relative to the work directory unless absolute. A change of the settings
// counts at the next call.
HostName resolveDosName(const Settings& settings, Place place, std::string_view name,
                        FileSpelling spelling = FileSpelling::AnyCase);

// The host path of the name spelt as the suite writes its names, in upper
// case, found or not; nothing for a name resolveDosName refuses or a drive
// the settings do not map. Where that path opens, resolveDosName finds the
// same file, so a read can try it before any lookup.
std::optional<std::string> upperCasePath(const Settings& settings, Place place, std::string_view name);

// The host directory of a data path ("B:", "\STOCKS\", "" for the
// default directory), in `directory`; errors as for the files in it.
HostName resolveDosDirectory(const Settings& settings, Place place, std::string_view path);

}  // namespace th::platform
