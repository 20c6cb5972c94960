#include "data/access/catalog_file.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "data/access/data_file.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"

namespace th::select {
namespace {

using kit::dataFileName;
using kit::DataRead;
using kit::DataWrite;
using kit::readDataFile;
using kit::replaceDataFile;

// Fatal error screen locations.
constexpr int kLocationRead = 3101;
constexpr int kLocationStamp = 3102;
constexpr int kLocationReadBeforeWrite = 3103;
constexpr int kLocationWrite = 3104;
constexpr int kLocationDisketteCheck = 3105;

// A nonzero identifier that differs from run to run.
std::int16_t newDiskId(std::uint32_t seed) {
    std::minstd_rand generator(seed);
    std::int16_t id = 0;
    while (id == 0) id = static_cast<std::int16_t>(generator() & 0xFFFF);
    return id;
}

// The header record as the file holds it.
std::span<const std::uint8_t> headerRecord(const std::vector<std::uint8_t>& file) {
    return std::span(file).first(std::min<std::size_t>(file.size(), kCatalogRecordLength));
}

// Stamps the stored header with a fresh identifier and writes that record
// back in place, so that a start needs no room for a second copy; the
// table takes the identifier once it is on the diskette.
DataWrite stampCatalog(kit::Module& module, CatalogTable& table, const std::string& name,
                       std::vector<std::uint8_t>& file) {
    const std::int16_t id = newDiskId(module.platform.clockSeed());
    stampDiskId(file, id);
    const DataWrite written = kit::overwriteDataFile(module, name, 0, headerRecord(file), kLocationStamp);
    if (written == DataWrite::Written) table.diskId = id;
    if (written == DataWrite::NoRoom) kit::waitAfterMessage(module);
    return written;
}

}  // namespace

std::string catalogFileName(const kit::Module& module) { return dataFileName(module, kCatalogName); }

CatalogRead readCatalog(kit::Module& module, CatalogTable& table, CatalogPass pass) {
    const std::string name = catalogFileName(module);
    // A retry, at any step, starts the pass again from its first.
    for (;;) {
        std::vector<std::uint8_t> file;
        const DataRead read = kit::retrying([&] {
            if (pass == CatalogPass::Full) kit::showProgress(module, "One moment please, reading the catalog ...");
            return readDataFile(module, name, file, kLocationRead);
        });
        if (read == DataRead::GivenUp) return CatalogRead::Abandoned;
        if (read == DataRead::Missing) {
            kit::showMessage(module, kCatalogMissing);
            kit::clearRows(module, kit::kProgressRow);
            return CatalogRead::Missing;
        }

        const CatalogHeader header = decodeCatalogHeader(file);
        if (pass == CatalogPass::Full && header.hasKnownMarker() && header.diskId != table.diskId) {
            if (kit::wrongDiskPrompt(module)) return CatalogRead::Abandoned;
            continue;
        }
        const CatalogCheck check =
            pass == CatalogPass::HeaderOnly ? applyHeader(table, header) : loadCatalog(table, file);
        if (check == CatalogCheck::Defective) {
            kit::showMessage(module, kCatalogDefective);
            kit::waitAfterMessage(module);
            return CatalogRead::Defective;
        }

        if (pass == CatalogPass::HeaderOnly) {
            switch (stampCatalog(module, table, name, file)) {
                case DataWrite::Written: return CatalogRead::Read;
                case DataWrite::Retry: continue;
                case DataWrite::NoRoom:
                case DataWrite::GivenUp: return CatalogRead::Abandoned;
            }
        }
        kit::clearRows(module, kit::kProgressRow);
        return CatalogRead::Read;
    }
}

CatalogWrite writeCatalog(kit::Module& module, CatalogTable& table) {
    const std::string name = catalogFileName(module);
    const bool writingEntries = table.entriesModified || table.fieldsModified;
    for (;;) {
        // The stored catalog must be the one this module read: a swapped
        // diskette, or a catalog where a new one is to be made, is refused.
        std::vector<std::uint8_t> stored;
        const DataRead read = kit::retrying([&] {
            if (writingEntries) kit::showProgress(module, "One moment please, writing catalog file ...");
            return readDataFile(module, name, stored, kLocationReadBeforeWrite);
        });
        if (read == DataRead::GivenUp) return CatalogWrite::Abandoned;
        const CatalogHeader header = decodeCatalogHeader(stored);
        const bool sameCatalog =
            table.newCatalog ? read == DataRead::Missing
                             : read == DataRead::Read && header.hasKnownMarker() && header.diskId == table.diskId;
        if (!sameCatalog) {
            if (kit::wrongDiskPrompt(module)) return CatalogWrite::Abandoned;
            continue;
        }

        const std::vector<std::uint8_t> image = catalogImage(table, stored, module.today);
        // Without changed entries only the header record is written, in place.
        const bool headerOnly = !writingEntries && !table.newCatalog && image.size() == stored.size();
        const DataWrite written =
            headerOnly ? kit::overwriteDataFile(module, name, 0, headerRecord(image), kLocationWrite)
                       : replaceDataFile(module, name, image, kLocationWrite);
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
    const std::string name = catalogFileName(module);
    for (;;) {
        std::vector<std::uint8_t> stored;
        const DataRead read =
            kit::retrying([&] { return readDataFile(module, name, stored, kLocationDisketteCheck); });
        if (read == DataRead::GivenUp) return false;
        const CatalogHeader header = decodeCatalogHeader(stored);
        if (read == DataRead::Read && header.hasKnownMarker() && header.diskId == table.diskId) return true;
        if (kit::wrongDiskPrompt(module)) return false;
    }
}

}  // namespace th::select
