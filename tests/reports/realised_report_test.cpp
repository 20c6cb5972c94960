/*
 * Runs the reports program on stored portfolios, a catalog and price files, and compares its
 * screen text at fixed rows and columns, its messages and its printout. The first fixture covers
 * the list and totals of a tax year's sales, the second the returns page reached from the totals
 * of a period report. Each constructor stores the data before any key is typed, and the tests then
 * choose the page with further keys. The last test skips the program and gives made-up figures
 * straight to returnsTable.
 */
#include <gtest/gtest.h>

#include <string>

#include "rules/returns_lines.h"
#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

// Exactly two of the five stored lots are sales of 1990: ABC at a loss of 200 and XYZ at a gain of
// 150. The other XYZ sale falls in December 1989. The purchase that makes the ABC loss a wash sale
// is in IRA, so the mark appears only if both portfolios are read.
struct TaxYearReport : ReportsProgram {
    TaxYearReport() {
        remember({"GROWTH", "IRA"});
        storeCatalog({security('H', "ABC", "ABC CORP"), security('H', "XYZ", "XYZ INC")});
        storePortfolio("GROWTH", {lot("HABC", 10, 1000, date(1988, 5, 1), date(1990, 3, 15), 800),
                                  lot("HXYZ", 5, 400, date(1989, 1, 2), date(1989, 12, 20), 300),
                                  lot("HXYZ", 5, 500, date(1990, 1, 10), date(1990, 6, 1), 650)});
        // ABC bought again in the other portfolio 17 days after the loss;
        // an account's balance record is no sale.
        storePortfolio("IRA", {lot("HABC", 10, 900, date(1990, 4, 1)),
                               lot("AMMF", 0, 2000, date(1990, 2, 1), date(1990, 2, 2), 2000)});
    }

    // The report of the ending date's year, whatever the beginning date.
    void selectYearOf(int year) {
        // Both dates lie in the year asked for, so the year alone separates the 1990 list from the
        // empty one of 1991.
        selectionKeys = "Y\r\r" + typedDate(year, 2, 1) + typedDate(year, 7, 4) + "R";
        h.platform.type(selectionKeys);
    }
};

TEST_F(TaxYearReport, ListsTheYearsSalesWithTheirTermsAndWashSales) {
    selectYearOf(1990);
    run();
    expectAt(1, 1, "GAINS/LOSSES REALIZED IN THE TAX YEAR 1990, BY TAX LOT");
    // The count covers the year's sales, not the lots stored.
    expectAt(24, 68, "  2/999 full");
    // Each sale takes two lines and an empty one. Purchase date and proceeds stand above sale date
    // and cost, with the gain or loss and the term to the right.
    expectAt(5, 1, "ABC CORP              GROWTH    MAY-01-88        800.00        200.00(L)  LONG");
    expectAt(6, 1, "COMMON STOCK ABC         10.000 MAR-15-90      1,000.00 WASH SALE");
    expectAt(8, 1, "XYZ INC               GROWTH    JAN-10-90        650.00        150.00(G)  SHORT");
    // The trailing blanks reach into the columns where WASH SALE stands on the ABC line, so they
    // show that this sale is not marked.
    expectAt(9, 33, "JUN-01-90        500.00      ");
    // This row stays empty because there is no second format to offer.
    EXPECT_TRUE(h.platform.row(21).find_first_not_of(' ') == std::string::npos);
}

TEST_F(TaxYearReport, TotalsByTermWithTheWashSaleLosses) {
    selectYearOf(1990);
    runAfter("T");
    expectAt(1, 1, "GAINS/LOSSES REALIZED IN THE TAX YEAR 1990");
    // XYZ is the short-term sale, 650 - 500 = 150, and ABC the long-term one, 800 - 1,000 = -200;
    // together they lose 50.
    expectAt(5, 1, "SHORT TERM           1         650.00         500.00         150.00");
    expectAt(6, 1, "LONG TERM            1         800.00       1,000.00        -200.00");
    expectAt(8, 1, "TOTALS               2       1,450.00       1,500.00         -50.00");
    expectAt(10, 1, "LOSSES OF THE SALES MARKED AS WASH SALES");
    // The whole ABC loss is given, with its minus sign, and it stays in the totals above.
    expectAt(10, 55, "      -200.00");
    expectAt(24, 1, "Press the Esc key when finished viewing.");
}

TEST_F(TaxYearReport, HasNoOtherFormatToSwitchTo) {
    selectYearOf(1990);
    runAfter(std::string("\t"));
    EXPECT_EQ(message(), messageLine("Wrong key pressed, try again."));
}

TEST_F(TaxYearReport, PrintsTheSalesAndTheTotals) {
    selectYearOf(1990);
    runAfter("PN");
    const std::string printed = h.platform.printed();
    EXPECT_NE(printed.find("GAINS/LOSSES REALIZED IN THE TAX YEAR 1990"), std::string::npos);
    EXPECT_NE(printed.find("WASH SALE"), std::string::npos);
    // The list writes the term as LONG, so LONG TERM comes from the totals, which must follow the
    // last sale.
    EXPECT_LT(printed.find("XYZ INC"), printed.find("LONG TERM"));
}

TEST_F(TaxYearReport, AYearWithoutSalesHasNoData) {
    selectYearOf(1991);
    run();
    EXPECT_EQ(message(), messageLine("No data was selected-try again."));
}

