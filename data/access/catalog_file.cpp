#include "data/access/catalog_file.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/access/data_file.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "platform/error_codes.h"
#include "platform/files.h"
#include "platform/open_file.h"

namespace th::select {
namespace {

namespace err = platform::err;
using kit::DataRead;
using kit::DataWrite;

// Fatal error screen locations.
constexpr int kLocationRead = 3101;
constexpr int kLocationStamp = 3102;
constexpr int kLocationReadBeforeWrite = 3103;
constexpr int kLocationWrite = 3104;
constexpr int kLocationDisketteCheck = 3105;
// ... of the test of a data path.
constexpr int kLocationOpenCatalog = 2101;
constexpr int kLocationCatalogLength = 2102;
constexpr int kLocationCloseEmptyCatalog = 2103;
constexpr int kLocationDeleteEmptyCatalog = 2104;
constexpr int kLocationReadCatalog = 2105;
constexpr int kLocationCloseCatalog = 2106;

// The header record as the file holds it.
std::span<const std::uint8_t> headerRecord(const std::vector<std::uint8_t>& file) {
    return std::span(file).first(std::min<std::size_t>(file.size(), kCatalogRecordLength));
}

// Whether the stored catalog is the one the reading wants.
bool onExpectedDiskette(const CatalogReading& reading, const std::vector<std::uint8_t>& file) {
    const CatalogHeader header = decodeCatalogHeader(file);
    if (!header.hasKnownMarker()) return !reading.knownKindOnly;
    return !reading.diskId || header.diskId == *reading.diskId;
}

// One attempt of readCatalogFile; Retry reads again from the start.
DataRead readOnce(kit::Module& module, const CatalogReading& reading, std::vector<std::uint8_t>& file) {
    if (reading.beforeEachRead) reading.beforeEachRead();
    const DataRead read = kit::readDataFile(module, catalogFileName(module), file, reading.location);
    const bool wrongDisk = read == DataRead::Read ? !onExpectedDiskette(reading, file)
                                                  : read == DataRead::Missing && reading.askForMissing;
    if (!wrongDisk) return read;
    return kit::wrongDiskPrompt(module) ? DataRead::GivenUp : DataRead::Retry;
}

void checked(kit::Module& module, int error, int location) {
    if (error != err::kOk) kit::fatalErrorScreen(module, error, location);
}

// The count of securities in the header of the open catalog, or nothing
// when the drive stopped being ready. An empty file was made by the open
// and is removed: there is no catalog.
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
    std::array<std::uint8_t, kCatalogRecordLength> record{};
    const int readError = files.readRecord(handle, 1, record);
    const int closeError = file.close();
    // The close of a file on a drive that is not ready may fail as well;
    // the handle is given up either way.
    if (readError == err::kDiskNotReady) return std::nullopt;
    checked(module, readError, kLocationReadCatalog);
    checked(module, closeError, kLocationCloseCatalog);
    return decodeCatalogHeader(record).entryCount;
}

}  // namespace

CatalogProbe probeCatalog(kit::Module& module, std::string_view path) {
    using Result = CatalogProbe::Result;
    const std::string name = std::string(path) + std::string(kCatalogName);
    const platform::OpenResult open =
        module.platform.files().openRecords(platform::Place::Data, name, kCatalogRecordLength);
    switch (open.error) {
        case err::kOk: {
            platform::OpenFile file(module.platform.files(), open.handle);
            const std::optional<int> count = readCatalogCount(module, file, name);
            return count ? CatalogProbe{Result::Reached, *count} : CatalogProbe{Result::NotReady};
        }
        case err::kPathNotFound: return {Result::PathNotFound};
        case err::kDiskFull:
        case err::kTooManyFiles:
        case err::kPermissionDenied: return {Result::Refused};
        case err::kDiskNotReady: return {Result::NotReady};
        default: kit::fatalErrorScreen(module, open.error, kLocationOpenCatalog);
    }
}

CatalogReading guardedReading(int location, std::int16_t diskId) {
    CatalogReading reading;
    reading.location = location;
    reading.diskId = diskId;
    reading.knownKindOnly = true;
    reading.askForMissing = true;
    return reading;
}

std::string catalogMissing() { return "File " + std::string(kCatalogName) + " missing from data disk."; }

std::string catalogFileName(const kit::Module& module) { return kit::dataFileName(module, kCatalogName); }

CatalogFetch readCatalogFile(kit::Module& module, const CatalogReading& reading, std::vector<std::uint8_t>& file) {
    return kit::settled(kit::retrying([&] { return readOnce(module, reading, file); }));
}

