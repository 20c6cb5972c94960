/*
 * Asks the user for the data directory and accepts it only once the catalog has been reached
 * there. A typed path is trimmed, checked for syntax and then probed; a wrong or unready disk
 * leads to a diskette prompt and another probe, while a bad path leads back to the typed text. The
 * control record receives the path as the last step, so an entry that fails or is cancelled leaves
 * the stored one as it was.
 */
#include "menu/data_path.h"

#include <string>

#include "data/access/catalog_file.h"
#include "kit/data_disk.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "menu/menu_screen.h"

namespace th::menu {
namespace {

constexpr std::string_view kImproperDrive = "Improper disk drive specifier";
constexpr std::string_view kImproperSubDirectory = "Improper sub-directory syntax";
constexpr std::string_view kInvalidCharacters = "Invalid characters in sub-dir. name";

constexpr int kMaxPathLength = 24;

bool isNameCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// part begins with a backslash: one or more names, each closed by one.
std::optional<std::string_view> subDirectoryError(std::string_view part) {
    // slash is the backslash before the current name, and the part is good when the last one found
    // ends it. "\MOTHER\" passes with a name of 6; "\MOTHER" runs to the end unclosed and "\\" has
    // an empty name, so both are improper. A bad character is reported before the length is looked
    // at.
    std::size_t slash = 0;
    while (slash + 1 < part.size()) {
        std::size_t next = slash + 1;
        for (; next < part.size() && part[next] != '\\'; ++next)
            if (!isNameCharacter(part[next])) return kInvalidCharacters;
        const std::size_t nameLength = next - slash - 1;
        if (next == part.size() || nameLength == 0 || nameLength > 8) return kImproperSubDirectory;
        slash = next;
    }
    return std::nullopt;
}

// Names the drive of the path being tested, not the stored one. Returns
// true when the user cancels.
bool askForDataDiskette(kit::Module& module, std::string_view path) {
    kit::Console& console = module.console;
    console.printAt(22, 1, std::string(80, ' '));
    console.locate(23, 1);
    // A path without a drive letter, the empty one included, is asked for in the system drive.
    if (path.size() >= 2 && path[1] == ':') {
        console.print("Insert the correct DATA diskette in drive ");
        console.print(path.substr(0, 1));
    } else {
        console.print("Insert the correct diskette in the system drive");
    }
    console.print(" and close the door or latch.");
    return kit::pressEnterOrEsc(module, kit::PressForm::Cancel);
}

void printPathInstructions(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.printAt(21, 1, "Which disk drive and/or sub-directory for data files?");
    console.printAt(22, 1, "Examples:  B:  \\MOTHER\\  C:\\MUTFUNDS\\   C:\\QX\\STOCKS\\");
    console.printAt(23, 1, "Letters, digits, \\ and : only.  Sub-directory must start and end with a \\.");
    console.printAt(24, 1, "Or press the Enter key by itself if you want to use the default directory.");
}

std::string typedPath(const kit::Module& module, int length) {
    std::string path = module.work.substr(0, static_cast<std::size_t>(length));
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased. The length must not be negative, which enterDataPath rules out first.
    path.erase(path.find_last_not_of(' ') + 1);
    return path;
}

}  // namespace

std::optional<std::string_view> pathSyntaxError(std::string_view path) {
    // The empty path stands for the default directory and so has no error.
    if (path.empty()) return std::nullopt;
    if (path.front() == '\\') {
        // Caught here because subDirectoryError finds no fault in a lone backslash, which is
        // accepted after a drive, as in "C:\".
        if (path.size() == 1) return kImproperSubDirectory;
        return subDirectoryError(path);
    }
    // Drives run from A to Y in capitals. The size is tested before path[1] is read, and a name
    // typed without its leading backslash also ends up here.
    if (path[0] < 'A' || path[0] > 'Y' || path.size() < 2 || path[1] != ':') return kImproperDrive;
    if (path.size() == 2) return std::nullopt;
    if (path[2] != '\\') return kImproperSubDirectory;
    return subDirectoryError(path.substr(2));
}

CatalogTest testDataPath(kit::Module& module, std::string_view path) {
    using Result = select::CatalogProbe::Result;
    // The breaks below leave only the switch, so a refused or unready disk goes on to the diskette
    // prompt and, unless the user cancels, the same path is probed again.
    for (;;) {
        const select::CatalogProbe probe = select::probeCatalog(module, path);
        switch (probe.result) {
            case Result::Reached: return {CatalogTest::Outcome::Reached, probe.catalogCount};
            case Result::PathNotFound:
                kit::showMessage(module, kit::kInvalidPath);
                return {CatalogTest::Outcome::InvalidPath, 0};
            case Result::Refused: kit::showMessage(module, kit::kWrongDisk); break;
            case Result::NotReady: kit::showMessage(module, kit::kDriveNotReady); break;
        }
        if (askForDataDiskette(module, path)) return {CatalogTest::Outcome::Cancelled, 0};
    }
}

bool storedPathUsable(const kit::ControlRecord& control) {
    // The syntax is checked again besides the record's own test, because enterDataPath lets Esc
    // keep this path.
    return control.hasValidPath() && !pathSyntaxError(control.dataPath());
}

std::optional<int> enterDataPath(kit::Module& module) {
    printPathInstructions(module);
    // The question fills columns 1 to 53, so typing starts right behind it.
    module.console.locate(21, 54);
    // Each continue below passes through resumeInputBlock, so the user corrects the entry instead
    // of starting a new one.
    for (int length = kit::inputBlock(module, kMaxPathLength);; length = kit::resumeInputBlock(module)) {
        if (length < 0) {
            // Esc is accepted only when there is a usable path to fall back on; otherwise the
            // entry goes on.
            if (storedPathUsable(module.control)) return std::nullopt;
            kit::showMessage(module, kNoPathSpecified);
            continue;
        }
        const std::string path = typedPath(module, length);
        // Enter alone skips the syntax check, but the default directory is still probed.
        if (!path.empty()) {
            kit::clearRows(module, 22);
            if (const auto error = pathSyntaxError(path)) {
                kit::showMessage(module, *error);
                continue;
            }
        }
        const CatalogTest test = testDataPath(module, path);
        if (test.outcome == CatalogTest::Outcome::Cancelled) return std::nullopt;
        // testDataPath has already shown the message for this case.
        if (test.outcome == CatalogTest::Outcome::InvalidPath) continue;
        module.control.setDataPath(path);
        return test.catalogCount;
    }
}

}  // namespace th::menu
