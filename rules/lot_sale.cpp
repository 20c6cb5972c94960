/*
 * Carries a sale from the portfolio to the allocation and back. securityGroup finds the
 * neighbouring lots with the same key, saleLots copies them, and recordSale writes the allocated
 * copy back. The copy is tied to the portfolio by position alone, so no lot may be added or
 * removed between these steps. A split takes another path and changes only the catalog key.
 */
#include "rules/lot_sale.h"

#include <algorithm>

#include "data/lot_values.h"
#include "rules/price_factor.h"

namespace th::trans {

namespace {

// Common stock, mutual funds, warrants and call and put options can split
// or take a distribution.
constexpr int kFirstSplitType = 8;
constexpr int kLastSplitType = 12;

bool hasOpenLot(const Portfolio& portfolio, LotGroup group) {
    for (int i = group.last; i >= group.first; --i)
        if (portfolio.lot(i).record.isOpen()) return true;
    return false;
}

}  // namespace

std::string_view saleRefusal(const Portfolio& portfolio, int selected) {
    if (portfolio.size() == 0) return kNoPortfolioData;
    const LotRecord& lot = portfolio.lot(selected).record;
    if (lot.isCashType()) return "Can't (S)ell this type of security.";
    if (!lot.isOpen()) return "Can only (S)ell an open purchase lot.";
    return {};
}

std::string_view priceFactorRefusal(const Portfolio& portfolio, int selected) {
    constexpr std::string_view notHere = "Can't apply distribution or split here.";
    if (portfolio.size() == 0) return kNoPortfolioData;
    const Lot& lot = portfolio.lot(selected);
    const int type = lot.record.typeNumber();
    if (type < kFirstSplitType || type > kLastSplitType) return notHere;
    // Index 0 means the lot has no catalog entry, and applyPriceFactor looks the entry up without
    // testing for that.
    if (lot.catalogIndex == 0) return "Security is missing from the catalog.";
    // The selected lot itself may be closed, as long as another lot of its group is open.
    if (!hasOpenLot(portfolio, securityGroup(portfolio, selected))) return notHere;
    return {};
}

// Widens the range both ways while the neighbours share the key, so lots of one security must
// stand together. Lots are numbered from 1 to size(), and a lone lot gives first equal to last.
LotGroup securityGroup(const Portfolio& portfolio, int lot) {
    const LotKey key = portfolio.lot(lot).record.lotKey();
    LotGroup group{lot, lot};
    while (group.first > 1 && portfolio.lot(group.first - 1).record.lotKey() == key) --group.first;
    while (group.last < portfolio.size() && portfolio.lot(group.last + 1).record.lotKey() == key) ++group.last;
    return group;
}

std::vector<SaleLot> saleLots(const Portfolio& portfolio, const CatalogKeys& keys, LotGroup group) {
    std::vector<SaleLot> lots;
    for (int i = group.first; i <= group.last; ++i) {
        const Lot& lot = portfolio.lot(i);
        // The changed flag stays false here, so recordSale later writes only the lots that the
        // allocation marked.
        SaleLot sale;
        sale.units = units(lot, keys);
        sale.costBasis = lot.record.costBasis();
        sale.purchaseDate = lot.record.purchaseDate();
        sale.saleDate = lot.record.saleDate();
        sale.unitsSold = lot.record.unitsSold();
        sale.netProceeds = lot.record.netProceeds();
        lots.push_back(sale);
    }
    return lots;
}

std::optional<int> recordSale(Portfolio& portfolio, const CatalogKeys& keys, LotGroup group,
                              const std::vector<SaleLot>& allocated, const SaleOutcome& outcome) {
    // Until the remainder is inserted, the allocated lots behind it stand
    // one place lower in the portfolio.
    const int remainderAt = outcome.brokenLot ? *outcome.brokenLot + 1 : -1;
    for (int i = 0; i < static_cast<int>(allocated.size()); ++i) {
        const SaleLot& sale = allocated[i];
        if (!sale.changed || i == remainderAt) continue;
        // With group.first 5 and brokenLot 1, the remainder is entry 2; entry 1 goes to lot 6 and
        // entry 3 to lot 7, which becomes lot 8 after the insertion. A last-in first-out sale does
        // change lots behind the remainder.
        LotRecord& record = portfolio.lot(group.first + i - (remainderAt >= 0 && i > remainderAt ? 1 : 0)).record;
        record.setSaleDate(sale.saleDate);
        record.setUnitsSold(sale.unitsSold);
        record.setNetProceeds(sale.netProceeds);
    }
    portfolio.lotsChanged = true;
    if (!outcome.brokenLot) return std::nullopt;

    const int sold = group.first + *outcome.brokenLot;
    Lot& soldPart = portfolio.lot(sold);
    const double multiplier = unitMultiplier(soldPart, keys);
    // The copy already holds the sale written by the loop, so its sale fields are cleared below;
    // otherwise the open remainder would count as sold.
    Lot remainder = soldPart;
    // Allocated units are multiplied out and the record keeps raw ones: 200 units at a multiplier
    // of 100 are stored as 2.
    soldPart.record.setRawUnits(allocated[*outcome.brokenLot].units / multiplier);
    soldPart.record.setCostBasis(allocated[*outcome.brokenLot].costBasis);
    remainder.record.setRawUnits(allocated[remainderAt].units / multiplier);
    remainder.record.setCostBasis(allocated[remainderAt].costBasis);
    remainder.record.setUnitsSold(0);
    remainder.record.setSaleDate(0);
    remainder.record.clearSecondReserve();
    remainder.record.setNetProceeds(0);
    // The order puts it behind every lot of the same key and date; it
    // belongs right behind the sold part, among lots that all compare equal.
    const int placed = portfolio.insertLot(remainder);
    const auto lots = portfolio.lots.begin();
    // Moves the new lot forward to sold + 1 and shifts those between back by one: with sold 4 and
    // placed 7, 7 becomes 5, while 5 and 6 become 6 and 7.
    std::rotate(lots + sold + 1, lots + placed, lots + placed + 1);
    return sold;
}

// The lot only locates its catalog entry and is not changed itself, so just catalogChanged is set.
void applyPriceFactor(CatalogKeys& keys, const Lot& lot, double factor) {
    CatalogKey& key = keys.key(lot.catalogIndex);
    const MultiplierAndPrice after = applyPriceFactor({key.unitMultiplier, key.currentPrice}, factor);
    key.unitMultiplier = after.unitMultiplier;
    key.currentPrice = after.currentPrice;
    keys.catalogChanged = true;
}

}  // namespace th::trans
