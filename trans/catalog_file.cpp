/*
 * Reads the catalog's header and keys into the session and writes changed data back, using the
 * disk id to recognise the diskette. The stamping pass of the load puts a fresh id on the file and
 * in the session; the keys pass and the update then insist on that id, so stamping has to come
 * first. Each operation is a loop that reads the file anew after a retry or a change of diskette,
 * and the session takes over new values once the attempt has succeeded.
 */
#include "trans/catalog_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "data/access/data_file.h"
#include "kit/data_disk.h"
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

// A nonzero identifier drawn afresh at every start: the nearest whole
// number to a fraction in [0, 1) x 65535 - 32768.
std::int16_t newDiskId(std::uint32_t seed) {
    std::minstd_rand generator(seed);
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    for (;;) {
        // A fraction of 0 gives -32768 and one just below 1 gives 32767, so the cast to 16 bits
        // loses nothing. A fraction of 0.5 gives -0.5, which lround takes away from zero to -1. A
        // result of 0 is drawn again.
        const long id = std::lround(fraction(generator) * 65535 - 32768);
        if (id != 0) return static_cast<std::int16_t>(id);
    }
}

// What a file access leaves the loop that asked for it.
enum class Access { Done, Again, Cancelled };

// The prompts return true when the user gives up; otherwise the caller's loop makes another
// attempt.
Access given(bool cancelled) { return cancelled ? Access::Cancelled : Access::Again; }

// Reads the whole catalog; a missing one asks for the data diskette.
Access readCatalog(Session& session, std::vector<std::uint8_t>& file, int location) {
    switch (kit::readDataFile(session.module, session.catalogName, file, location)) {
        case DataRead::Read: return Access::Done;
        case DataRead::Missing: return given(kit::wrongDiskPrompt(session.module));
        case DataRead::Retry: return Access::Again;
        case DataRead::GivenUp: return Access::Cancelled;
    }
    return Access::Cancelled;
}

// What a write of the catalog leaves the loop. A diskette too full to take
// it is answered like a write-protected one: another diskette, or give up.
Access afterWrite(Session& session, kit::DataWrite written) {
    switch (written) {
        case DataWrite::Written: return Access::Done;
        case DataWrite::NoRoom: return given(kit::dataDiskPrompt(session.module));
        case DataWrite::Retry: return Access::Again;
        case DataWrite::GivenUp: return Access::Cancelled;
    }
    return Access::Cancelled;
}

}  // namespace

CatalogResult loadCatalogKeys(Session& session, CatalogPass pass) {
    kit::Module& module = session.module;
    CatalogKeys& keys = session.catalog;
    for (;;) {
        if (pass == CatalogPass::Keys) kit::showProgress(module, "One moment please, reading the catalog ...");
        std::vector<std::uint8_t> file;
        if (const Access read = readCatalog(session, file, kLocationRead); read != Access::Done) {
            if (read == Access::Cancelled) return CatalogResult::Cancelled;
            continue;
        }
        const select::CatalogHeader header = select::decodeCatalogHeader(file);
        // Work goes into a copy, so a defective file, a wrong diskette or a failed write leaves
        // the session's catalog as it was.
        CatalogKeys taken = keys;
        if (takeCatalogHeader(taken, header) == CatalogCheck::Defective) {
            kit::showMessage(module, kCatalogUnusable);
            return CatalogResult::Defective;
        }
        if (pass == CatalogPass::Keys) {
            // Compared with the session's own keys, not with the copy, which has already been
            // through takeCatalogHeader.
            if (header.diskId != keys.diskId) {
                if (kit::wrongDiskPrompt(module)) return CatalogResult::Cancelled;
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

        // The id goes into both the copy and the file bytes. A retry reads the file again and
        // draws anew.
        taken.diskId = newDiskId(module.platform.clockSeed());
        select::stampDiskId(file, taken.diskId);
        // Only the header changes: it is written in place, which needs no
        // room for a second copy of the catalog.
        const auto record1 =
            std::span(file).first(std::min(file.size(), std::size_t{select::kCatalogRecordLength}));
        // Writes from offset 0 the first record, or the whole file if it is shorter. The span
        // looks into file, which must outlive this call.
        const Access written =
            afterWrite(session, kit::overwriteDataFile(module, session.catalogName, 0, record1, kLocationStamp));
        if (written == Access::Cancelled) return CatalogResult::Cancelled;
        if (written == Access::Done) {
            // Taken over after the write, so the session's id matches the one on the diskette.
            keys = taken;
            return CatalogResult::Done;
        }
    }
}

CatalogResult updateCatalog(Session& session) {
    kit::Module& module = session.module;
    CatalogKeys& keys = session.catalog;
    // With no change or no entries the disk is not touched at all.
    if (!keys.catalogChanged || keys.entryCount < 1) return CatalogResult::Done;
    for (;;) {
        kit::showProgress(module, "One moment please, updating catalog file ...");
        std::vector<std::uint8_t> stored;
        if (const Access read = readCatalog(session, stored, kLocationReadForUpdate); read != Access::Done) {
            if (read == Access::Cancelled) return CatalogResult::Cancelled;
            continue;
        }
        const select::CatalogHeader header = select::decodeCatalogHeader(stored);
        // The diskette may have been swapped since loading, and the new image is built on these
        // stored bytes. Unlike in loading, an unknown marker asks for another diskette instead of
        // ending as defective.
        if (!header.hasKnownMarker() || header.diskId != keys.diskId) {
            if (kit::wrongDiskPrompt(module)) return CatalogResult::Cancelled;
            continue;
        }
        const std::vector<std::uint8_t> image = catalogUpdateImage(keys, stored, module.today);
        const Access written =
            afterWrite(session, kit::replaceDataFile(module, session.catalogName, image, kLocationUpdate));
        if (written == Access::Cancelled) return CatalogResult::Cancelled;
        if (written == Access::Done) {
            // Cleared after a completed write; a cancelled update keeps the flag, so a later call
            // tries again.
            keys.catalogChanged = false;
            kit::clearRows(module, kit::kProgressRow);
            return CatalogResult::Done;
        }
    }
}

}  // namespace th::trans
