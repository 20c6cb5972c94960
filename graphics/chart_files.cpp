/*
 * Loads the catalog and then, for one of its securities, a price history turned into a chart
 * series. Both functions tell the user what is wrong with the data themselves and return a result
 * for the caller to branch on. loadSeries needs a catalog already filled by loadCatalog, since it
 * takes the capacity, the file name and the diskette check from it.
 */
#include "graphics/chart_files.h"

#include <cstdint>
#include <vector>

#include "data/access/catalog_file.h"
#include "data/access/price_history.h"
#include "data/access/price_ring_file.h"
#include "kit/module.h"
#include "kit/prompts.h"

namespace th::graphics {
namespace {

// The fatal error screen location of the catalog's read.
constexpr int kLocationCatalog = 9101;

// The file name without the data path, as the user knows it.
std::string bareName(const std::string& name) {
    // For "B:DXYZ.QXP" the cut is at 1 and "DXYZ.QXP" remains; a name without separators is
    // returned whole.
    const std::size_t cut = name.find_last_of(":\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

CatalogLoad loadCatalog(kit::Module& module, select::CatalogTable& catalog) {
    // Set before the read, which is guarded by this identifier.
    catalog.diskId = module.control.catalogDiskId();
    std::vector<std::uint8_t> bytes;
    if (select::readCatalogFile(module, select::guardedReading(kLocationCatalog, catalog.diskId), bytes) !=
        select::CatalogFetch::Read)
        return CatalogLoad::GivenUp;
    // The bytes were read in full but do not form a valid catalog, so this is Failed and not
    // GivenUp.
    if (select::loadCatalog(catalog, bytes) == select::CatalogCheck::Defective) {
        kit::showMessage(module, select::kCatalogDefective);
        return CatalogLoad::Failed;
    }
    return CatalogLoad::Read;
}

SeriesLoad loadSeries(kit::Module& module, const select::CatalogTable& catalog, int index,
                      select::PriceLetter letter) {
    using Result = SeriesLoad::Result;
    const select::SecurityRecord& security = catalog.entry(index);
    // A security with no capacity for this letter gets no name and is reported like a missing
    // file, before the diskette is checked.
    const std::optional<std::string> name =
        security.capacity(letter) > 0
            ? select::priceFileName(module.control.dataPath(), letter, security, catalog.variant)
            : std::nullopt;
    if (!name) {
        kit::showMessage(module, select::kPriceHistoryMissing);
        return {Result::Missing, {}};
    }
    if (!select::sameDataDiskette(module, catalog)) return {Result::GivenUp, {}};

    select::RingRead read = select::readPriceRing(module, *name);
    switch (read.result) {
        // Only this case leaves the switch; the others return, so the ring is dereferenced below
        // only after a successful read.
        case select::RingRead::Result::Read: break;
        case select::RingRead::Result::Missing:
            kit::showMessage(module, select::kPriceHistoryMissing);
            return {Result::Missing, {}};
        case select::RingRead::Result::Defective:
            kit::showMessage(module, "File " + bareName(*name) + " is defective.");
            return {Result::Defective, {}};
        case select::RingRead::Result::GivenUp: return {Result::GivenUp, {}};
    }
    ChartSeries series = chartSeries(*read.ring);
    // A readable file may hold only records without a price; the caller then gets an empty series
    // with NoPrices.
    if (!hasAnyPrice(series)) {
        kit::showMessage(module, kNoPrices);
        return {Result::NoPrices, {}};
    }
    return {Result::Read, std::move(series)};
}

}  // namespace th::graphics
