/*
 * Adds up the open and closed positions in two passes over the lots, which are numbered from 1.
 * The first pass marks cash-type lots overtaken by a later one; the second sums with those marks,
 * so it must come after. An open lot dated after today enters neither sum.
 */
#include "trans/totals.h"

#include <cmath>
#include <vector>

#include "data/lot_values.h"

namespace th::trans {
namespace {

// Rounding gives the year because the day part stays far below 500: 95366 / 1000 is 95.366, hence
// 95.
int yearOf(double date) { return static_cast<int>(std::lround(date / 1000)); }

bool countsAsOpen(const LotRecord& lot, double today) { return lot.isOpen() && !(lot.purchaseDate() > today); }

}  // namespace

Totals computeTotals(const Portfolio& portfolio, const CatalogKeys& catalog, double today) {
    const int n = portfolio.size();
    // A cash-type lot is the current balance when no later lot of its
    // security counts; the lots of a security lie together.
    std::vector<bool> superseded(static_cast<std::size_t>(n) + 1, false);
    for (int i = 1; i < n; ++i) {
        const LotRecord& lot = portfolio.lot(i).record;
        if (!lot.isCashType()) continue;
        for (int j = i + 1; j <= n && portfolio.lot(j).record.lotKey() == lot.lotKey(); ++j)
            if (countsAsOpen(portfolio.lot(j).record, today)) superseded[static_cast<std::size_t>(i)] = true;
    }

    Totals totals;
    const int thisYear = yearOf(today);
    for (int i = 1; i <= n; ++i) {
        const Lot& lot = portfolio.lot(i);
        const LotRecord& record = lot.record;
        if (countsAsOpen(record, today)) {
            if (record.isCashType() && superseded[static_cast<std::size_t>(i)]) continue;
            totals.openCost += record.costBasis();
            // A cash-type lot is its own value, so the catalog is consulted for other lots alone.
            totals.openValue += record.isCashType() ? record.costBasis() : marketValue(lot, catalog);
        } else if (!record.isOpen() && yearOf(record.saleDate()) == thisYear) {
            totals.closedCost += record.costBasis();
            totals.closedProceeds += record.netProceeds();
        }
    }
    return totals;
}

}  // namespace th::trans
