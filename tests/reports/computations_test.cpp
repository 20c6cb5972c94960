/*
 * Checks the arithmetic of the gains and performance reports, from the months between two dates up
 * to the totals by type. Most tests build lots by hand and pass them to computeLots with the
 * report dates and a source of prices. It writes values and rates into the lots and sums into a
 * TypeTotals, and the figures and totals functions then read these, so it has to run first.
 * Expected rates are worked out from small round numbers.
 */
#include "rules/report_computations.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/reports/report_dates.h"

namespace th::reports {
namespace {

using testdates::date;

struct MonthsCase {
    const char* name;
    double start;
    double end;
    double months;
};
// GoogleTest finds this function by its argument type and prints the name instead of the raw bytes
// of the case.
void PrintTo(const MonthsCase& c, std::ostream* out) { *out << c.name; }

class MonthsBetween : public ::testing::TestWithParam<MonthsCase> {};

TEST_P(MonthsBetween, CountsCalendarMonthsWithADayFraction) {
    const MonthsCase& c = GetParam();
    // The result is compared in float precision, so the expected double is narrowed first.
    EXPECT_FLOAT_EQ(monthsBetween(c.start, c.end), static_cast<float>(c.months));
}

// If the end day lies before the start day, a month is borrowed. From 15 January to 10 March is
// one month and 10 + 28 - 15 = 23 days of February's 28. Without borrowing, the end month gives
// the divisor: from 28 February to 31 March is one month and 3 days of 31. A missing start, or one
// after the end, gives 0.
INSTANTIATE_TEST_SUITE_P(
    Dates, MonthsBetween,
    ::testing::Values(MonthsCase{"BorrowsFebruary", date(1990, 1, 15), date(1990, 3, 10), 1 + 23.0 / 28},
                      MonthsCase{"HalfAYearAcrossTheYearEnd", date(1990, 7, 1), date(1991, 1, 1), 6},
                      MonthsCase{"BorrowsALeapFebruary", date(1991, 1, 30), date(1992, 3, 15), 13 + 14.0 / 29},
                      MonthsCase{"EndMonthGivesTheFraction", date(1991, 2, 28), date(1991, 3, 31), 1 + 3.0 / 31},
                      MonthsCase{"BorrowsDecemberForAJanuaryEnd", date(1990, 12, 20), date(1991, 1, 10),
                                 21.0 / 31},
                      MonthsCase{"SameDay", date(1990, 5, 5), date(1990, 5, 5), 0},
                      MonthsCase{"StartAfterEnd", date(1991, 1, 2), date(1991, 1, 1), 0},
                      MonthsCase{"NoStart", 0, date(1991, 1, 1), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnnualRate, CompoundsOverTwelveMonthsAndGuardsItsRange) {
    EXPECT_NEAR(annualRate(1.1, 12), 10.00, 1e-9);
    // Growth by 1.21 in six months happens twice in a year: 1.21 * 1.21 = 1.4641, or 46.41
    // percent.
    EXPECT_NEAR(annualRate(1.21, 6), 46.41, 1e-9);
    EXPECT_EQ(annualRate(1000, 12), kNotAvailable);
    EXPECT_EQ(annualRate(999, 1), kNotAvailable);  // far above 999.99%
    EXPECT_EQ(annualRate(0, 12), kNotAvailable);   // -100% is not shown
}

ReportLot pricedLot(std::string key, double units, double cost, double purchased) {
    ReportLot lot;
    // Keys are eight characters long, filled up with blanks. In these tests the first letter
    // decides the row of the totals: A is 1, B is 2 and H is 8, while row 0 takes all lots
    // together.
    key.resize(8, ' ');
    lot.lotKey = key;
    lot.name = "SOME COMPANY        ";
    lot.units = units;
    lot.costBasis = cost;
    // The value starts at cost. Tests with a sold lot replace it with the proceeds of the sale.
    lot.endValue = cost;
    lot.purchaseDate = purchased;
    return lot;
}

// A cash account has no units: its balance is both cost and ending value. The beginning balance is
// set by hand, as no price could supply it.
ReportLot cashLot(double balance, double beginBalance, double income) {
    ReportLot lot = pricedLot("AMONEY", 0, balance, date(1989, 6, 1));
    lot.beginValue = beginBalance;
    lot.lotIncome = income;
    return lot;
}

// Prices by symbol, and how often each was asked for.
struct PriceList {
    std::map<std::string, CachedPrices> prices;
    // Holds one entry for each call of the fetch function, in order, so repeated requests can be
    // seen.
    std::vector<std::string> asked;

    PriceFetch fetch() {
        // The function keeps a pointer to this list, which must therefore live as long as the
        // function is used.
        return [this](const ReportLot& lot, PriceNeeds, CachedPrices& cache) {
            asked.push_back(lot.lotKey);
            // For a symbol without prices the cache stays as it was and the call still succeeds: a
            // missing price is not an error.
            if (auto found = prices.find(lot.lotKey); found != prices.end()) cache = found->second;
            return true;
        };
    }
};

// A begin of 0 means that the report has no beginning date.
ReportSelection period(double begin, double end) {
    ReportSelection selection;
    setReportDates(selection, begin, end);
    return selection;
}

TEST(ComputeLots, LotHeldThroughAYearGainsTenPercent) {
    std::vector<ReportLot> lots{pricedLot("HABC", 100, 800, date(1988, 3, 1))};
    PriceList list;
    list.prices["HABC    "] = {10, 11};
    TypeTotals totals;
    const ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    ASSERT_TRUE(computeLots(lots, selection, list.fetch(), totals));

    // The lot was bought before the period, so it begins at 100 units * 10, not at its cost of
    // 800. The gain of 100 is measured from there.
    EXPECT_DOUBLE_EQ(lots[0].beginValue, 1000);
    EXPECT_DOUBLE_EQ(lots[0].endValue, 1100);
    const LotFigures figures = performanceFigures(lots[0], selection);
    EXPECT_DOUBLE_EQ(figures.gain, 100);
    EXPECT_NEAR(*figures.appreciation, 10.00, 1e-4);
    EXPECT_DOUBLE_EQ(totals.unrealizedChange[0], 100);
    EXPECT_NEAR(*performanceTotals(totals, 8).appreciation, 10.00, 1e-4);
}

TEST(ComputeLots, HalfYearLotWithIncomeCompoundsAndAddsItsYield) {
    std::vector<ReportLot> lots{pricedLot("HXYZ", 100, 1000, date(1990, 7, 1))};
    lots[0].lotIncome = 50;
    PriceList list;
    list.prices["HXYZ    "] = {kPriceUnknown, 12.10};
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(0, date(1991, 1, 1)), list.fetch(), totals));

    EXPECT_DOUBLE_EQ(lots[0].endValue, 1210);
    EXPECT_FLOAT_EQ(lots[0].monthsHeld, 6);
    const LotFigures figures = gainsFigures(lots[0]);
    // The value grew from 1000 to 1210 in six months, a factor of 1.21, which compounds to 46.41
    // percent a year.
    EXPECT_NEAR(*figures.appreciation, 46.41, 1e-9);
    // The income of 50 on the ending value of 1210 adds 4.13 percent. This yield is not scaled up
    // to a year.
    EXPECT_NEAR(*figures.totalReturn, 50.54, 0.005);
    EXPECT_NEAR(*gainsTotals(totals, 0).appreciation, 46.41, 1e-9);
}

TEST(ComputeLots, ReadsEachSecuritysPricesOnce) {
    // The three lots of HAAA follow one another, so one request serves them all.
    std::vector<ReportLot> lots{
        pricedLot("HAAA", 1, 10, date(1990, 1, 2)), pricedLot("HAAA", 1, 10, date(1990, 2, 2)),
        pricedLot("HAAA", 1, 10, date(1990, 3, 2)), pricedLot("HBBB", 1, 10, date(1990, 1, 2))};
    PriceList list;  // no prices at all: each security still asked once
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(0, date(1991, 1, 1)), list.fetch(), totals));
    EXPECT_EQ(list.asked, (std::vector<std::string>{"HAAA    ", "HBBB    "}));
}

