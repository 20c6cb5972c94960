// The demo investor's three years: purchases, account balances, sales by
// each of the four methods, a stock split and a reinvested distribution,
// recorded into the portfolios and the catalog's multipliers the way the
// transactions program records them.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_keys.h"
#include "data/portfolio.h"
#include "demo/price_walk.h"
#include "rules/lot_allocation.h"

namespace th::demo {

inline constexpr std::string_view kGrowth = "GROWTH";
inline constexpr std::string_view kIncome = "INCOME";
// Room for the lots of either portfolio and the user's own.
inline constexpr int kPortfolioCapacity = 63;

struct HistoryEvent {
    enum class Kind { Buy, Balance, Sell, Split, Distribution } kind = Kind::Buy;
    std::string_view portfolio;  // none for a split or distribution
    std::string_view symbol;
    int weekdaysAgo = 0;  // counted back from the last price day
    // Buy: units; Balance: the balance; Sell: units, 0 for all owned;
    // Split: new shares for one old; Distribution: amount per share.
    double amount = 0;
    trans::SaleMethod method = trans::SaleMethod::SelectedLot;
    int selected = 0;  // for a sale of the selected lot: its place in the group
};

// The walks of the priced securities over one calendar.
struct DemoMarket {
    std::vector<double> days;  // weekdays, oldest first
    std::map<std::string, std::vector<DailyBar>, std::less<>> walks;

    // The walk's index of the priced day a number of weekdays back from
    // the last one (a holiday gives the day before it).
    std::size_t dayIndex(int weekdaysAgo) const;
};

// What a user paid or received per share on a day of the walk: the file's
// adjusted close undone for the splits and distributions that came after.
double pricePaid(const DemoMarket& market, std::string_view symbol, std::size_t day);

// Records the history in order of date into new portfolios, changing the
// multipliers and prices of the catalog keys as the splits and
// distributions do; keys holds the catalog's entries.
std::map<std::string, trans::Portfolio, std::less<>> recordHistory(const DemoMarket& market,
                                                                   trans::CatalogKeys& keys);

}  // namespace th::demo