// One lot bought on the first day of a year for 1,000.00 and worth
// 1,100.00 a year later, and an account.
struct PeriodReturnsPage : ReportsProgram {
    PeriodReturnsPage() {
        remember({"GROWTH"});
        storeCatalog({security('A', "MMF", "MONEY FUND"), security('H', "ABC", "ABC CORP")});
        // The two records of the account, 500 and then 700, must leave no trace in the returns,
        // which cover securities only. ABC is bought on the beginning date itself and so counts as
        // a purchase in the period, not as a value held at its start.
        storePortfolio("GROWTH", {lot("AMMF", 0, 500, date(1989, 6, 1)), lot("AMMF", 0, 700, date(1990, 6, 1)),
                                  lot("HABC", 10, 1000, date(1990, 1, 1))});
        storePrices("DABC.QXP", {{date(1989, 12, 29), 100}, {date(1991, 1, 1), 110}});
        typeSelection(typedDate(1990, 1, 1), typedDate(1991, 1, 1));
    }
};

TEST_F(PeriodReturnsPage, ShowsBothReturnsAndTheReconciliationFromTheTotals) {
    runAfter("T");
    expectAt(24, 50, "R=Returns of the period");
    runAfter("TR");
    expectAt(3, 1, "RETURNS OF THE SECURITIES OVER THE PERIOD (CASH ACCOUNTS LEFT OUT)");
    expectAt(5, 1, "MONEY-WEIGHTED RETURN, AS AN ANNUAL RATE");
    // The money goes in once, on the first day, and 1,000 grows to 1,100 over 365 days. With no
    // later flow both methods give 10%, and the annual rate equals the rate for the period.
    expectAt(5, 73, " 10.00%");
    expectAt(6, 1, "TIME-WEIGHTED RETURN FOR THE PERIOD OF 365 DAYS");
    expectAt(6, 73, " 10.00%");
    expectAt(8, 1, "  VALUE AT THE BEGINNING OF THE PERIOD");
    // The rows add up: 0.00 at the beginning, 1,000.00 bought and 100.00 gained make 1,100.00 on
    // row 13, which must agree with the value on row 14.
    expectAt(8, 67, "         0.00");
    expectAt(9, 67, "     1,000.00");
    expectAt(11, 67, "       100.00");
    expectAt(13, 67, "     1,100.00");
    expectAt(14, 67, "     1,100.00");
    expectAt(15, 1, "  The values reconcile.");
    expectAt(24, 1, "Press the Esc key when finished viewing.");
}

TEST_F(PeriodReturnsPage, EscGoesBackToTheTotalsAndThePrintoutEndsWithTheReturns) {
    runAfter("TR\x1b");
    expectAt(3, 1, "TYPE OF           BEGINNING OF PERIOD");
    runAfter("PN");
    const std::string printed = h.platform.printed();
    // The printout puts the returns after the table of totals, although the screen shows them only
    // on request.
    EXPECT_LT(printed.find("NET UNREALIZED DOLLAR GAIN/LOSS"), printed.find("MONEY-WEIGHTED RETURN"));
    EXPECT_NE(printed.find("The values reconcile."), std::string::npos);
}

TEST_F(PeriodReturnsPage, TheGainsFormatHasNoReturnsPage) {
    // T opens the totals and Tab switches them to the gains format, where R is refused even though
    // a beginning date was given.
    runAfter("T\tR");
    EXPECT_EQ(message(), messageLine("Wrong key pressed, try again."));
}

// ABC held from before the period and sold on 2 July at its close of 120;
// XYZ bought that day at its close of 50, closing the year at 55: the
// prices' path is 1.2 x 1.1 whatever the money, 32% over the 364 days.
TEST_F(ReportsProgram, TimeWeightedReturnOverASaleAndAPurchaseAtTheDaysCloses) {
    remember({"GROWTH"});
    storeCatalog({security('H', "ABC", "ABC CORP"), security('H', "XYZ", "XYZ INC")});
    // Proceeds of 1,200 are 10 units at 120 and the cost of 500 is 10 units at 50, so both flows
    // take place exactly at the day's closes.
    storePortfolio("GROWTH", {lot("HABC", 10, 800, date(1989, 5, 1), date(1990, 7, 2), 1200),
                              lot("HXYZ", 10, 500, date(1990, 7, 2))});
    storePrices("DABC.QXP", {{date(1989, 12, 29), 100}, {date(1990, 7, 2), 120}});
    storePrices("DXYZ.QXP", {{date(1990, 7, 2), 50}, {date(1990, 12, 31), 55}});
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 12, 31));
    runAfter("TR");
    // At 364 days the money-weighted return is given for the period; the 365 days of the fixture
    // above give an annual rate.
    expectAt(6, 1, "MONEY-WEIGHTED RETURN FOR THE PERIOD OF 364 DAYS");
    expectAt(7, 1, "TIME-WEIGHTED RETURN FOR THE PERIOD OF 364 DAYS");
    expectAt(7, 73, " 32.00%");
    expectAt(16, 1, "  The values reconcile.");
}

TEST(ReturnsLines, FlagADifferenceAboveACentAsAFaultOfTheData) {
    PeriodReturns returns;
    returns.days = 200;
    // The first four amounts lead to 1,000 + 300 - 400 + 200 = 1,100.00, which is 0.50 below the
    // ending value of 1,100.50, so the last line reports -0.50.
    returns.reconciliation = {1000, 300, 400, 200, 1100.50};
    const std::vector<ReportLine> lines = returnsTable(returns);
    const std::string last = plainText(lines.back());
    EXPECT_EQ(last.substr(0, 25), "*** FAULT IN THE DATA ***");
    EXPECT_NE(last.find("-0.50"), std::string::npos);
    EXPECT_EQ(lines.back().front().role, kit::Role::SteadyMessage);
}

}  // namespace
}  // namespace th::reports::fixtures
