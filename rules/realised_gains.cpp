/*
 * Picks the priced lots sold in a tax year, marks losses whose security was bought again close to
 * the sale, and adds the sales up by holding term. realisedSales sorts the purchases of all lots
 * given once, then searches that index for each losing sale. totalRealised relies on the marks set
 * there, so it runs on the list realisedSales returns.
 */
#include "rules/realised_gains.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>

#include "kit/values/compact_date.h"

namespace th::reports {
namespace {

constexpr int kFirstMarch = 3;
constexpr int kFebruary = 2;

// 1990 becomes 70, the year count that compactDate takes.
int offsetOf(int year) { return year - 1920; }

// A purchase that can mark a sale: its security, day and lot.
struct Purchase {
    std::string key;
    long day = 0;
    std::size_t lot = 0;
    // Key before day keeps a security's purchases together in day order, which the binary search
    // in boughtAgainNearby needs.
    bool operator<(const Purchase& other) const {
        return std::tie(key, day, lot) < std::tie(other.key, other.day, other.lot);
    }
};

// A lot whose purchase date is no date is left out and so marks no sale. The stored index points
// into the lots given, so they must keep their order while the result is in use.
std::vector<Purchase> purchasesOf(const std::vector<ReportLot>& lots) {
    std::vector<Purchase> purchases;
    purchases.reserve(lots.size());
    for (std::size_t i = 0; i < lots.size(); ++i)
        if (const std::optional<long> day = kit::dayNumber(lots[i].purchaseDate))
            purchases.push_back({lots[i].lotKey, *day, i});
    std::sort(purchases.begin(), purchases.end());
    return purchases;
}

// The two parts of a lot sold in part share their purchase: same portfolio,
// security and day.
bool samePurchase(const ReportLot& a, const ReportLot& b) {
    return a.portfolio == b.portfolio && a.lotKey == b.lotKey && a.purchaseDate == b.purchaseDate;
}

// Starts at the first purchase of the security 30 days before the sale and walks on until the key
// changes or the window ends. Both ends count: a sale on day 100 looks at days 70 to 130.
bool boughtAgainNearby(const std::vector<ReportLot>& lots, const std::vector<Purchase>& purchases,
                       std::size_t sold) {
    const ReportLot& sale = lots[sold];
    const std::optional<long> saleDay = kit::dayNumber(sale.saleDate);
    if (!saleDay) return false;
    // Lot 0 is the lowest index, so no purchase on the window's first day sorts before this.
    const Purchase from{sale.lotKey, *saleDay - kWashSaleDays, 0};
    for (auto it = std::lower_bound(purchases.begin(), purchases.end(), from);
         it != purchases.end() && it->key == sale.lotKey && it->day <= *saleDay + kWashSaleDays; ++it) {
        // Neither the lot itself nor the other part of a lot sold in part is a new purchase.
        if (it->lot != sold && !samePurchase(lots[it->lot], sale)) return true;
    }
    return false;
}

void add(RealisedSums& sums, const ReportLot& sale) {
    ++sums.lots;
    sums.proceeds += sale.endValue;
    sums.cost += sale.costBasis;
    sums.gain += realisedGain(sale);
}

}  // namespace

// Bought on 15 March 1990, a lot is still Short when sold on 15 March 1991 and Long from the 16th.
// A purchase date that cannot be split counts as Short.
HoldingTerm holdingTerm(double purchaseDate, double saleDate) {
    const std::optional<kit::MonthDay> bought = kit::splitCompactDate(purchaseDate);
    if (!bought) return HoldingTerm::Short;
    const bool leapDay = bought->month == kFebruary && bought->day == 29;
    const long anniversary = leapDay ? kit::compactDate(bought->yr + 1, kFirstMarch, 1)
                                     : kit::compactDate(bought->yr + 1, bought->month, bought->day);
    return saleDate > static_cast<double>(anniversary) ? HoldingTerm::Long : HoldingTerm::Short;
}

double TaxYear::firstDay() const { return static_cast<double>(kit::compactDate(offsetOf(year), 1, 1)); }

double TaxYear::lastDay() const { return static_cast<double>(kit::compactDate(offsetOf(year), 12, 31)); }

bool TaxYear::concerns(double purchaseDate, double saleDate) const {
    if (holds(saleDate)) return true;
    const std::optional<long> bought = kit::dayNumber(purchaseDate);
    const std::optional<long> first = kit::dayNumber(firstDay());
    const std::optional<long> last = kit::dayNumber(lastDay());
    // Day numbers let the window cross the year's ends: for 1990 it runs from 2 December 1989 to
    // 30 January 1991.
    return bought && first && last && *bought >= *first - kWashSaleDays && *bought <= *last + kWashSaleDays;
}

std::vector<ReportLot> realisedSales(const std::vector<ReportLot>& lots, const TaxYear& year) {
    const std::vector<Purchase> purchases = purchasesOf(lots);
    std::vector<ReportLot> sales;
    for (std::size_t i = 0; i < lots.size(); ++i) {
        const ReportLot& lot = lots[i];
        if (lot.isCash() || !year.holds(lot.saleDate)) continue;
        ReportLot& sale = sales.emplace_back(lot);
        // The mark goes on the copy, and the search runs only for a loss; a sale at exactly its
        // cost is not marked.
        sale.washSale = realisedGain(sale) < 0 && boughtAgainNearby(lots, purchases, i);
    }
    return sales;
}

RealisedTotals totalRealised(const std::vector<ReportLot>& sales) {
    RealisedTotals totals;
    for (const ReportLot& sale : sales) {
        // Each sale is added twice, to its term and to the whole, so the two terms' lots add up to
        // those of all.
        add(termOf(sale) == HoldingTerm::Long ? totals.longTerm : totals.shortTerm, sale);
        add(totals.all, sale);
        if (sale.washSale) totals.washSaleLosses += realisedGain(sale);
    }
    return totals;
}

}  // namespace th::reports
