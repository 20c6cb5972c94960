#include "menu/data_path.h"

#include <array>
#include <cstdint>
#include <string>

#include "data/catalog_format.h"
#include "kit/data_disk.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "menu/menu_screen.h"
#include "platform/error_codes.h"
#include "platform/files.h"
#include "platform/open_file.h"

namespace th::menu {
namespace {

namespace err = platform::err;

constexpr std::string_view kImproperDrive = "Improper disk drive specifier";
constexpr std::string_view kImproperSubDirectory = "Improper sub-directory syntax";
constexpr std::string_view kInvalidCharacters = "Invalid characters in sub-dir. name";

constexpr int kMaxPathLength = 24;

// Fatal error screen locations of the catalog test.
constexpr int kLocationOpenCatalog = 2101;
constexpr int kLocationCatalogLength = 2102;
constexpr int kLocationCloseEmptyCatalog = 2103;
constexpr int kLocationDeleteEmptyCatalog = 2104;
constexpr int kLocationReadCatalog = 2105;
constexpr int kLocationCloseCatalog = 2106;

bool isNameCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

// part begins with a backslash: one or more names, each closed by one.
std::optional<std::string_view> subDirectoryError(std::string_view part) {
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

void checked(kit::Module& module, int error, int location) {
    if (error != err::kOk) kit::fatalErrorScreen(module, error, location);
}

// The count of securities in the catalog's header, or
// nothing when the drive stopped being ready. An empty file was made by the
// open and is removed: there is no catalog.
std::optional<int> readCatalogCount(kit::Module& module, platform::OpenFile& file, const std::string& name) {
    const platform::FileHandle handle = file.handle();
    platform::Files& files = module.platform.files();
    std::int64_t length = 0;
    checked(module, files.length(handle, length), kLocationCatalogLength);
    if (length == 0) {
        checked(module, file.close(), kLocationCloseEmptyCatalog);
        checked(module, files.remove(platform::Place::Data, name), kLocationDeleteEmptyCatalog);
        return 0;
    }
    std::array<std::uint8_t, select::kCatalogRecordLength> record{};
    const int readError = files.readRecord(handle, 1, record);
    const int closeError = file.close();
    if (readError == err::kDiskNotReady) {
        // The close of a file on a drive that is not ready may fail as well;
        // the handle is given up either way.
        kit::showMessage(module, kit::kDriveNotReady);
        return std::nullopt;
    }
    checked(module, readError, kLocationReadCatalog);
    checked(module, closeError, kLocationCloseCatalog);
    return select::decodeCatalogHeader(record).entryCount;
}

// Names the drive of the path being tested, not the stored one. Returns
// true when the user cancels.
bool askForDataDiskette(kit::Module& module, std::string_view path) {
    kit::Console& console = module.console;
    console.printAt(22, 1, std::string(80, ' '));
    console.locate(23, 1);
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
    path.erase(path.find_last_not_of(' ') + 1);
    return path;
}

}  // namespace

std::optional<std::string_view> pathSyntaxError(std::string_view path) {
    if (path.empty()) return std::nullopt;
    if (path.front() == '\\') {
        if (path.size() == 1) return kImproperSubDirectory;
        return subDirectoryError(path);
    }
    if (path[0] < 'A' || path[0] > 'Y' || path.size() < 2 || path[1] != ':') return kImproperDrive;
    if (path.size() == 2) return std::nullopt;
    if (path[2] != '\\') return kImproperSubDirectory;
    return subDirectoryError(path.substr(2));
}

CatalogTest testDataPath(kit::Module& module, std::string_view path) {
    const std::string name = std::string(path) + std::string(select::kCatalogName);
    for (;;) {
        const platform::OpenResult open =
            module.platform.files().openRecords(platform::Place::Data, name, select::kCatalogRecordLength);
        switch (open.error) {
            case err::kOk: {
                platform::OpenFile file(module.platform.files(), open.handle);
                if (const std::optional<int> count = readCatalogCount(module, file, name))
                    return {CatalogTest::Outcome::Reached, *count};
                break;
            }
            case err::kPathNotFound:
                kit::showMessage(module, kInvalidPath);
                return {CatalogTest::Outcome::InvalidPath, 0};
            case err::kDiskFull:
            case err::kTooManyFiles:
            case err::kPermissionDenied:
                kit::showMessage(module, kit::kWrongDisk);
                break;
            case err::kDiskNotReady:
                kit::showMessage(module, kit::kDriveNotReady);
                break;
            default:
                kit::fatalErrorScreen(module, open.error, kLocationOpenCatalog);
        }
        if (askForDataDiskette(module, path)) return {CatalogTest::Outcome::Cancelled, 0};
    }
}

bool storedPathUsable(const kit::ControlRecord& control) {
    return control.hasValidPath() && !pathSyntaxError(control.dataPath());
}

std::optional<int> enterDataPath(kit::Module& module) {
    printPathInstructions(module);
    module.console.locate(21, 54);
    for (int length = kit::inputBlock(module, kMaxPathLength);; length = kit::resumeInputBlock(module)) {
        if (length < 0) {
            if (storedPathUsable(module.control)) return std::nullopt;
            kit::showMessage(module, kNoPathSpecified);
            continue;
        }
        const std::string path = typedPath(module, length);
        if (!path.empty()) {
            kit::clearRows(module, 22);
            if (const auto error = pathSyntaxError(path)) {
                kit::showMessage(module, *error);
                continue;
            }
        }
        const CatalogTest test = testDataPath(module, path);
        if (test.outcome == CatalogTest::Outcome::Cancelled) return std::nullopt;
        if (test.outcome == CatalogTest::Outcome::InvalidPath) continue;
        module.control.setDataPath(path);
        return test.catalogCount;
    }
}

}  // namespace th::menu
