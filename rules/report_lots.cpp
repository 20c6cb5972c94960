#include "rules/report_lots.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "data/catalog_format.h"
#include "data/portfolio_format.h"
#include "data/record_bytes.h"
#include "rules/realised_gains.h"

namespace th::reports {
namespace {

constexpr int kLargestCatalogCount = 255;
constexpr std::size_t kPortfolioRecord = trans::kPortfolioRecordLength;
constexpr std::size_t kCatalogRecord = select::kCatalogRecordLength;

// Record n (1-based) of a file; a record the file ends inside is padded
// with zero bytes by the layouts.
std::span<const std::uint8_t> record(std::span<const std::uint8_t> file, std::size_t n, std::size_t length) {
    const std::size_t offset = (n - 1) * length;
    if (offset >= file.size()) return {};
    return file.subspan(offset, std::min(length, file.size() - offset));
}

std::size_t recordsIn(std::span<const std::uint8_t> file, std::size_t length) {
    return (file.size() + length - 1) / length;
}

bool lotWanted(const trans::LotRecord& lot, const ReportSelection& selection) {
    if (!selection.selects(static_cast<char>(lot.securityType()))) return false;
    // The year's sales, and the purchases that can mark one as a wash sale.
    if (selection.format == ReportFormat::Realised)
        return !lot.isCashType() && TaxYear{selection.taxYear}.concerns(lot.purchaseDate(), lot.saleDate());
    if (lot.purchaseDate() > selection.endDate) return false;
    if (lot.isCashType()) return true;
    const double sold = lot.saleDate();
    if (!selection.hasBeginDate()) return !(sold > 0 && sold <= selection.endDate);
    return !(sold > 0 && sold < selection.beginDate);
}

void takeFields(ReportLot& lot, const trans::LotRecord& record, const std::string& key,
                const ReportSelection& selection) {
    lot.lotKey = key;
    lot.units = record.rawUnits();
    lot.purchaseDate = record.purchaseDate();
    lot.saleDate = record.saleDate();
    lot.costBasis = record.costBasis();
    // An account's beginning balance is its last balance dated before the
    // period; a later record of the account leaves it as it is.
    if (record.isCashType() && selection.hasBeginDate() && lot.purchaseDate < selection.beginDate)
        lot.beginValue = lot.costBasis;
    const bool sold = lot.saleDate > 0 && lot.saleDate <= selection.endDate;
    lot.endValue = sold ? record.netProceeds() : lot.costBasis;
}

void complete(ReportLot& lot, const select::SecurityRecord& entry, select::CatalogVariant variant) {
    lot.exchange = select::bytes::text(entry.bytes(), 8, 2);
    lot.name = entry.name();
    lot.betaTimes100 = entry.beta();
    lot.units *= reportedMultiplier(entry);
    const double income = entry.income(variant);
    if (lot.isCash())
        // The income of an account is its annual interest rate in percent.
        lot.lotIncome = std::fabs(lot.costBasis) >= 1 ? std::floor(income * lot.costBasis + 0.5) / 100 : 0;
    else
        lot.lotIncome = std::floor(income * lot.units * 100 + 0.5) / 100;
}

}  // namespace

trans::LotKey reportedKey(const trans::LotRecord& lot) {
    trans::LotKey key = lot.lotKey();
    if (static_cast<unsigned char>(key[7]) < ' ') key[7] = ' ';
    return key;
}

PortfolioRead takePortfolioLots(std::span<const std::uint8_t> file, const ReportSelection& selection,
                                LotCollector& collector) {
    const trans::PortfolioHeader header = trans::decodePortfolioHeader(record(file, 1, kPortfolioRecord));
    const std::size_t records = recordsIn(file, kPortfolioRecord);
    std::string previousKey(8, ' ');
    // Where the previous accepted lot of this file went; none (-1) beyond
    // the capacity.
    long previousLot = -1;
    for (int i = 1; i <= header.lotCount; ++i) {
        if (static_cast<std::size_t>(i) + 1 > records) return PortfolioRead::Short;
        const trans::LotRecord lot = trans::storedLot(file, i);
        if (!lotWanted(lot, selection)) continue;
        const std::string key = reportedKey(lot);
        if (lot.isCashType() && key == previousKey) {
            // One lot per account and portfolio: its latest balance record.
            if (previousLot >= 0)
                takeFields(collector.lots[static_cast<std::size_t>(previousLot)], lot, key, selection);
        } else if (++collector.count <= collector.capacity) {
            previousLot = static_cast<long>(collector.lots.size());
            ReportLot& taken = collector.lots.emplace_back();
            taken.portfolio = collector.portfolio;
            takeFields(taken, lot, key, selection);
        } else {
            previousLot = -1;
        }
        previousKey = key;
    }
    return PortfolioRead::Whole;
}

void orderLots(std::vector<ReportLot>& lots) {
    // The places sorted, and each lot moved once: a lot is large to move.
    std::vector<std::size_t> order(lots.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(), [&lots](std::size_t a, std::size_t b) {
        const int byKey = lots[a].lotKey.compare(lots[b].lotKey);
        return byKey != 0 ? byKey < 0 : lots[a].purchaseDate < lots[b].purchaseDate;
    });
    std::vector<ReportLot> ordered;
    ordered.reserve(lots.size());
    for (const std::size_t place : order) ordered.push_back(std::move(lots[place]));
    lots = std::move(ordered);
}

double reportedMultiplier(const select::SecurityRecord& entry) {
    const double multiplier = entry.unitMultiplier();
    return multiplier > 0 ? multiplier : 1;
}

CatalogUse completeFromCatalog(std::vector<ReportLot>& lots, std::span<const std::uint8_t> file,
                               select::CatalogVariant& variant) {
    const select::CatalogHeader header = select::decodeCatalogHeader(record(file, 1, kCatalogRecord));
    if (!header.hasKnownMarker() || header.entryCount < 1 || header.entryCount > kLargestCatalogCount)
        return CatalogUse::Defective;
    // As for every program of the suite, a catalog too short for its entries is damaged.
    if (file.size() < static_cast<std::size_t>(header.entryCount + 1) * kCatalogRecord)
        return CatalogUse::Defective;
    variant = header.variant();
    std::vector<bool> completed(lots.size(), false);
    const auto byKey = [](const ReportLot& lot, const std::string& key) { return lot.lotKey < key; };
    for (int j = 1; j <= header.entryCount; ++j) {
        const select::SecurityRecord entry = select::storedEntry(file, j);
        const std::string key = select::securityKey(entry, variant);
        // A key the catalog holds twice completes its lots once.
        for (auto lot = std::lower_bound(lots.begin(), lots.end(), key, byKey);
             lot != lots.end() && lot->lotKey == key; ++lot) {
            const auto index = static_cast<std::size_t>(lot - lots.begin());
            if (completed[index]) continue;
            complete(*lot, entry, variant);
            completed[index] = true;
        }
    }
    return CatalogUse::Usable;
}

}  // namespace th::reports