// The first lot, sold in the period, needs only its beginning price; the
// next one of the security, still held, its ending price too.
TEST(ComputeLots, APriceOnlyALaterLotNeedsIsLookedForThen) {
    ReportLot sold = pricedLot("HABC", 10, 100, date(1989, 1, 2));
    sold.saleDate = date(1990, 6, 1);
    sold.endValue = 150;
    std::vector<ReportLot> lots{sold, pricedLot("HABC", 10, 100, date(1989, 2, 1))};
    std::vector<PriceNeeds> asked;
    const PriceFetch fetch = [&asked](const ReportLot&, PriceNeeds needs, CachedPrices& cache) {
        asked.push_back(needs);
        // Only the price asked for is filled in. After the sold lot the ending price is therefore
        // still open, and the second lot has to ask again.
        if (needs.begin) cache.begin = 10;
        if (needs.end) cache.end = 12;
        return true;
    };
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(date(1990, 1, 1), date(1990, 12, 31)), fetch, totals));
    EXPECT_DOUBLE_EQ(lots[1].endPrice, 12);
    EXPECT_DOUBLE_EQ(lots[1].endValue, 120);
    // An assertion and not an expectation, because the next lines read the second entry.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[1].begin) << "the beginning price is known already";
    EXPECT_TRUE(asked[1].end);
}

