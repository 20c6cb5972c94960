// The data path: its syntax, the test that a catalog can be reached
// through it, and the entry that sets it.
#pragma once

#include <optional>
#include <string_view>

namespace th::kit {
class ControlRecord;
class Module;
}

namespace th::menu {

inline constexpr std::string_view kNoPathSpecified = "No drive or sub-directory specified.";

// The message for a path (upper case, no trailing blanks) that breaks the
// syntax: a drive "A:" to "Y:", a sub-directory part "\NAME\...\" of names
// of 1 to 8 letters or digits, or both. Nothing for an acceptable path;
// the empty path, the default directory, is one.
std::optional<std::string_view> pathSyntaxError(std::string_view path);

// Whether the path stored in the control record can be used as it is: its
// pathStart is valid and, since a damaged control file may hold anything
// there, the path itself passes the syntax check.
bool storedPathUsable(const kit::ControlRecord& control);

struct CatalogTest {
    enum class Outcome {
        Reached,      // the directory exists; catalogCount is its catalog's count (0 if none)
        InvalidPath,  // kit::kInvalidPath is showing on the message line
        Cancelled,    // Esc in the diskette prompt
    };
    Outcome outcome = Outcome::Reached;
    int catalogCount = 0;
};

// Opens path + the catalog and reads its count of securities, asking for
// the right diskette while the drive is not ready or the disk refuses the
// open. A catalog that the open had to create is deleted again.
CatalogTest testDataPath(kit::Module& module, std::string_view path);

// The path entry on rows 21-24. Nothing when cancelled (the path is kept);
// else the new path is stored in the control record, which blanks the
// active portfolio and the report portfolios, and its catalog count is
// returned. Esc is refused while the stored path is itself invalid.
std::optional<int> enterDataPath(kit::Module& module);

}  // namespace th::menu
