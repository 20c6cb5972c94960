/*
 * Checks computeTotals on portfolios built lot by lot in memory: which lots count as open or
 * closed on a fixed day, and what they add to cost, value and proceeds. The tests make lots with
 * lotOf, insert them in a portfolio and compare the sums for kToday. No program is run and no file
 * is read.
 */
#include "trans/totals.h"

#include <gtest/gtest.h>

#include <string>

namespace th::trans {
namespace {

constexpr double kToday = 71100;  // day 100 of 1991

// A sale date left at 0 makes an open lot. Units are fixed at 1, so a priced lot's value is simply
// its price.
Lot lotOf(const std::string& key, double date, double cost, double saleDate = 0, double proceeds = 0) {
    Lot lot;
    lot.record.setLotKey(key);
    lot.record.setRawUnits(1);
    lot.record.setPurchaseDate(date);
    lot.record.setCostBasis(cost);
    lot.record.setSaleDate(saleDate);
    lot.record.setNetProceeds(proceeds);
    return lot;
}

TEST(Totals, OpenPositionsCountTodayAndOnlyTheNewestBalance) {
    CatalogKeys catalog;
    catalog.entryCount = 1;
    // Keys are filled from index 1, which priced.catalogIndex refers to below; the 3 is the price
    // the open value uses.
    catalog.keys[1] = {"IABC    ", 0, 3, "ABC"};
    Portfolio portfolio = newPortfolio(31);
    for (const Lot& lot : {lotOf("AMMF", 71001, 100), lotOf("AMMF", 71050, 200), lotOf("AMMF", 71090, 300),
                           lotOf("AMMF", 71200, 999),  // a balance dated after today
                           lotOf("BMARG", 71001, -50)})
        portfolio.insertLot(lot);
    Lot priced = lotOf("IABC", 71100, 10);  // bought today
    priced.catalogIndex = 1;
    portfolio.insertLot(priced);
    portfolio.insertLot(lotOf("IFUTURE", 71101, 1000));  // bought tomorrow
    const Totals totals = computeTotals(portfolio, catalog, kToday);
    // AMMF counts only its 300, BMARG its -50 and IABC its 10, together 260; tomorrow's purchase
    // adds nothing.
    EXPECT_DOUBLE_EQ(totals.openCost, 300 - 50 + 10);
    EXPECT_DOUBLE_EQ(totals.openValue, 300 - 50 + 3);
}

TEST(Totals, APortfolioOfAccountsOnlyCountsEachNewestBalanceOnce) {
    Portfolio portfolio = newPortfolio(31);
    for (const Lot& lot : {lotOf("AMMF", 71001, 100), lotOf("AMMF", 71050, 200), lotOf("BMARG", 71001, -50),
                           lotOf("BMARG", 71060, -70)})
        portfolio.insertLot(lot);
    const Totals totals = computeTotals(portfolio, CatalogKeys{}, kToday);
    EXPECT_DOUBLE_EQ(totals.openCost, 200 - 70);
    EXPECT_DOUBLE_EQ(totals.openValue, 200 - 70);
}

TEST(Totals, ClosedPositionsCountOnlyThisYearsSales) {
    Portfolio portfolio = newPortfolio(31);
    portfolio.insertLot(lotOf("IA", 70001, 100, 70365, 150));   // 31 December of last year
    portfolio.insertLot(lotOf("IB", 70001, 200, 71001, 180));   // 1 January
    portfolio.insertLot(lotOf("IC", 70001, 300, kToday, 390));  // today
    const Totals totals = computeTotals(portfolio, CatalogKeys{}, kToday);
    // IB and IC make 200 + 300, with proceeds 180 + 390. IA was sold one day too early to count.
    EXPECT_DOUBLE_EQ(totals.closedCost, 500);
    EXPECT_DOUBLE_EQ(totals.closedProceeds, 570);
    EXPECT_DOUBLE_EQ(totals.openCost, 0) << "closed lots are not open";
}

}  // namespace
}  // namespace th::trans