TEST(ComputeLots, MissingPricesValueALotAtCost) {
    std::vector<ReportLot> lots{pricedLot("HABC", 10, 500, date(1989, 1, 2))};
    lots[0].lotIncome = 20;
    PriceList list;
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(0, date(1991, 1, 1)), list.fetch(), totals));
    EXPECT_DOUBLE_EQ(lots[0].endPrice, 0);
    // The price of 0 must not be multiplied in: the lot keeps its cost of 500 as its value.
    EXPECT_DOUBLE_EQ(lots[0].endValue, 500);
    const LotFigures figures = gainsFigures(lots[0]);
    EXPECT_DOUBLE_EQ(figures.gain, 0);
    EXPECT_DOUBLE_EQ(*figures.appreciation, 0);
    // The return is the income alone, 20 on 500.
    EXPECT_DOUBLE_EQ(*figures.totalReturn, 4);
}

TEST(ComputeLots, LotHeldUnderAMonthHasNoPeriodRateButAZeroRateSincePurchase) {
    // From 10 to 31 December is less than a month, too short to be scaled up to a year.
    std::vector<ReportLot> lots{pricedLot("HABC", 10, 100, date(1990, 12, 10))};
    lots[0].lotIncome = 5;
    PriceList list;
    list.prices["HABC    "] = {kPriceUnknown, 11};
    TypeTotals totals;
    const ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    ASSERT_TRUE(computeLots(lots, selection, list.fetch(), totals));
    // The performance report has no rate to show, while the gains report below shows 0 and adds
    // the plain yield of 5 on 110.
    EXPECT_FALSE(performanceFigures(lots[0], selection).appreciation);
    EXPECT_FALSE(performanceFigures(lots[0], selection).totalReturn);
    const LotFigures sincePurchase = gainsFigures(lots[0]);
    EXPECT_DOUBLE_EQ(*sincePurchase.appreciation, 0);
    EXPECT_NEAR(*sincePurchase.totalReturn, 100 * 5 / 110.0, 1e-9);
}

TEST(ComputeLots, ValueGrownAThousandfoldHasNoRate) {
    // Over 36 months a factor of 1000 is tenfold a year, or 900 percent, which would still fit
    // below 999.99. The growth factor itself is what rules the rate out.
    std::vector<ReportLot> lots{pricedLot("HABC", 1000, 1, date(1988, 1, 4))};
    PriceList list;
    list.prices["HABC    "] = {kPriceUnknown, 1};  // 1000.00 for a cost of 1.00
    TypeTotals totals;
    const ReportSelection selection = period(0, date(1991, 1, 4));
    ASSERT_TRUE(computeLots(lots, selection, list.fetch(), totals));
    EXPECT_EQ(lots[0].purchaseAppreciation, kNotAvailable);
    // The marker stored in the lot becomes an empty value in the figures.
    EXPECT_FALSE(gainsFigures(lots[0]).appreciation);
    EXPECT_FALSE(gainsFigures(lots[0]).totalReturn);
}

