/*
 * Computes a report in stages that each build on the one before: collectLots reads the lots from
 * the portfolio files, attachCatalog completes them, and computeReport then either reduces them to
 * a year's sales or prices them. Price files are read on demand through PriceFiles, which serves
 * both the lots' prices and the closes for the period's returns. ReportData is filled along the
 * way and shared by all stages, raw file contents included.
 */
#include "cli/report_data.h"

#include <algorithm>
#include <map>

#include "cli/failure.h"
#include "data/access/catalog_file.h"
#include "data/portfolio_format.h"
#include "data/price_closes.h"
#include "kit/typed_entry.h"
#include "rules/price_scan.h"
#include "rules/report_lots.h"

namespace th::cli {
namespace {

// One collector runs through all portfolios, so its count and capacity apply to them together. The
// file bytes are added in the order of report.portfolios, which lets the two lists be matched by
// index.
void collectLots(const DataDirectory& directory, ReportData& report, bool emptyAllowed) {
    reports::LotCollector collector;
    for (const std::string& name : report.portfolios) {
        const std::string file = name + std::string(trans::kPortfolioExtension);
        const auto bytes = directory.read(file);
        if (!bytes) throw Failure(file + std::string(reports::kPortfolioNotFound) + " " + directory.hostDirectory);
        collector.portfolio = name;
        if (reports::takePortfolioLots(*bytes, report.selection, collector) == reports::PortfolioRead::Short)
            throw Failure(file + std::string(reports::kPortfolioShort));
        report.portfolioFiles.push_back(*bytes);
    }
    // Checked after the last portfolio, so that the message can give the full number of lots
    // selected.
    if (collector.count > collector.capacity)
        throw Failure("Too much data was selected: " + std::to_string(collector.count) + " lots, at most " +
                      std::to_string(collector.capacity));
    if (collector.count == 0 && !emptyAllowed) throw Failure("No data was selected.");
    reports::orderLots(collector.lots);
    report.lots = std::move(collector.lots);
}

// Must follow collectLots, whose lots it completes, and come before pricing, which names the price
// files after those lots. Entries count from 1 in the file, so entry n ends up at report.catalog[n
// - 1].
void attachCatalog(const DataDirectory& directory, ReportData& report) {
    const auto bytes = directory.read(select::kCatalogName);
    if (!bytes) throw Failure(select::catalogMissing());
    if (reports::completeFromCatalog(report.lots, *bytes, report.variant) == reports::CatalogUse::Defective)
        throw Failure(std::string(select::kCatalogName) + ": " + std::string(select::kCatalogUnusable));
    const int count = select::decodeCatalogHeader(*bytes).entryCount;
    for (int entry = 1; entry <= count; ++entry) report.catalog.push_back(select::storedEntry(*bytes, entry));
}

constexpr select::PriceLetter kPriceFiles[] = {select::PriceLetter::Daily, select::PriceLetter::Weekly};

// The price history files read so far, each once; a missing one is empty,
// which is no error, as in the reports program.
class PriceFiles {
public:
    PriceFiles(const DataDirectory& directory, ReportData& report, bool kept)
        : directory_(directory), report_(report), kept_(kept) {}

    // The prices of a lot's security from its daily file, then its weekly one.
    void fetch(const reports::ReportLot& lot, reports::PriceNeeds needs, reports::CachedPrices& prices) {
        // The needs are tested before each file: when the daily prices meet them, the weekly file
        // is not opened. A missing daily file reads as empty and the search goes on to the weekly
        // one.
        for (const select::PriceLetter letter : kPriceFiles) {
            if (!reports::stillNeeded(needs, prices)) break;
            const auto name = reports::lotPriceFileName(directory_.dataPath, lot, letter, report_.variant);
            if (!name) break;
            const std::vector<std::uint8_t>& file = priceFile(directory_, report_, *name);
            if (!file.empty()) reports::scanPriceFile(file, report_.selection, needs, prices);
            // The prices of a security are looked for once: a file nothing
            // reads again is let go at once.
            if (!kept_) report_.priceFiles.erase(*name);
        }
    }

