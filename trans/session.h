// The state the transactions program keeps while it runs: the module, the
// active portfolio and the catalog keys held in memory, and where the
// transaction screen stands.
#pragma once

#include <algorithm>
#include <string>

#include "data/catalog_keys.h"
#include "data/portfolio.h"
#include "kit/module.h"
#include "trans/totals.h"

namespace th::trans {

// The list rows of the transaction screen.
inline constexpr int kFirstListRow = 5;
inline constexpr int kLastListRow = 15;
inline constexpr int kWindowRows = kLastListRow - kFirstListRow + 1;

// The data items of a lot row that the selection highlights.
enum Item { kSymbolItem = 1, kUnitsItem, kPurchaseDateItem, kCostItem, kSaleDateOrPriceItem, kValueItem };

struct Session {
    explicit Session(kit::Module& module) : module(module) {}

    kit::Module& module;
    Portfolio portfolio;
    CatalogKeys catalog;
    std::string catalogName;
    std::string portfolioName;
    int selectedColumn = kSymbolItem;
    Totals totals;
    // The work as the last finished command left it: what a session's end
    // (hang-up, termination) saves, never the lot of a purchase half typed.
    Portfolio committedPortfolio;
    CatalogKeys committedCatalog;

    void commit() {
        committedPortfolio = portfolio;
        committedCatalog = catalog;
    }

    int lotCount() const { return portfolio.size(); }
    // The last lot the window shows.
    int lastShown() const { return std::min(portfolio.windowTop + kWindowRows - 1, lotCount()); }
    int selectedRow() const { return kFirstListRow + portfolio.selectedLot - portfolio.windowTop; }
    Lot& selected() { return portfolio.lot(portfolio.selectedLot); }
};

}  // namespace th::trans
