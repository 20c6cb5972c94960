#include "trans/catalog_file.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "kit/data_disk.h"
#include "kit/data_file.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "trans/session.h"

namespace th::trans {
namespace {

using kit::DataRead;
using kit::DataWrite;

// Fatal error screen locations.
constexpr int kLocationRead = 4101;
constexpr int kLocationStamp = 4102;
constexpr int kLocationReadForUpdate = 4103;
constexpr int kLocationUpdate = 4104;



// "Wrong disk in drive, or missing file." and the diskette prompt; true
// when the user gives up.
bool refuseWrongDiskette(kit::Module& module) {
    kit::showMessage(module, kit::kWrongDisk);
    return kit::dataDiskPrompt(module);
}

// A nonzero identifier drawn afresh at every start: the nearest whole
// number to a fraction in [0, 1) x 65535 - 32768.
std::int16_t newDiskId(std::uint32_t seed) {
    std::minstd_rand generator(seed);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (;;) {
        const long id = std::lround(fraction(generator) * 65535 - 32768);
        if (id != 0) return static_cast<std::int16_t>(id);
    }
}

}  // namespace

CatalogResult loadCatalogKeys(Session& session, CatalogPass pass) {
    kit::Module& module = session.module;
    CatalogKeys& keys = session.catalog;
    for (;;) {
        if (pass == CatalogPass::Keys) kit::showProgress(module, "One moment please, reading the catalog ...");
        std::vector<std::uint8_t> file;
        switch (kit::readDataFile(module, session.catalogName, file, kLocationRead)) {
            case DataRead::Read: break;
            case DataRead::Missing:
                if (refuseWrongDiskette(module)) return CatalogResult::Cancelled;
                continue;
            case DataRead::Retry: continue;
            case DataRead::GivenUp: return CatalogResult::Cancelled;
        }
        const select::CatalogHeader header = select::decodeCatalogHeader(file);
        CatalogKeys taken = keys;
        if (takeCatalogHeader(taken, header) == CatalogCheck::Defective) {
            kit::showMessage(module, kCatalogUnusable);
            return CatalogResult::Defective;
        }
        if (pass == CatalogPass::Keys) {
            if (header.diskId != keys.diskId) {
                if (refuseWrongDiskette(module)) return CatalogResult::Cancelled;
                continue;
            }
            if (takeCatalogKeys(taken, file) == CatalogCheck::Defective) {
                kit::showMessage(module, kCatalogUnusable);
                return CatalogResult::Defective;
            }
            keys = taken;
            kit::clearRows(module, kit::kProgressRow);
            return CatalogResult::Done;
        }

        taken.diskId = newDiskId(module.platform.clockSeed());
        select::stampDiskId(file, taken.diskId);
        switch (kit::replaceDataFile(module, session.catalogName, file, kLocationStamp)) {
            case DataWrite::Written: keys = taken; return CatalogResult::Done;
            // A diskette too full to take the stamped copy is answered like
            // a write-protected one: another diskette, or give up.
            case DataWrite::NoRoom:
                if (kit::dataDiskPrompt(module)) return CatalogResult::Cancelled;
                continue;
            case DataWrite::Retry: continue;
            case DataWrite::GivenUp: return CatalogResult::Cancelled;
        }
    }
}

CatalogResult updateCatalog(Session& session) {
    kit::Module& module = session.module;
    CatalogKeys& keys = session.catalog;
    if (!keys.catalogChanged || keys.entryCount < 1) return CatalogResult::Done;
    for (;;) {
        kit::showProgress(module, "One moment please, updating catalog file ...");
        std::vector<std::uint8_t> stored;
        switch (kit::readDataFile(module, session.catalogName, stored, kLocationReadForUpdate)) {
            case DataRead::Read: break;
            case DataRead::Missing:
                if (refuseWrongDiskette(module)) return CatalogResult::Cancelled;
                continue;
            case DataRead::Retry: continue;
            case DataRead::GivenUp: return CatalogResult::Cancelled;
        }
        const select::CatalogHeader header = select::decodeCatalogHeader(stored);
        if (!header.hasKnownMarker() || header.diskId != keys.diskId) {
            if (refuseWrongDiskette(module)) return CatalogResult::Cancelled;
            continue;
        }
        const std::vector<std::uint8_t> image = catalogUpdateImage(keys, stored, module.today);
        switch (kit::replaceDataFile(module, session.catalogName, image, kLocationUpdate)) {
            case DataWrite::Written:
                keys.catalogChanged = false;
                kit::clearRows(module, kit::kProgressRow);
                return CatalogResult::Done;
            case DataWrite::NoRoom:
                if (kit::dataDiskPrompt(module)) return CatalogResult::Cancelled;
                continue;
            case DataWrite::Retry: continue;
            case DataWrite::GivenUp: return CatalogResult::Cancelled;
        }
    }
}

}  // namespace th::trans