TEST(ComputeLots, TypeBoughtDuringThePeriodHasNoTotalsRates) {
    std::vector<ReportLot> lots{pricedLot("HABC", 10, 100, date(1990, 3, 1))};
    PriceList list;
    list.prices["HABC    "] = {kPriceUnknown, 12};
    TypeTotals totals;
    const ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    ASSERT_TRUE(computeLots(lots, selection, list.fetch(), totals));
    EXPECT_TRUE(performanceFigures(lots[0], selection).appreciation);
    const TotalsRates rates = performanceTotals(totals, 8);
    // The lot itself has a rate, from its cost of 100 to 120. Its type held nothing when the
    // period began, so the totals have no beginning value to grow from.
    EXPECT_FALSE(rates.appreciation);
    EXPECT_FALSE(rates.totalReturn);
}

TEST(ComputeLots, LotSoldDuringThePeriodRealisesItsGainFromTheBeginningValue) {
    ReportLot sold = pricedLot("HABC", 100, 700, date(1988, 1, 4));
    sold.saleDate = date(1990, 7, 1);
    sold.endValue = 1200;  // net proceeds
    std::vector<ReportLot> lots{sold};
    PriceList list;
    // The 99 must leave no trace: a lot sold in the period ends at its proceeds.
    list.prices["HABC    "] = {10, 99};
    TypeTotals totals;
    const ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    ASSERT_TRUE(computeLots(lots, selection, list.fetch(), totals));

    EXPECT_DOUBLE_EQ(lots[0].endValue, 1200);
    EXPECT_DOUBLE_EQ(performanceFigures(lots[0], selection).gain, 200);
    // The realized gain is counted from cost, 1200 - 700 = 500. Of this, 300 was already in the
    // beginning value of 1000 and is taken back as unrealized change, so the two add up to the 200
    // gained in the period.
    EXPECT_DOUBLE_EQ(totals.realizedGain[0], 500);
    EXPECT_DOUBLE_EQ(totals.unrealizedChange[0], -300);
    // Nothing of the lot is held at the end, so it adds no market value.
    EXPECT_DOUBLE_EQ(totals.endMarketValue[0], 0);
    EXPECT_NEAR(lots[0].periodAppreciation, 44.0, 1e-9);  // 1.2 over six months
}

TEST(ComputeLots, LotBoughtAndSoldInThePeriodReadsNoPrices) {
    ReportLot sold = pricedLot("HABC", 10, 1000, date(1990, 2, 1));
    sold.saleDate = date(1990, 8, 1);
    sold.endValue = 1100;
    std::vector<ReportLot> lots{sold};
    PriceList list;
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(date(1990, 1, 1), date(1990, 12, 31)), list.fetch(), totals));
    // The lot begins at its cost and ends at its proceeds, so neither end of the period needs a
    // price.
    EXPECT_TRUE(list.asked.empty());
    // A factor of 1.1 over the six months from February to August compounds to 21 percent.
    EXPECT_NEAR(lots[0].periodAppreciation, 100 * (1.1 * 1.1 - 1), 1e-9);
}

TEST(ComputeLots, CashAccountsShowNoAppreciationAndTheirInterestYield) {
    std::vector<ReportLot> lots{cashLot(2000, 1500, 100)};
    PriceList list;
    TypeTotals totals;
    const ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    ASSERT_TRUE(computeLots(lots, selection, list.fetch(), totals));
    // The balances are the values of a cash account, so no price is asked for.
    EXPECT_TRUE(list.asked.empty());
    EXPECT_DOUBLE_EQ(totals.beginMarketValue[1], 1500);
    EXPECT_DOUBLE_EQ(totals.endCostBasis[1], 2000);
    for (const LotFigures& figures : {performanceFigures(lots[0], selection), gainsFigures(lots[0])}) {
        // The rise from 1500 to 2000 does not count as appreciation. What remains is the interest,
        // 100 on the ending balance of 2000, or 5 percent.
        EXPECT_DOUBLE_EQ(*figures.appreciation, 0);
        EXPECT_DOUBLE_EQ(*figures.totalReturn, 5);
    }
    EXPECT_DOUBLE_EQ(*performanceTotals(totals, 1).totalReturn, 5);
}

