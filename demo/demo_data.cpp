/*
 * Builds the demo files as byte images in memory; nothing is written to disk here. Prices are
 * walked first, then a catalog without prices is made and read back into keys, and the history is
 * played against those keys, which gather the multipliers as it runs. Only then do the latest
 * closes go into the keys and the keys into the final catalog image, so the order of the steps in
 * demoFiles matters.
 */
#include "demo/demo_data.h"

#include <stdexcept>

#include "data/catalog_table.h"
#include "data/portfolio_format.h"
#include "data/price_format.h"
#include "data/price_series.h"
#include "demo/demo_securities.h"
#include "demo/lot_history.h"
#include "demo/price_walk.h"
#include "kit/control_record.h"

namespace th::demo {
namespace {

// One generator is seeded here and handed to the priced securities in table order. The others get
// no entry in walks, which demoFiles later takes as the sign that they have no price files.
DemoMarket walkMarket(std::uint64_t seed, double today) {
    DemoMarket market;
    market.days = weekdaysUpTo(lastPriceDay(today), walkLength());
    DemoRandom random(seed);
    for (const DemoSecurity& security : demoSecurities())
        if (hasPriceHistory(security))
            market.walks.emplace(std::string(security.symbol), walkPrices(security, market.days, random));
    return market;
}

// The catalog as the stock select program writes it after the securities
// were added, without multipliers or prices yet.
std::vector<std::uint8_t> addedCatalog(double today) {
    select::CatalogTable table;
    // Room for 31 entries against the 25 rows of the demo's table leaves six for securities the
    // user adds.
    table.maxEntries = kDemoCatalogMaximum;
    table.newCatalog = true;
    for (const DemoSecurity& security : demoSecurities()) {
        select::SecurityRecord record = securityRecord(security, today);
        if (hasPriceHistory(security)) {
            record.setDailyCapacity(select::kSeriesLength);
            record.setWeeklyCapacity(select::kSeriesLength);
        }
        table.insert(record);
    }
    // Entries are numbered from 1. The searches run after the loop above, so the indices they find
    // belong to the finished table.
    const auto indexOf = [&](std::string_view symbol) {
        for (int i = 1; i <= table.entryCount; ++i)
            if (table.entry(i).trimmedSymbol(table.variant) == symbol) return i;
        throw std::logic_error("a security named by the demo is not in its catalog");
    };
    table.rsTagKey = table.keyOf(indexOf(kTaggedSymbol));
    table.topIndex = 1;
    table.selectedIndex = indexOf(kSelectedSymbol);
    std::vector<std::uint8_t> image = select::catalogImage(table, {}, today);
    // A new catalog is written without its tag; the next write stores it.
    table.newCatalog = false;
    return select::catalogImage(table, image, today);
}

// Reads the keys from the bytes instead of the table, so an image that the catalog checks refuse
// stops the run here. The header is taken first, and the entries only if it is usable.
trans::CatalogKeys catalogKeys(const std::vector<std::uint8_t>& catalog) {
    trans::CatalogKeys keys;
    const select::CatalogHeader header = select::decodeCatalogHeader(catalog);
    if (trans::takeCatalogHeader(keys, header) != trans::CatalogCheck::Usable ||
        trans::takeCatalogKeys(keys, catalog) != trans::CatalogCheck::Usable)
        throw std::logic_error("the demo catalog does not read back");
    return keys;
}

std::vector<std::uint8_t> portfolioFile(const trans::Portfolio& portfolio, double today) {
    // Created preallocated, then saved with its lots.
    const std::vector<std::uint8_t> created =
        trans::portfolioImage(trans::newPortfolio(portfolio.capacity), {}, today);
    return trans::portfolioImage(portfolio, created, today);
}

// Starts from the default record and changes only the path and the portfolio names. These names
// are the same constants the history uses, so they match the portfolio files written by demoFiles.
std::vector<std::uint8_t> controlFile() {
    kit::ControlRecord control = kit::defaultControlRecord();
    control.setDataPath(kDemoDataPath);
    control.setActivePortfolio(kGrowth);
    control.setReportPortfolio(0, kGrowth);
    control.setReportPortfolio(1, kIncome);
    return {control.bytes().begin(), control.bytes().end()};
}

// The path already ends in a backslash, so the name is appended without a separator.
std::string dataName(std::string_view name) { return std::string(kDemoDataPath) + std::string(name); }

}  // namespace

std::vector<DemoFile> demoFiles(std::uint64_t seed, double today) {
    const DemoMarket market = walkMarket(seed, today);
    const std::vector<std::uint8_t> added = addedCatalog(today);
    trans::CatalogKeys keys = catalogKeys(added);
    const auto portfolios = recordHistory(market, keys);

    std::vector<DemoFile> files;
    // The price input program leaves each latest close as the current price.
    for (int i = 1; i <= keys.entryCount; ++i) {
        // Entry i starts i record lengths into the image. The keys were read from this same image,
        // so i means the same security in both.
        const auto stored = std::span(added).subspan(static_cast<std::size_t>(i) * select::kCatalogRecordLength);
        const select::SecurityRecord security = select::SecurityRecord::fromBytes(stored);
        const auto walk = market.walks.find(security.trimmedSymbol(keys.variant));
        if (walk == market.walks.end()) continue;
        // This has to follow recordHistory, which changes prices in the keys for splits and
        // distributions; set before it, the latest close would be changed by them too.
        keys.key(i).currentPrice = walk->second.back().close;
        for (const auto& [letter, file] : {std::pair{select::PriceLetter::Daily, dailyPriceFile(walk->second)},
                                           std::pair{select::PriceLetter::Weekly, weeklyPriceFile(walk->second)}})
            files.push_back({platform::Place::Data,
                             *select::priceFileName(kDemoDataPath, letter, security, keys.variant), file});
    }
    files.push_back(
        {platform::Place::Data, dataName(select::kCatalogName), trans::catalogUpdateImage(keys, added, today)});
    for (const auto& [name, portfolio] : portfolios)
        files.push_back({platform::Place::Data, dataName(name + std::string(trans::kPortfolioExtension)),
                         portfolioFile(portfolio, today)});
    files.push_back({platform::Place::Work, std::string(kit::kControlFileName), controlFile()});
    return files;
}

}  // namespace th::demo
