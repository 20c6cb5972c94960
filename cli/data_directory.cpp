/*
 * Turns the control file or a given host directory into a DataDirectory that a command can read
 * from, or throws a Failure carrying the message to show. commandSettings comes first, because its
 * drive mapping must be in the platform's settings before openDataDirectory resolves the path.
 * Opening then goes through the control record, the path, the hold for writers and the check for
 * an interrupted operation, and the first step that fails ends it. Later reads use the data path
 * settled there.
 */
#include "cli/data_directory.h"

#include <algorithm>

#include "cli/failure.h"
#include "kit/data_disk.h"
#include "kit/intent_record.h"
#include "kit/typed_entry.h"
#include "kit/values/data_file_name.h"
#include "platform/dos_names.h"
#include "platform/error_codes.h"

namespace th::cli {
namespace {

namespace err = platform::err;
using platform::Place;

// With needed false, a missing or defective control file gives nothing and the command goes on
// without one. With needed true, the result holds a record with a valid data path, which
// openDataDirectory relies on when it dereferences it.
std::optional<kit::ControlRecord> readControlRecord(platform::CommandPlatform& platform, bool needed) {
    std::vector<std::uint8_t> bytes;
    const std::string home = platform.settings().workDirectory;
    const int error = platform.files().readOwnFile(Place::Work, kit::kControlFileName, bytes);
    if (error == err::kFileNotFound) {
        if (!needed) return std::nullopt;
        throw Failure("no control file " + std::string(kit::kControlFileName) + " in " + home +
                      ": start the suite there once, or name the data directory with --data");
    }
    // Other read errors throw even when the record is not needed; only absence and defects are
    // tolerated.
    if (error != err::kOk)
        throw Failure(std::string(kit::kControlFileName) + " in " + home + ": " + fileErrorText(error));
    kit::ControlRecord control;
    // A file longer than the record is accepted and its leading bytes used. A shorter one is not
    // copied at all, so the copy cannot run past the end of what was read.
    const bool whole = bytes.size() >= control.bytes().size();
    if (whole) std::copy_n(bytes.begin(), control.bytes().size(), control.bytes().begin());
    if (!whole || !control.hasSignature()) {
        if (!needed) return std::nullopt;
        throw Failure("the control file " + std::string(kit::kControlFileName) + " in " + home +
                      " is defective: start the suite to mend it");
    }
    if (needed && !control.hasValidPath())
        throw Failure("the control file " + std::string(kit::kControlFileName) + " in " + home +
                      " holds no valid data path: set one in the master menu");
    return control;
}

}  // namespace

std::string fileErrorText(int error) {
    switch (error) {
        case err::kDiskNotReady: return std::string(kit::kDriveNotReady);
        case err::kPathNotFound: return std::string(kit::kInvalidPath);
        case err::kPermissionDenied: return "Permission denied.";
        case err::kDiskFull: return std::string(kit::kDataDiskFull);
        case err::kTooManyFiles: return std::string(kit::kDirectoryFull);
        case err::kFileNotFound: return std::string(kit::kWrongDisk);
        default: return "file error " + std::to_string(error);
    }
}

double DataDirectory::today() const { return kit::dateNumberOf(platform.today()); }

std::string DataDirectory::fileName(std::string_view name) const { return kit::dataFileName(dataPath, name); }

std::optional<std::vector<std::uint8_t>> DataDirectory::read(std::string_view name) const {
    return readNamed(fileName(name));
}

// Missing and empty files look the same to callers, so an empty result never reaches them as a
// vector without bytes.
std::optional<std::vector<std::uint8_t>> DataDirectory::readNamed(const std::string& name) const {
    std::vector<std::uint8_t> bytes;
    const int error = platform.files().readOwnFile(Place::Data, name, bytes);
    if (error == err::kFileNotFound) return std::nullopt;
    if (error != err::kOk) throw Failure(platform::fileNamePart(name) + ": " + fileErrorText(error));
    if (bytes.empty()) return std::nullopt;
    return bytes;
}

platform::Settings commandSettings(const std::optional<std::string>& dataDirectory) {
    platform::Settings settings = platform::readSettings();
    settings.workDirectory = platform::suiteHome();
    if (dataDirectory) settings.mapDrive('C', *dataDirectory);
    return settings;
}

// The given directory only selects the source and words the messages here. It is not resolved
// itself, so the platform must have been built from commandSettings with the same value.
DataDirectory openDataDirectory(platform::CommandPlatform& platform, const std::optional<std::string>& given,
                                Access access) {
    DataDirectory directory{platform, "", given.value_or(""), readControlRecord(platform, !given)};
    if (!given) directory.dataPath = directory.control->dataPath();
    const platform::HostName host =
        platform::resolveDosDirectory(platform.settings(), Place::Data, kit::dataFileName(directory.dataPath, ""));
    if (!given) directory.hostDirectory = host.directory.empty() ? directory.dataPath : host.directory;
    if (host.error != 0) {
        const std::string cause = given ? "no such directory" : fileErrorText(host.error);
        throw Failure("data directory " + directory.hostDirectory + ": " + cause);
    }
    if (access == Access::Write) {
        // Zero means the hold was obtained. A positive result is named as the process, while a
        // negative one is refused without a number.
        if (const long holder = platform.holdDataDirectory(directory.dataPath)) {
            const std::string process = holder > 0 ? " (process " + std::to_string(holder) + ")" : "";
            throw Failure("TALLYHORN is already running in this directory" + process +
                          ". Use that session, or end it before starting another.");
        }
    }
    // Comes after the hold, so a writer that meets a running session is told of that session and
    // not of an interrupted operation. An empty record counts as none, since read returns nothing
    // for it.
    if (directory.read(kit::kIntentRecordName))
        throw Failure("an operation on the data files in " + directory.hostDirectory + " was interrupted (" +
                      std::string(kit::kIntentRecordName) + "): start the suite there to finish it");
    return directory;
}

}  // namespace th::cli