    // The closes of the lot's security on days between the report dates,
    // from its daily file and, where that has none, its weekly one.
    std::vector<select::DatedClose> closes(const reports::ReportLot& lot, const std::vector<double>& days) {
        // One place per day, in the order of days; a date of 0 marks a day still without a close.
        // If the daily file fills two of three days, the third keeps its 0 and the weekly file is
        // read as well. The days must ascend, since the first and the last bound the closes taken
        // from a file.
        std::vector<select::DatedClose> found(days.size());
        if (days.empty()) return found;
        for (const select::PriceLetter letter : kPriceFiles) {
            if (std::none_of(found.begin(), found.end(), [](const select::DatedClose& c) { return c.date == 0; }))
                break;
            const std::vector<std::uint8_t>* file = find(lot, letter);
            if (file == nullptr) break;
            select::fillCloses(select::storedCloses(*file, days.front(), days.back()), days, found);
        }
        return found;
    }

private:
    // Nothing for a symbol no price file can be named after.
    const std::vector<std::uint8_t>* find(const reports::ReportLot& lot, select::PriceLetter letter) {
        const auto name = reports::lotPriceFileName(directory_.dataPath, lot, letter, report_.variant);
        if (!name) return nullptr;
        return &priceFile(directory_, report_, *name);
    }

    const DataDirectory& directory_;
    ReportData& report_;
    bool kept_;
};

}  // namespace

// A missing file is entered as empty, so it is not looked for again while its entry lasts. The
// reference points into the map and stays valid as other files are added, until this entry is
// erased.
const std::vector<std::uint8_t>& priceFile(const DataDirectory& directory, ReportData& report,
                                           const std::string& name) {
    auto [file, added] = report.priceFiles.try_emplace(name);
    // The name carries the data path already.
    if (added) file->second = directory.readNamed(name).value_or(std::vector<std::uint8_t>{});
    return file->second;
}

std::vector<std::string> chosenPortfolios(const DataDirectory& directory, const std::vector<std::string>& named) {
    if (!named.empty()) return named;
    if (!directory.control || !directory.control->hasActivePortfolio())
        throw Failure("no active portfolio: name the portfolios with --portfolios", kUsageFailure);
    std::string active = directory.control->activePortfolio();
    // Cuts the trailing blanks: in "GROWTH  " the last other character is at 5, so the text is
    // erased from 6 on.
    active.erase(active.find_last_not_of(' ') + 1);
    return {active};
}

ReportData computeReport(const DataDirectory& directory, const ReportRequest& request) {
    ReportData report;
    report.portfolios = chosenPortfolios(directory, request.portfolios);
    if (!request.selectedTypes.empty()) report.selection.selectedTypes = request.selectedTypes;
    // A tax year sets the dates of the selection itself, and the request's begin and end dates are
    // then ignored.
    if (request.taxYear > 0)
        reports::setTaxYear(report.selection, request.taxYear);
    else
        reports::setReportDates(report.selection, request.beginDate,
                                request.endDate > 0 ? request.endDate : directory.today());
    if (directory.control)
        report.dates = {kit::dateOrder(*directory.control), kit::dateSeparator(*directory.control)};
    collectLots(directory, report, request.emptyAllowed);
    attachCatalog(directory, report);
    if (request.taxYear > 0) {
        // The other lots read were the purchases that can mark a sale.
        report.lots = reports::realisedSales(report.lots, reports::TaxYear{request.taxYear});
        // A tax year ends here, before any price file is read: its lots get no prices, and totals
        // and returns stay as they were constructed.
        report.realisedTotals = reports::totalRealised(report.lots);
        return report;
    }
    // With a begin date the files are read twice, by fetch for the prices and by closes for the
    // returns. Keeping them spares the second read from disk.
    PriceFiles files(directory, report, request.priceFilesKept || report.selection.hasBeginDate());
    const reports::PriceFetch fetch = [&](const reports::ReportLot& lot, reports::PriceNeeds needs,
                                          reports::CachedPrices& prices) {
        files.fetch(lot, needs, prices);
        return true;
    };
    // Comes before periodReturns, which takes the computed lots and totals.
    reports::computeLots(report.lots, report.selection, fetch, report.totals);
    if (report.selection.hasBeginDate()) {
        const reports::DayCloses close = [&](const reports::ReportLot& lot, const std::vector<double>& days) {
            return files.closes(lot, days);
        };
        report.returns = reports::periodReturns(report.lots, report.selection, report.totals, close);
    }
    return report;
}

}  // namespace th::cli
