/*
 * A load or an update runs as one pass function, from the read of the file to its write. When a
 * prompt is answered with Enter the pass returns Retry and kit::retrying runs it again from the
 * read, so bytes read before a change of diskette are not written after it. The Stamp pass has to
 * come first: it puts into CatalogKeys the identifier that the Keys pass and updateCatalog then
 * demand of the stored file. A load fills a copy of the keys and hands it over only on success.
 */
#include "data/access/catalog_keys_file.h"

#include <cstdint>
#include <vector>

#include "data/access/catalog_file.h"
#include "data/access/data_file.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"

namespace th::trans {
namespace {

using kit::DataWrite;
using select::CatalogFetch;
using select::CatalogStamp;

// Fatal error screen locations.
constexpr int kLocationRead = 4101;
constexpr int kLocationStamp = 4102;
constexpr int kLocationReadForUpdate = 4103;
constexpr int kLocationUpdate = 4104;

// One pass from its first step; Retry starts it again.
enum class PassResult { Done, Cancelled, Defective, Retry };

// Retry does not get out of kit::retrying, so its case here only completes the switch.
CatalogResult result(PassResult pass) {
    switch (pass) {
        case PassResult::Done: return CatalogResult::Done;
        case PassResult::Defective: return CatalogResult::Defective;
        case PassResult::Cancelled:
        case PassResult::Retry: break;
    }
    return CatalogResult::Cancelled;
}

// A diskette too full to take a write of the catalog is answered like a
// write-protected one: another diskette, or give up.
PassResult askForAnotherDiskette(kit::Module& module) {
    // The prompt answers true for Esc, hence Cancelled on true.
    return kit::dataDiskPrompt(module) ? PassResult::Cancelled : PassResult::Retry;
}

PassResult loadPass(kit::Module& module, CatalogKeys& keys, CatalogPass pass) {
    // A missing catalog is taken for another diskette in the drive.
    select::CatalogReading reading;
    reading.location = kLocationRead;
    reading.askForMissing = true;
    if (pass == CatalogPass::Keys) {
        // Only the Keys pass has an identifier to compare; the Stamp pass leaves diskId empty and
        // takes whichever diskette is in the drive.
        reading.diskId = keys.diskId;
        reading.beforeEachRead = [&module] {
            kit::showProgress(module, "One moment please, reading the catalog ...");
        };
    }
    std::vector<std::uint8_t> file;
    // With askForMissing set, Missing does not come back, so past this test the file has been
    // read.
    if (select::readCatalogFile(module, reading, file) == CatalogFetch::GivenUp) return PassResult::Cancelled;
    // The stamp, a write, comes only after the checks of the keys pass: a
    // catalog cut short is never written into.
    CatalogKeys taken = keys;
    // The tests stop at the first failure: takeCatalogKeys runs only when the header was accepted
    // and the file holds its entries.
    if (takeCatalogHeader(taken, select::decodeCatalogHeader(file)) == CatalogCheck::Defective ||
        !select::holdsItsEntries(file) ||
        (pass == CatalogPass::Keys && takeCatalogKeys(taken, file) == CatalogCheck::Defective)) {
        kit::showMessage(module, select::kCatalogUnusable);
        return PassResult::Defective;
    }
    if (pass == CatalogPass::Keys) {
        keys = taken;
        kit::clearRows(module, kit::kProgressRow);
        return PassResult::Done;
    }
    // The new identifier goes into the copy, and keys takes it over only once it is on the
    // diskette; otherwise a later pass would demand an identifier the catalog does not carry.
    switch (select::stampCatalog(module, file, kLocationStamp, taken.diskId)) {
        case CatalogStamp::Written: keys = taken; return PassResult::Done;
        case CatalogStamp::NoRoom: return askForAnotherDiskette(module);
        case CatalogStamp::Retry: return PassResult::Retry;
        case CatalogStamp::GivenUp: break;
    }
    return PassResult::Cancelled;
}

PassResult updatePass(kit::Module& module, CatalogKeys& keys) {
    select::CatalogReading reading = select::guardedReading(kLocationReadForUpdate, keys.diskId);
    reading.beforeEachRead = [&module] {
        kit::showProgress(module, "One moment please, updating catalog file ...");
    };
    std::vector<std::uint8_t> stored;
    if (select::readCatalogFile(module, reading, stored) == CatalogFetch::GivenUp) return PassResult::Cancelled;
    const std::vector<std::uint8_t> image = catalogUpdateImage(keys, stored, module.today);
    switch (kit::replaceDataFile(module, select::catalogFileName(module), image, kLocationUpdate)) {
        case DataWrite::Written:
            // Cleared only after the write, so an update the user gave up is still due at the next
            // call.
            keys.catalogChanged = false;
            kit::clearRows(module, kit::kProgressRow);
            return PassResult::Done;
        case DataWrite::NoRoom: return askForAnotherDiskette(module);
        case DataWrite::Retry: return PassResult::Retry;
        case DataWrite::GivenUp: break;
    }
    return PassResult::Cancelled;
}

}  // namespace

CatalogResult loadCatalogKeys(kit::Module& module, CatalogKeys& keys, CatalogPass pass) {
    return result(kit::retrying([&] { return loadPass(module, keys, pass); }));
}

CatalogResult updateCatalog(kit::Module& module, CatalogKeys& keys) {
    if (!keys.catalogChanged || keys.entryCount < 1) return CatalogResult::Done;
    return result(kit::retrying([&] { return updatePass(module, keys); }));
}

}  // namespace th::trans
