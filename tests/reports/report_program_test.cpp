#include <gtest/gtest.h>

#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

struct Report : ReportsProgram {
    Report() {
        remember({"GROWTH", "IRA"});
        storeCatalog({security('A', "MMF", "MONEY FUND", 5), security('H', "ABC", "ABC CORP", 1),
                      security('H', "XYZ", "XYZ INC", 0, 2)});
    }
};

TEST_F(Report, MergesTwoPortfoliosByDateAndValuesTheLotsSincePurchase) {
    storePortfolio("GROWTH", {lot("HABC", 10, 100, date(1989, 1, 2)), lot("HABC", 10, 300, date(1990, 3, 1))});
    storePortfolio("IRA", {lot("HABC", 10, 200, date(1989, 6, 1)), lot("HXYZ", 5, 50, date(1990, 2, 1))});
    storePrices("DABC.QXP", {{date(1990, 12, 31), 25}, {date(1991, 1, 2), 30}});
    typeSelection("", typedDate(1991, 1, 2));
    run();

    // Lots 1-4 in order of symbol and purchase date, lot 1 on row 5.
    EXPECT_EQ(text(6, 27, 9), "JAN-02-89");
    EXPECT_EQ(text(9, 27, 9), "JUN-01-89");
    EXPECT_EQ(text(12, 27, 9), "MAR-01-90");
    EXPECT_EQ(text(15, 17, 7), "XYZ    ");
    // 10 units at 30.000: 300.00 market value, 200.00 gain over 100.00.
    expectAt(5, 1, "ABC CORP              ");
    expectAt(5, 47, "       300.00");
    expectAt(6, 37, "    30.000");
    expectAt(6, 47, "       200.00");
    expectAt(6, 61, "   24.00");  // months held, below the beta
    // The multiplier doubles XYZ's units; no price file: valued at cost.
    expectAt(14, 37, "    10.000");
    expectAt(15, 40, "missing");
    expectAt(14, 47, "        50.00");
    expectAt(24, 68, "  4/999 full");
}

TEST_F(Report, PeriodReportTakesTheBeginningBalanceAndOmitsLotsSoldBeforeIt) {
    storePortfolio("GROWTH", {lot("AMMF", 0, 1000, date(1989, 6, 1)), lot("AMMF", 0, 1500, date(1989, 12, 1)),
                              lot("AMMF", 0, 1800, date(1990, 6, 1)),
                              lot("HABC", 10, 100, date(1989, 1, 2), date(1989, 12, 1), 150),
                              lot("HABC", 100, 800, date(1989, 1, 2))});
    remember({"GROWTH"});
    // The record at the beginning price date holds -1: the older price counts.
    storePrices("DABC.QXP", {{date(1989, 12, 28), 10}, {date(1989, 12, 29), -1}, {date(1990, 12, 31), 11}});
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 12, 31));
    run();

    EXPECT_EQ(text(24, 68, 12), "  2/999 full");
    // The account: beginning balance 1,500.00, ending 1,800.00.
    expectAt(5, 49, "     1,500.00");
    expectAt(6, 49, "     1,800.00");
    expectAt(6, 64, "  0.00%");
    // ABC from 1,000.00 to 1,100.00 over the year: 10.00%.
    expectAt(8, 39, "    10.000");
    expectAt(8, 49, "     1,000.00");
    expectAt(8, 64, "       100.00(G)");
    expectAt(9, 64, " 10.00%");
}

TEST_F(Report, WeeklyFileGivesThePriceTheDailyFileLacks) {
    storePortfolio("GROWTH", {lot("HABC", 10, 100, date(1989, 1, 2))});
    remember({"GROWTH"});
    storePrices("DABC.QXP", {{date(1990, 12, 27), 9}});
    storePrices("WABC.QXP", {{date(1990, 12, 21), 11}, {date(1990, 12, 28), 12}});
    // Sunday: priced at the Friday before.
    typeSelection("", typedDate(1990, 12, 30));
    run();
    expectAt(6, 37, "    12.000");
    expectAt(5, 47, "       120.00");
}

// The daily file holds the beginning price, the weekly one the ending
// price, behind a newer record: the lot sold in the period reads the daily
// file alone, the one still held finds its ending price in the weekly.
TEST_F(Report, EndingPriceOfALaterLotIsFoundInTheWeeklyFile) {
    storePortfolio("GROWTH", {lot("HABC", 10, 100, date(1989, 1, 2), date(1990, 3, 1), 150),
                              lot("HABC", 10, 100, date(1989, 2, 1))});
    remember({"GROWTH"});
    storePrices("DABC.QXP", {{date(1989, 12, 29), 10}});
    storePrices("WABC.QXP", {{date(1990, 6, 29), 12}, {date(1990, 7, 6), 13}});
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 6, 29));
    run();
    expectAt(6, 40, "item sold");
    expectAt(9, 39, "    12.000");
    expectAt(9, 49, "       120.00");
}

// A lot bought or sold on a report date, in the period report from January
// 1 to December 31, 1990 and in the report as of December 31 (no beginning
// date): whether it is taken, counts as held at the beginning ("purchased"
// otherwise) and counts as sold ("item sold").
TEST_F(Report, LotsOnTheReportDates) {
    const struct {
        const char* name;
        double purchased;
        double sold;
        bool periodReport;
        bool taken;
        bool heldAtBeginning;
        bool itemSold;
    } cases[] = {
        {"BoughtOnTheBeginningDate", date(1990, 1, 1), 0, true, true, false, false},
        {"SoldOnTheBeginningDate", date(1989, 1, 2), date(1990, 1, 1), true, true, true, true},
        {"SoldOnTheEndingDate", date(1989, 1, 2), date(1990, 12, 31), true, true, true, true},
        {"SoldOnTheEndingDateAsOfIt", date(1989, 1, 2), date(1990, 12, 31), false, false, false, false},
    };
    remember({"GROWTH"});
    storePrices("DABC.QXP", {{date(1989, 12, 29), 10}, {date(1990, 12, 31), 11}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storePortfolio("GROWTH", {lot("HABC", 10, 100, c.purchased, c.sold, 150)});
        typeSelection(c.periodReport ? typedDate(1990, 1, 1) : "", typedDate(1990, 12, 31));
        run();
        ASSERT_EQ(message() != testing::messageLine("No data was selected-try again."), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(text(5, 40, 9) != "purchased", c.heldAtBeginning);
        EXPECT_EQ(text(6, 40, 9) == "item sold", c.itemSold);
    }
}

}  // namespace
}  // namespace th::reports::fixtures
