#include "cli/report_data.h"

#include <map>

#include "cli/failure.h"
#include "data/access/catalog_file.h"
#include "data/portfolio_format.h"
#include "data/price_closes.h"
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
        const std::string file = name + std::string(trans::kPortfolioExtension);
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
    if (!bytes) throw Failure(select::catalogMissing());
    if (reports::completeFromCatalog(report.lots, *bytes, report.variant) == reports::CatalogUse::Defective)
        throw Failure(std::string(select::kCatalogName) + ": " + std::string(select::kCatalogUnusable));
}

constexpr select::PriceLetter kPriceFiles[] = {select::PriceLetter::Daily, select::PriceLetter::Weekly};

// The price history files read so far, each once; a missing one is empty,
// which is no error, as in the reports program.
class PriceFiles {
public:
    PriceFiles(const DataDirectory& directory, const ReportData& report)
        : directory_(directory), report_(report) {}

    // The prices of a lot's security from its daily file, then its weekly one.
    void fetch(const reports::ReportLot& lot, reports::PriceNeeds needs, reports::CachedPrices& prices) {
        for (const select::PriceLetter letter : kPriceFiles) {
            if (!reports::stillNeeded(needs, prices)) break;
            const std::vector<std::uint8_t>* file = find(lot, letter);
            if (file == nullptr) break;
            if (!file->empty()) reports::scanPriceFile(*file, report_.selection, needs, prices);
        }
    }

    // The close of the lot's security on a day between the report dates.
    double close(const reports::ReportLot& lot, double date) {
        for (const select::PriceLetter letter : kPriceFiles) {
            const std::vector<std::uint8_t>* file = find(lot, letter);
            if (file == nullptr) return 0;
            const auto [closes, added] = closes_.try_emplace(file);
            if (added) closes->second = select::storedCloses(*file);
            if (const std::optional<double> close = select::closeOn(closes->second, date)) return *close;
        }
        return 0;
    }

private:
    // Nothing for a symbol no price file can be named after.
    const std::vector<std::uint8_t>* find(const reports::ReportLot& lot, select::PriceLetter letter) {
        const auto name = reports::lotPriceFileName(directory_.dataPath, lot, letter, report_.variant);
        if (!name) return nullptr;
        auto [file, added] = files_.try_emplace(*name);
        // The name carries the data path already.
        if (added) file->second = directory_.readNamed(*name).value_or(std::vector<std::uint8_t>{});
        return &file->second;
    }

    const DataDirectory& directory_;
    const ReportData& report_;
    std::map<std::string, std::vector<std::uint8_t>> files_;
    std::map<const std::vector<std::uint8_t>*, std::vector<select::DatedClose>> closes_;
};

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
    PriceFiles files(directory, report);
    const reports::PriceFetch fetch = [&](const reports::ReportLot& lot, reports::PriceNeeds needs,
                                          reports::CachedPrices& prices) {
        files.fetch(lot, needs, prices);
        return true;
    };
    reports::computeLots(report.lots, report.selection, fetch, report.totals);
    if (report.selection.hasBeginDate()) {
        const reports::DayClose close = [&](const reports::ReportLot& lot, double date) {
            return files.close(lot, date);
        };
        report.returns = reports::periodReturns(report.lots, report.selection, report.totals, close);
    }
    return report;
}

}  // namespace th::cli