CatalogStamp stampCatalog(kit::Module& module, std::vector<std::uint8_t>& file, int location,
                          std::int16_t& diskId) {
    const std::int16_t id = newDiskId(module.platform.clockSeed());
    stampDiskId(file, id);
    // Unsynced: the identifier is compared only with the one this process
    // holds, so one lost at a power cut, with every process, matches nothing.
    switch (kit::overwriteDataFileUnsynced(module, catalogFileName(module), 0, headerRecord(file), location)) {
        case DataWrite::Written: diskId = id; return CatalogStamp::Written;
        case DataWrite::NoRoom: return CatalogStamp::NoRoom;
        case DataWrite::Retry: return CatalogStamp::Retry;
        case DataWrite::GivenUp: break;
    }
    return CatalogStamp::GivenUp;
}

CatalogRead readCatalog(kit::Module& module, CatalogTable& table, CatalogPass pass) {
    CatalogReading reading;
    reading.location = kLocationRead;
    if (pass == CatalogPass::Full) {
        reading.diskId = table.diskId;
        reading.beforeEachRead = [&module] {
            kit::showProgress(module, "One moment please, reading the catalog ...");
        };
    }
    // A retry, at any step, starts the pass again from its first.
    for (;;) {
        std::vector<std::uint8_t> file;
        switch (readCatalogFile(module, reading, file)) {
            case CatalogFetch::Read: break;
            case CatalogFetch::Missing:
                kit::showMessage(module, catalogMissing());
                kit::clearRows(module, kit::kProgressRow);
                return CatalogRead::Missing;
            case CatalogFetch::GivenUp: return CatalogRead::Abandoned;
        }
        // The header pass, which stamps the file, judges it whole as the
        // full pass will: a catalog cut short is never written into.
        const CatalogCheck check = pass == CatalogPass::Full ? loadCatalog(table, file)
                                   : holdsItsEntries(file)   ? applyHeader(table, decodeCatalogHeader(file))
                                                             : CatalogCheck::Defective;
        if (check == CatalogCheck::Defective) {
            kit::showMessage(module, kCatalogDefective);
            kit::waitAfterMessage(module);
            return CatalogRead::Defective;
        }
        if (pass == CatalogPass::Full) {
            kit::clearRows(module, kit::kProgressRow);
            return CatalogRead::Read;
        }
        switch (stampCatalog(module, file, kLocationStamp, table.diskId)) {
            case CatalogStamp::Written: return CatalogRead::Read;
            case CatalogStamp::Retry: continue;
            case CatalogStamp::NoRoom: kit::waitAfterMessage(module); return CatalogRead::Abandoned;
            case CatalogStamp::GivenUp: return CatalogRead::Abandoned;
        }
    }
}

CatalogWrite writeCatalog(kit::Module& module, CatalogTable& table) {
    const std::string name = catalogFileName(module);
    const bool writingEntries = table.entriesModified || table.fieldsModified;
    // The stored catalog must be the one this module read: a swapped
    // diskette, or a catalog where a new one is to be made, is refused.
    CatalogReading reading;
    reading.location = kLocationReadBeforeWrite;
    reading.knownKindOnly = true;
    if (!table.newCatalog) {
        reading.diskId = table.diskId;
        reading.askForMissing = true;
    }
    if (writingEntries)
        reading.beforeEachRead = [&module] {
            kit::showProgress(module, "One moment please, writing catalog file ...");
        };
    for (;;) {
        std::vector<std::uint8_t> stored;
        const CatalogFetch read = readCatalogFile(module, reading, stored);
        if (read == CatalogFetch::GivenUp) return CatalogWrite::Abandoned;
        if (table.newCatalog && read == CatalogFetch::Read) {
            if (kit::wrongDiskPrompt(module)) return CatalogWrite::Abandoned;
            continue;
        }

        const std::vector<std::uint8_t> image = catalogImage(table, stored, module.today);
        // Without changed entries only the header record is written, in place
        // and unsynced: it changes no more than the selection, the chart
        // interval and the tag, and the header a power cut may leave agrees
        // with the entries as well.
        const bool headerOnly = !writingEntries && !table.newCatalog && image.size() == stored.size();
        const DataWrite written =
            headerOnly ? kit::overwriteDataFileUnsynced(module, name, 0, headerRecord(image), kLocationWrite)
                       : kit::replaceDataFile(module, name, image, kLocationWrite);
        switch (written) {
            case DataWrite::Written:
                markWritten(table, module.today);
                if (writingEntries) kit::clearRows(module, kit::kProgressRow);
                return CatalogWrite::Written;
            case DataWrite::NoRoom: kit::waitAfterMessage(module); return CatalogWrite::Abandoned;
            case DataWrite::Retry: continue;
            case DataWrite::GivenUp: return CatalogWrite::Abandoned;
        }
    }
}

bool sameDataDiskette(kit::Module& module, const CatalogTable& table) {
    std::vector<std::uint8_t> stored;
    return readCatalogFile(module, guardedReading(kLocationDisketteCheck, table.diskId), stored) ==
           CatalogFetch::Read;
}

}  // namespace th::select
