/*
 * Turns the platform's file error codes into the few answers a caller can act on. Reads sort their
 * errors in readDataFile and writes in writeOutcome; what the user can put right goes on to
 * askToRetry, which shows the message, waits at the prompt and returns Retry or GivenUp. Nothing
 * is repeated at that point: the caller wraps its access in retrying, so that it chooses the step
 * a retry starts from. Codes without a case end at kit::fatalErrorScreen, which is relied on not
 * to return.
 */
#include "data/access/data_file.h"

#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "platform/error_codes.h"
#include "platform/files.h"

namespace th::kit {
namespace {

namespace err = platform::err;
using platform::Place;

DataWrite retryOrGiveUp(bool escPressed) { return escPressed ? DataWrite::GivenUp : DataWrite::Retry; }

// A read the drive was not ready for: the prompt's answer as a read's.
DataRead askToReadAgain(Module& module, int error, int location) {
    // askToRetry returns only Retry or GivenUp, so one comparison covers both.
    return askToRetry(module, error, location) == DataWrite::Retry ? DataRead::Retry : DataRead::GivenUp;
}

DataWrite writeOutcome(Module& module, int error, int location) {
    switch (error) {
        case err::kOk: return DataWrite::Written;
        // No prompt here: NoRoom goes back with the message showing, and the caller decides what
        // to offer.
        case err::kDiskFull:
        case err::kTooManyFiles: kit::showWriteFailure(module, error); return DataWrite::NoRoom;
        default: return askToRetry(module, error, location);
    }
}

// Passed on unchanged, kFileNotFound would find no case in askToRetry and end at the fatal error
// screen; as kPathNotFound it brings the wrong-disk message and the diskette prompt.
DataWrite overwriteOutcome(Module& module, int error, int location) {
    // The file read a moment ago is gone: another diskette.
    return writeOutcome(module, error == err::kFileNotFound ? err::kPathNotFound : error, location);
}

}  // namespace

std::string dataFileName(const Module& module, std::string_view name) {
    return dataFileName(module.control.dataPath(), name);
}

DataRead readDataFile(Module& module, const std::string& name, std::vector<std::uint8_t>& bytes, int location) {
    platform::Files& files = module.platform.files();
    // Bytes of an earlier attempt must not count in the test for an empty file below.
    bytes.clear();
    switch (const int error = files.readFile(Place::Data, name, bytes)) {
        case err::kOk: break;
        // A disk that refuses the file, or lacks the directory it lies in
        // (another diskette), holds no such file.
        case err::kFileNotFound:
        case err::kDiskFull:
        case err::kTooManyFiles:
        case err::kPermissionDenied:
        case err::kPathNotFound: return DataRead::Missing;
        case err::kDiskNotReady: return askToReadAgain(module, error, location);
        default: kit::fatalErrorScreen(module, error, location);
    }
    if (!bytes.empty()) return DataRead::Read;
    // An empty file is what an earlier open of a missing file left behind.
    switch (const int removed = files.remove(Place::Data, name)) {
        case err::kOk:
        case err::kFileNotFound:
        // A write-protected diskette keeps it, but it holds no data all the same.
        case err::kPermissionDenied: return DataRead::Missing;
        // A Retry from here repeats the whole read, not just the removal, since the diskette may
        // have been changed meanwhile.
        case err::kDiskNotReady: return askToReadAgain(module, removed, location);
        default: kit::fatalErrorScreen(module, removed, location);
    }
}

// Retry cannot come out of retrying; handed in directly, it counts as given up.
WholeRead settled(DataRead read) {
    switch (read) {
        case DataRead::Read: return WholeRead::Read;
        case DataRead::Missing: return WholeRead::Missing;
        case DataRead::Retry:
        case DataRead::GivenUp: break;
    }
    return WholeRead::GivenUp;
}

WholeRead readWholeFile(Module& module, const std::string& name, std::vector<std::uint8_t>& bytes, int location,
                        const std::function<void()>& beforeEachRead) {
    return settled(retrying([&] {
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (beforeEachRead) beforeEachRead();
        return readDataFile(module, name, bytes, location);
    }));
}

// The prompts answer true for Esc. A full disk has no case here and would reach the fatal error
// screen, so writeOutcome takes it out beforehand.
DataWrite askToRetry(Module& module, int error, int location) {
    switch (error) {
        case err::kPermissionDenied:
            kit::showWriteFailure(module, error);
            return retryOrGiveUp(kit::dataDiskPrompt(module));
        case err::kPathNotFound:
            kit::showMessage(module, kit::kWrongDisk);
            return retryOrGiveUp(kit::dataDiskPrompt(module));
        case err::kDiskNotReady:
            kit::showMessage(module, kit::kDriveNotReady);
            return retryOrGiveUp(kit::pressEnterOrEsc(module, kit::PressForm::Cancel));
        default: kit::fatalErrorScreen(module, error, location);
    }
}

// The file need not exist yet: new files are created through this call too.
DataWrite replaceDataFile(Module& module, const std::string& name, std::span<const std::uint8_t> bytes,
                          int location) {
    return writeOutcome(module, module.platform.files().replaceFile(Place::Data, name, bytes), location);
}

DataWrite overwriteDataFile(Module& module, const std::string& name, std::int64_t offset,
                            std::span<const std::uint8_t> bytes, int location) {
    return overwriteOutcome(module, module.platform.files().overwrite(Place::Data, name, offset, bytes), location);
}

DataWrite overwriteDataFileUnsynced(Module& module, const std::string& name, std::int64_t offset,
                                    std::span<const std::uint8_t> bytes, int location) {
    return overwriteOutcome(module, module.platform.files().overwriteUnsynced(Place::Data, name, offset, bytes),
                            location);
}

DataWrite removeDataFile(Module& module, const std::string& name, int location) {
    switch (const int error = module.platform.files().remove(Place::Data, name)) {
        case err::kOk:
        // A file already gone counts as removed, so a removal can be repeated without harm after a
        // retry.
        case err::kFileNotFound: return DataWrite::Written;
        default: return askToRetry(module, error, location);
    }
}

}  // namespace th::kit