TEST(GainsTotals, SharesBetaAndAnAppreciationThatLeavesCashCostOut) {
    ReportLot stock = pricedLot("HABC", 100, 1000, date(1990, 7, 1));
    // Beta is stored in hundredths, so 150 stands for 1.5.
    stock.betaTimes100 = 150;
    std::vector<ReportLot> lots{cashLot(1000, 0, 0), stock};
    PriceList list;
    list.prices["HABC    "] = {kPriceUnknown, 12.10};
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(0, date(1991, 1, 1)), list.fetch(), totals));

    const GainsTotalsRow stocks = gainsTotals(totals, 8);
    // Each lot cost 1000, which makes the cost shares equal, but the stock has grown to 1210 of
    // 2210 in market value.
    EXPECT_NEAR(*stocks.marketShare, 100 * 1210 / 2210.0, 1e-9);
    EXPECT_DOUBLE_EQ(*stocks.costShare, 50);
    EXPECT_DOUBLE_EQ(*stocks.beta, 1.5);
    const GainsTotalsRow all = gainsTotals(totals, 0);
    // The beta of all lots is weighted by market value, with cash counting as 0: 1.5 * 1210 / 2210
    // is about 0.82.
    EXPECT_NEAR(*all.beta, 1.5 * 1210 / 2210, 1e-9);
    // 2210 / 2000 over the six months of the priced lot alone.
    EXPECT_NEAR(*all.appreciation, 100 * (1.105 * 1.105 - 1), 1e-9);
    // No lot belongs to type 5, so it gets no row.
    EXPECT_FALSE(hasTotalsRow(totals, 5, ReportFormat::Gains));
    EXPECT_TRUE(hasTotalsRow(totals, 1, ReportFormat::Gains));
}

// Every cash type's balance is left out of the priced lots' cost, over
// which the months held are averaged.
TEST(GainsTotals, AllLotsAverageTheMonthsOverThePricedCostAlone) {
    for (const char* account : {"AMONEY", "BMARGIN", "CPAPER"}) {
        // Adds the account to the message of a failing check, which would otherwise not tell the
        // three rounds apart.
        SCOPED_TRACE(account);
        ReportLot cash = cashLot(1000, 0, 0);
        // Replaces the key that cashLot set, again filled up to eight characters.
        cash.lotKey = std::string(account).append(8 - std::string(account).size(), ' ');
        std::vector<ReportLot> lots{cash, pricedLot("HABC", 100, 1000, date(1990, 7, 1))};
        PriceList list;
        list.prices["HABC    "] = {kPriceUnknown, 12.10};
        TypeTotals totals;
        ASSERT_TRUE(computeLots(lots, period(0, date(1991, 1, 1)), list.fetch(), totals));
        // 2210 / 2000 over the six months of the priced lot.
        EXPECT_NEAR(*gainsTotals(totals, 0).appreciation, 100 * (1.105 * 1.105 - 1), 1e-9);
    }
}

// A margin account owes: its balance, and so its market value, is below 0.
TEST(Totals, ANegativeBalanceKeepsItsBetaAndRates) {
    // Income and balance are both negative, so the signs cancel: -96 / -1200 is a positive 8
    // percent. A test for a value above 0 in place of one other than 0 would lose the rate.
    ReportLot margin = cashLot(-1200, -1000, -96);  // 8 % on what is owed
    margin.lotKey = "BMARGIN ";
    std::vector<ReportLot> lots{margin};
    PriceList list;
    TypeTotals totals;
    ASSERT_TRUE(computeLots(lots, period(date(1990, 1, 1), date(1990, 12, 31)), list.fetch(), totals));

    const GainsTotalsRow accounts = gainsTotals(totals, 2);
    // An empty result does not equal 0.0, so this also checks that a beta is present.
    EXPECT_EQ(accounts.beta, 0.0);
    EXPECT_EQ(accounts.appreciation, 0.0);
    EXPECT_EQ(accounts.totalReturn, 8.0);
    EXPECT_EQ(gainsTotals(totals, 0).beta, 0.0) << "a selection worth less than 0 in all";
    EXPECT_EQ(performanceTotals(totals, 2).totalReturn, 8.0);
}

}  // namespace
}  // namespace th::reports
