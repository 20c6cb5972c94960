/*
 * Builds short lists of lots in memory and checks which of them count as sales of the tax year
 * 1990, what term each has, which losses are wash sales and what the totals come to. Lots made by
 * lot() go through realisedSales with a tax year, and its result feeds termOf, realisedGain and
 * totalRealised, so no stored file or screen takes part. Lots that are not sales of the year still
 * matter as input, because a purchase that never appears in the result can mark another lot's
 * loss.
 */
#include "rules/realised_gains.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/report_dates.h"

namespace th::reports {
namespace {

using testdates::date;

// Cost and proceeds are totals for the lot, not prices per unit. Leaving out the last two
// arguments gives a lot that is still open, with a sale date of 0.
ReportLot lot(const std::string& portfolio, const std::string& key, double bought, double cost, double sold = 0,
              double proceeds = 0) {
    ReportLot result;
    result.portfolio = portfolio;
    result.lotKey = key;
    result.units = 10;
    result.purchaseDate = bought;
    result.costBasis = cost;
    result.saleDate = sold;
    // An open lot is worth its cost, so it carries no gain or loss; proceeds count only with a
    // sale date above 0.
    result.endValue = sold > 0 ? proceeds : cost;
    return result;
}

struct TermCase {
    const char* what;
    double bought;
    double sold;
    HoldingTerm term;
};

// The term turns on the calendar anniversary, not on a count of months. A purchase of 29 February
// 1988 has its anniversary on 1 March 1989, so a sale that day is still short and one on 2 March
// is long. A purchase number that is no date gives a short term, even with the sale in 1995.
TEST(HoldingTerm, IsLongFromTheDayAfterTheFirstAnniversary) {
    const TermCase cases[] = {
        {"the anniversary itself", date(1989, 6, 15), date(1990, 6, 15), HoldingTerm::Short},
        {"the day after it", date(1989, 6, 15), date(1990, 6, 16), HoldingTerm::Long},
        {"a few months", date(1990, 1, 2), date(1990, 8, 1), HoldingTerm::Short},
        {"bought on 29 February, sold on 28 February", date(1988, 2, 29), date(1989, 2, 28), HoldingTerm::Short},
        {"bought on 29 February, sold on 1 March", date(1988, 2, 29), date(1989, 3, 1), HoldingTerm::Short},
        {"bought on 29 February, sold on 2 March", date(1988, 2, 29), date(1989, 3, 2), HoldingTerm::Long},
        {"over a year end", date(1989, 12, 31), date(1991, 1, 1), HoldingTerm::Long},
        {"a purchase date that is no date", 71400, date(1995, 1, 1), HoldingTerm::Short},
    };
    for (const TermCase& c : cases) EXPECT_EQ(holdingTerm(c.bought, c.sold), c.term) << c.what;
}

const TaxYear k1990{1990};

// The sale of 1 June 1990 at a loss, with another lot of the security.
struct WashCase {
    const char* what;
    // The one thing that differs between the cases: the sold lot beside it stays the same.
    ReportLot other;
    bool washSale;
};

// The window includes both ends: 30 days around 1 June 1990 run from 2 May to 1 July. The
// portfolio does not matter but the lot key does. The open rest of the purchase shares the sold
// lot's date of 1 March 1989, far outside the window, and must not mark it.
TEST(RealisedSales, MarkALossWhenTheSecurityIsBoughtAgainWithinThirtyDays) {
    const ReportLot sold = lot("GROWTH", "HIBM", date(1989, 3, 1), 1000, date(1990, 6, 1), 800);
    const WashCase cases[] = {
        {"bought 30 days before", lot("GROWTH", "HIBM", date(1990, 5, 2), 500), true},
        {"bought 31 days before", lot("GROWTH", "HIBM", date(1990, 5, 1), 500), false},
        {"bought 30 days after", lot("GROWTH", "HIBM", date(1990, 7, 1), 500), true},
        {"bought 31 days after", lot("GROWTH", "HIBM", date(1990, 7, 2), 500), false},
        {"bought on the sale day", lot("GROWTH", "HIBM", date(1990, 6, 1), 500), true},
        {"bought in another portfolio", lot("INCOME", "HIBM", date(1990, 6, 10), 500), true},
        {"bought again and sold again", lot("INCOME", "HIBM", date(1990, 6, 10), 500, date(1990, 6, 20), 510),
         true},
        {"another security", lot("GROWTH", "HXON", date(1990, 6, 10), 500), false},
        {"the open rest of the same purchase", lot("GROWTH", "HIBM", date(1989, 3, 1), 1000), false},
    };
    for (const WashCase& c : cases) {
        // The lot sold again on 20 June is a second sale of the year, so the size has only a lower
        // bound; the loss of 1 June is at index 0 in each case.
        const std::vector<ReportLot> sales = realisedSales({sold, c.other}, k1990);
        ASSERT_GE(sales.size(), 1U) << c.what;
        EXPECT_EQ(sales[0].washSale, c.washSale) << c.what;
    }
}

// The purchase of 5 June is four days after the sale and so within the window, but the sale made
// 200, and only a loss can be marked.
TEST(RealisedSales, ASaleAtAGainIsNoWashSale) {
    const std::vector<ReportLot> sales =
        realisedSales({lot("GROWTH", "HIBM", date(1989, 3, 1), 1000, date(1990, 6, 1), 1200),
                       lot("GROWTH", "HIBM", date(1990, 6, 5), 500)},
                      k1990);
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_FALSE(sales[0].washSale);
}

TEST(RealisedSales, APurchaseInTheNextYearMarksADecemberSale) {
    const std::vector<ReportLot> sales =
        realisedSales({lot("GROWTH", "HIBM", date(1990, 3, 1), 1000, date(1990, 12, 20), 700),
                       lot("GROWTH", "HIBM", date(1991, 1, 10), 650)},
                      k1990);
    // The January purchase is 21 days after the sale. It marks the loss but is no sale itself, so
    // one lot is returned.
    ASSERT_EQ(sales.size(), 1U);
    EXPECT_TRUE(sales[0].washSale);
    // A lot concerns the year if its purchase can mark one of the year's sales: from 30 days
    // before 1 January 1990, which is 2 December 1989, to 30 days after 31 December, which is 30
    // January 1991. A sale date of 0 means still open, and a sale in 1991 does not bring in a
    // purchase outside those dates.
    EXPECT_TRUE(k1990.concerns(date(1991, 1, 30), 0));
    EXPECT_FALSE(k1990.concerns(date(1991, 1, 31), 0));
    EXPECT_TRUE(k1990.concerns(date(1989, 12, 2), 0));
    EXPECT_FALSE(k1990.concerns(date(1989, 12, 1), date(1991, 1, 5)));
}

TEST(RealisedSales, TakeEachPartOfALotSoldInPartsAndOnlySalesInTheYear) {
    const std::vector<ReportLot> lots{
        // One purchase of 20 units sold as 10 in 1990 and 10 in 1991, as the
        // transactions program splits it.
        lot("GROWTH", "HIBM", date(1988, 5, 1), 1000, date(1990, 2, 1), 1500),
        lot("GROWTH", "HIBM", date(1988, 5, 1), 1000, date(1991, 2, 1), 900),
        lot("GROWTH", "HIBM", date(1990, 1, 10), 600, date(1990, 1, 20), 550),
        lot("GROWTH", "HXON", date(1989, 12, 1), 400, date(1989, 12, 31), 390),
        lot("GROWTH", "HXON", date(1990, 4, 1), 400),
        // A cash account's balance record is no sale.
        lot("GROWTH", "AMMKT", date(1990, 3, 1), 5000, date(1990, 3, 2), 5000),
    };
    const std::vector<ReportLot> sales = realisedSales(lots, k1990);
    // Left out are the part sold in 1991, the sale on the last day of 1989, the open lot and the
    // account. The sale of 1 February comes before that of 20 January, so the result is not in
    // order of sale date.
    ASSERT_EQ(sales.size(), 2U);
    EXPECT_EQ(sales[0].saleDate, date(1990, 2, 1));
    EXPECT_EQ(termOf(sales[0]), HoldingTerm::Long);
    EXPECT_EQ(realisedGain(sales[0]), 500);
    EXPECT_FALSE(sales[0].washSale);
    EXPECT_EQ(termOf(sales[1]), HoldingTerm::Short);
    // The loss of 20 January has no other purchase of the security near it.
    EXPECT_DOUBLE_EQ(realisedGain(sales[1]), -50);
    // The lot's own purchase, 10 days before its sale, lies inside the window and must not count
    // against it.
    EXPECT_FALSE(sales[1].washSale);
}

TEST(RealisedTotals, SumByTermAndGiveTheWashSaleLosses) {
    const std::vector<ReportLot> lots{
        lot("GROWTH", "HIBM", date(1988, 5, 1), 1000, date(1990, 2, 1), 1500),   // long, +500
        lot("GROWTH", "HIBM", date(1990, 1, 10), 600, date(1990, 3, 20), 550),   // short, -50
        lot("INCOME", "HIBM", date(1990, 4, 5), 300),                            // marks the loss
        lot("GROWTH", "HXON", date(1988, 1, 4), 800, date(1990, 9, 1), 700.25),  // long, -99.75
    };
    // Long-term proceeds are 1,500 + 700.25 and the cost 1,000 + 800, which leaves 400.25.
    const RealisedTotals totals = totalRealised(realisedSales(lots, k1990));
    EXPECT_EQ(totals.shortTerm.lots, 1);
    EXPECT_DOUBLE_EQ(totals.shortTerm.gain, -50);
    EXPECT_EQ(totals.longTerm.lots, 2);
    EXPECT_DOUBLE_EQ(totals.longTerm.proceeds, 2200.25);
    EXPECT_DOUBLE_EQ(totals.longTerm.cost, 1800);
    EXPECT_DOUBLE_EQ(totals.longTerm.gain, 400.25);
    EXPECT_EQ(totals.all.lots, 3);
    EXPECT_DOUBLE_EQ(totals.all.gain, 350.25);
    // Only the loss of 20 March is marked, by the purchase in INCOME 16 days later; the HXON loss
    // has none near it. The sum keeps its minus sign and is still part of the overall gain, 400.25
    // - 50 = 350.25.
    EXPECT_DOUBLE_EQ(totals.washSaleLosses, -50);
}

TEST(RealisedTotals, AYearWithoutSalesIsEmpty) {
    const std::vector<ReportLot> lots{lot("GROWTH", "HIBM", date(1988, 5, 1), 1000, date(1991, 2, 1), 1500),
                                      lot("GROWTH", "HXON", date(1990, 4, 1), 400)};
    const std::vector<ReportLot> sales = realisedSales(lots, k1990);
    EXPECT_TRUE(sales.empty());
    const RealisedTotals totals = totalRealised(sales);
    EXPECT_EQ(totals.all.lots, 0);
    EXPECT_EQ(totals.all.gain, 0);
    EXPECT_EQ(totals.washSaleLosses, 0);
}

}  // namespace
}  // namespace th::reports
