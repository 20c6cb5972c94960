#include "graphics/chart_files.h"

#include <cstdint>
#include <vector>

#include "data/access/catalog_file.h"
#include "data/access/data_file.h"
#include "data/access/price_history.h"
#include "kit/module.h"
#include "kit/prompts.h"

namespace th::graphics {
namespace {

using kit::DataRead;

// Fatal error screen locations.
constexpr int kLocationCatalog = 9101;
constexpr int kLocationPrices = 9102;

// The file name without the data path, as the user knows it.
std::string bareName(const std::string& name) {
    const std::size_t cut = name.find_last_of(":\\/");
    return cut == std::string::npos ? name : name.substr(cut + 1);
}

}  // namespace

CatalogLoad loadCatalog(kit::Module& module, select::CatalogTable& catalog) {
    catalog.diskId = module.control.catalogDiskId();
    if (!select::sameDataDiskette(module, catalog)) return CatalogLoad::GivenUp;
    std::vector<std::uint8_t> bytes;
    const std::string name = select::catalogFileName(module);
    switch (kit::retrying([&] { return kit::readDataFile(module, name, bytes, kLocationCatalog); })) {
        case DataRead::Read: break;
        case DataRead::Missing:
        case DataRead::Retry: kit::showMessage(module, select::kCatalogMissing); return CatalogLoad::Failed;
        case DataRead::GivenUp: return CatalogLoad::GivenUp;
    }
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
    const std::optional<std::string> name =
        security.capacity(letter) > 0
            ? select::priceFileName(module.control.dataPath(), letter, security, catalog.variant)
            : std::nullopt;
    if (!name) {
        kit::showMessage(module, select::kPriceHistoryMissing);
        return {Result::Missing, {}};
    }
    if (!select::sameDataDiskette(module, catalog)) return {Result::GivenUp, {}};

    std::vector<std::uint8_t> bytes;
    switch (kit::retrying([&] { return kit::readDataFile(module, *name, bytes, kLocationPrices); })) {
        case DataRead::Read: break;
        case DataRead::Missing:
        case DataRead::Retry: kit::showMessage(module, select::kPriceHistoryMissing); return {Result::Missing, {}};
        case DataRead::GivenUp: return {Result::GivenUp, {}};
    }
    const std::optional<select::PriceRing> ring = select::PriceRing::fromFile(bytes);
    if (!ring) {
        kit::showMessage(module, "File " + bareName(*name) + " is defective.");
        return {Result::Defective, {}};
    }
    ChartSeries series = chartSeries(*ring);
    if (!hasAnyPrice(series)) {
        kit::showMessage(module, kNoPrices);
        return {Result::NoPrices, {}};
    }
    return {Result::Read, std::move(series)};
}

}  // namespace th::graphics
