#include "cli/report_data.h"

#include "cli/failure.h"
#include "kit/typed_entry.h"
#include "kit/values/compact_date.h"
#include "rules/price_scan.h"
#include "rules/report_lots.h"

namespace th::cli {
namespace {

constexpr int kFirstYear = 1920;

double todayNumber(const DataDirectory& directory) {
    const platform::CalendarDate today = directory.platform.today();
    return static_cast<double>(kit::compactDate(today.year - kFirstYear, today.month, today.day));
}

void collectLots(const DataDirectory& directory, ReportData& report) {
    reports::LotCollector collector;
    for (const std::string& name : report.portfolios) {
        const std::string file = name + ".POR";
        const auto bytes = directory.read(file);
        if (!bytes) throw Failure(file + " not found in data directory " + directory.hostDirectory);
        collector.portfolio = name;
        if (reports::takePortfolioLots(*bytes, report.selection, collector) == reports::PortfolioRead::Short)
            throw Failure(file + " is damaged-lots missing.");
    }
    if (collector.count > collector.capacity)
        throw Failure("Too much data was selected: " + std::to_string(collector.count) + " lots, at most " +
                      std::to_string(collector.capacity));
    if (collector.count == 0) throw Failure("No data was selected.");
    reports::orderLots(collector.lots);
    report.lots = std::move(collector.lots);
}

void attachCatalog(const DataDirectory& directory, ReportData& report) {
    const auto bytes = directory.read(select::kCatalogName);
    if (!bytes) throw Failure("File CATALOG.POR missing from data disk.");
    if (reports::completeFromCatalog(report.lots, *bytes, report.variant) == reports::CatalogUse::Defective)
        throw Failure("CATALOG.POR: Catalog is unuseable-probably defective!");
}

// The prices of a lot's security from its daily file, then its weekly one;
// a missing file is no error, as in the reports program.
bool fetchPrices(const DataDirectory& directory, const ReportData& report, const reports::ReportLot& lot,
                 reports::PriceNeeds needs, reports::CachedPrices& prices) {
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        if (!reports::stillNeeded(needs, prices)) break;
        const auto name = reports::lotPriceFileName(directory.dataPath, lot, letter, report.variant);
        if (!name) break;
        // The name carries the data path already.
        const auto bytes = directory.readNamed(*name);
        if (bytes) reports::scanPriceFile(*bytes, report.selection, needs, prices);
    }
    return true;
}

}  // namespace

std::vector<std::string> chosenPortfolios(const DataDirectory& directory, const std::vector<std::string>& named) {
    if (!named.empty()) return named;
    if (!directory.control || !directory.control->hasActivePortfolio())
        throw Failure("no active portfolio: name the portfolios with --portfolios", kUsageFailure);
    std::string active = directory.control->activePortfolio();
    active.erase(active.find_last_not_of(' ') + 1);
    return {active};
}

ReportData computeReport(const DataDirectory& directory, const ReportRequest& request) {
    ReportData report;
    report.portfolios = chosenPortfolios(directory, request.portfolios);
    if (!request.selectedTypes.empty()) report.selection.selectedTypes = request.selectedTypes;
    reports::setReportDates(report.selection, request.beginDate,
                            request.endDate > 0 ? request.endDate : todayNumber(directory));
    if (directory.control)
        report.dates = {kit::dateOrder(*directory.control), kit::dateSeparator(*directory.control)};
    collectLots(directory, report);
    attachCatalog(directory, report);
    const reports::PriceFetch fetch = [&](const reports::ReportLot& lot, reports::PriceNeeds needs,
                                          reports::CachedPrices& prices) {
        return fetchPrices(directory, report, lot, needs, prices);
    };
    reports::computeLots(report.lots, report.selection, fetch, report.totals);
    return report;
}

}  // namespace th::cli
