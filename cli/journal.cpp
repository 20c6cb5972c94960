#include "cli/journal.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "data/portfolio_format.h"
#include "data/price_format.h"
#include "data/price_series.h"
#include "kit/values/rounding.h"
#include "rules/report_lots.h"

namespace th::cli {
namespace {

std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool isCashKey(const std::string& key) { return key[0] >= 'A' && key[0] <= 'C'; }

struct CatalogEntry {
    const select::SecurityRecord* record = nullptr;
    double multiplier = 1;
};

std::map<std::string, CatalogEntry> catalogByKey(const ReportData& report) {
    std::map<std::string, CatalogEntry> entries;
    for (const select::SecurityRecord& entry : report.catalog) {
        // The first of a key the catalog holds twice, as the reports take it.
        entries.try_emplace(select::securityKey(entry, report.variant),
                            CatalogEntry{&entry, reports::reportedMultiplier(entry)});
    }
    return entries;
}

// Every lot record of the portfolio of a selected type, and its accounts'
// balance records.
void takeRecords(Journal& journal, const ReportData& report, const std::map<std::string, CatalogEntry>& catalog,
                 const std::string& portfolio, std::span<const std::uint8_t> file) {
    const trans::PortfolioHeader header = trans::decodePortfolioHeader(file);
    std::map<std::string, double> balances;
    int number = 0;
    for (int i = 1; i <= header.lotCount; ++i) {
        const trans::LotRecord lot = trans::storedLot(file, i);
        if (!report.selection.selects(static_cast<char>(lot.securityType()))) continue;
        const std::string key = reports::reportedKey(lot);
        if (lot.isCashType()) {
            // Changes of the rounded balances, so that they add up to each.
            double& balance = balances[key];
            const double now = kit::roundCents(lot.costBasis());
            journal.balances.push_back({portfolio, key, lot.purchaseDate(), now - balance, lot.costBasis()});
            balance = now;
            continue;
        }
        const auto entry = catalog.find(key);
        const double multiplier = entry == catalog.end() ? 1 : entry->second.multiplier;
        journal.lots.push_back({portfolio, key, lot.purchaseDate(), lot.rawUnits() * multiplier, lot.costBasis(),
                                lot.isOpen() ? 0 : lot.saleDate(), lot.netProceeds(), ++number});
    }
}

// The dated prices of a stored price history, oldest first: its ring from
// the record after the newest round to the newest.
std::vector<PricePoint> storedPrices(std::span<const std::uint8_t> file, int security,
                                     std::optional<double> valuedOn) {
    std::vector<PricePoint> points;
    if (file.size() < select::kPriceRecordLength) return points;
    const select::PriceHeader header = select::decodePriceHeader(file.first(select::kPriceRecordLength));
    const int records = header.recordCount;
    if (records < 1 || header.newestPosition < 1 || header.newestPosition > records) return points;
    points.reserve(static_cast<std::size_t>(records));
    for (int step = 1; step <= records; ++step) {
        const int position = (header.newestPosition + step - 1) % records + 1;
        const std::size_t offset = static_cast<std::size_t>(position) * select::kPriceRecordLength;
        if (offset + select::kPriceRecordLength > file.size()) continue;
        const auto stored = file.subspan(offset, select::kPriceRecordLength);
        const double date = select::storedDate(stored);
        if (date <= 0 || date == valuedOn || (!points.empty() && date <= points.back().date)) continue;
        const double price = select::storedPrice(stored);
        if (price >= 0) points.push_back({date, price, security, false});
    }
    return points;
}

// The prices of every record with one, oldest first, a day once: the
// daily record's, else the weekly one's; none on a day the report's value
// takes.
void takePrices(Journal& journal, const DataDirectory& directory, ReportData& report, int security,
                std::optional<double> valuedOn) {
    select::SecurityRecord named;
    const std::string& key = journal.commodities[static_cast<std::size_t>(security)].key;
    std::copy(key.begin(), key.end(), named.bytes().begin());
    std::vector<PricePoint> files[2];
    const select::PriceLetter letters[2] = {select::PriceLetter::Daily, select::PriceLetter::Weekly};
    for (int i = 0; i < 2; ++i) {
        const auto name = select::priceFileName(directory.dataPath, letters[i], named, report.variant);
        if (!name) return;
        files[i] = storedPrices(priceFile(directory, report, *name), security, valuedOn);
        // Read for the last time: its memory serves what follows.
        report.priceFiles.erase(*name);
    }
    const auto byDate = [](const PricePoint& a, const PricePoint& b) { return a.date < b.date; };
    // Of a day in both files the daily record comes first and is kept.
    const std::size_t start = journal.prices.size();
    std::merge(files[0].begin(), files[0].end(), files[1].begin(), files[1].end(),
               std::back_inserter(journal.prices), byDate);
    const auto first = journal.prices.begin() + static_cast<std::ptrdiff_t>(start);
    journal.prices.erase(std::unique(first, journal.prices.end(),
                                     [](const PricePoint& a, const PricePoint& b) { return a.date == b.date; }),
                         journal.prices.end());
}

// What the report values each security held on its ending date at: its
// ending price, or for a missing one the cost of its lots per unit.
std::map<std::string, double> endingValues(const ReportData& report) {
    std::map<std::string, std::pair<double, double>> costs;  // cost, units of lots without a price
    std::map<std::string, double> prices;
    for (const reports::ReportLot& lot : report.lots) {
        if (lot.isCash() || reports::soldWithinReport(lot, report.selection)) continue;
        if (lot.endPrice > 0) {
            prices[lot.lotKey] = lot.endPrice;
        } else {
            auto& [cost, units] = costs[lot.lotKey];
            cost += lot.endValue;
            units += lot.units;
        }
    }
    for (const auto& [key, sums] : costs)
        if (sums.second != 0) prices[key] = sums.first / sums.second;
    return prices;
}

}  // namespace

Journal buildJournal(const DataDirectory& directory, ReportData& report, const std::string& currency) {
    Journal journal{currency, report.selection.endDate, report.portfolios, {}, {}, {}, {}, {}};
    const std::map<std::string, CatalogEntry> catalog = catalogByKey(report);
    for (std::size_t i = 0; i < report.portfolios.size(); ++i)
        takeRecords(journal, report, catalog, report.portfolios[i], report.portfolioFiles[i]);

    std::set<std::string> keys;
    for (const auto& [key, entry] : catalog)
        if (report.selection.selects(key[0])) keys.insert(key);
    for (const JournalLot& lot : journal.lots) keys.insert(lot.key);
    for (const BalanceChange& balance : journal.balances) keys.insert(balance.key);
    for (const std::string& key : keys) {
        const auto entry = catalog.find(key);
        Commodity security{key, trimmed(key.substr(1)),
                           entry == catalog.end() ? std::string() : trimmed(entry->second.record->name())};
        (isCashKey(key) ? journal.accounts : journal.commodities).push_back(std::move(security));
    }

    const std::map<std::string, double> values = endingValues(report);
    journal.prices.reserve(journal.commodities.size() * 2 * select::kSeriesLength);
    for (std::size_t i = 0; i < journal.commodities.size(); ++i) {
        const auto security = static_cast<int>(i);
        const auto value = values.find(journal.commodities[i].key);
        if (value == values.end()) {
            takePrices(journal, directory, report, security, std::nullopt);
            continue;
        }
        takePrices(journal, directory, report, security, journal.endDate);
        journal.prices.push_back({journal.endDate, value->second, security, true});
    }
    return journal;
}

}  // namespace th::cli
