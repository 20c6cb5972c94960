/*
 * Tests the returns of a report period and the check that its figures agree. Hand-made lots go
 * through periodFlows into dated flows, for which moneyWeightedRate finds the yearly rate, while
 * timeWeightedReturn asks a DayCloses function for prices on the days of purchases and sales and
 * chains the steps between them. periodReturns gives both, annualised according to the period's
 * length; reconcile sets the lots against the report's totals. Rates are in percent, and a year
 * has 365 days.
 */
#include "rules/period_returns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/reports/report_dates.h"

namespace th::reports {
namespace {

using testdates::date;

ReportSelection period(double begin, double end) {
    ReportSelection selection;
    setReportDates(selection, begin, end);
    return selection;
}

// A priced lot as the report has valued it.
ReportLot lot(const std::string& key, double units, double bought, double cost, double beginValue, double endValue,
              double sold = 0) {
    // The tests depend on two conventions: a lot bought within the period has beginValue 0, and a
    // sold lot carries its proceeds, not a market value, in endValue.
    ReportLot result;
    result.lotKey = key;
    result.units = units;
    result.purchaseDate = bought;
    result.costBasis = cost;
    result.beginValue = beginValue;
    result.endValue = endValue;
    result.saleDate = sold;
    return result;
}

// Closes by security and date; none elsewhere.
DayCloses closes(std::map<std::pair<std::string, double>, double> table) {
    return [table = std::move(table)](const ReportLot& l, const std::vector<double>& days) {
        std::vector<select::DatedClose> found;
        for (double day : days) {
            const auto it = table.find({l.lotKey, day});
            // A day without a close still gets an entry, a default one, so that the result lines
            // up with the days asked for.
            found.push_back(it == table.end() ? select::DatedClose{} : select::DatedClose{day, it->second});
        }
        return found;
    };
}

const DayCloses kNoCloses = closes({});

TEST(MoneyWeightedReturn, OfALotBoughtAt100AndWorth110AYearLater) {
    const ReportSelection year = period(date(1990, 1, 1), date(1991, 1, 1));
    // Bought on the first day itself, the lot enters as a purchase at its cost, with no beginning
    // value.
    const std::vector<ReportLot> lots{lot("HIBM", 1, date(1990, 1, 1), 100, 0, 110)};
    const auto rate = moneyWeightedRate(periodFlows(lots, year), year.beginDate);
    ASSERT_TRUE(rate);
    EXPECT_NEAR(*rate, 10, 1e-9);
}

TEST(MoneyWeightedReturn, WithASecondLotBoughtMidPeriodGrowingAtTheSameRate) {
    const ReportSelection year = period(date(1990, 1, 1), date(1991, 1, 1));
    // 2 July is 182 days on, 183 before the end: 2,000.00 x 1.1 ^ (183 / 365)
    // is 2,097.89.
    const std::vector<ReportLot> lots{lot("HIBM", 1, date(1990, 1, 1), 100, 0, 110),
                                      lot("HXON", 1, date(1990, 7, 2), 2000, 0, 2097.89)};
    const auto rate = moneyWeightedRate(periodFlows(lots, year), year.beginDate);
    ASSERT_TRUE(rate);
    EXPECT_NEAR(*rate, 10, 0.001);
}

TEST(MoneyWeightedReturn, FlowsFromTheLotsWithTheirSigns) {
    const ReportSelection selection = period(date(1990, 1, 1), date(1990, 12, 31));
    const std::vector<ReportLot> lots{
        lot("HIBM", 10, date(1989, 5, 1), 900, 1000, 1200),               // held throughout
        lot("HXON", 5, date(1990, 3, 1), 500, 0, 450, date(1990, 9, 1)),  // bought and sold
        lot("AMMKT", 0, date(1989, 5, 1), 300, 300, 300),                 // a cash account
    };
    const std::vector<DatedFlow> flows = periodFlows(lots, selection);
    // The account adds no flow. The order isn't by date, as the ending value precedes the March
    // purchase, so code using the flows can't count on sorted dates. Money put in is negative, and
    // the beginning value counts as put in on the first day.
    ASSERT_EQ(flows.size(), 4U);
    EXPECT_EQ(flows[0].date, selection.beginDate);
    EXPECT_EQ(flows[0].amount, -1000);
    EXPECT_EQ(flows[1].date, selection.endDate);
    EXPECT_EQ(flows[1].amount, 1200);
    EXPECT_EQ(flows[2].date, date(1990, 3, 1));
    EXPECT_EQ(flows[2].amount, -500);
    EXPECT_EQ(flows[3].date, date(1990, 9, 1));
    EXPECT_EQ(flows[3].amount, 450);
}

// Flows of one sign can't be balanced by a rate, and flows on a single day leave it no time to
// act.
TEST(MoneyWeightedReturn, NoneWithoutMoneyBothWaysOrTime) {
    EXPECT_FALSE(moneyWeightedRate({{date(1990, 1, 1), -100}, {date(1990, 6, 1), -50}}, date(1990, 1, 1)));
    EXPECT_FALSE(moneyWeightedRate({{date(1990, 1, 1), -100}, {date(1990, 1, 1), 120}}, date(1990, 1, 1)));
    EXPECT_FALSE(moneyWeightedRate({}, date(1990, 1, 1)));
}

TEST(PeriodRates, CompoundOverDaysAndBack) {
    EXPECT_NEAR(rateOverDays(10, 365), 10, 1e-12);
    // Two years at 10% compound to 1.1 x 1.1, or 21%; annualRateOf undoes that.
    EXPECT_NEAR(rateOverDays(10, 730), 21, 1e-9);
    EXPECT_NEAR(annualRateOf(21, 730), 10, 1e-9);
}

// One stock bought at 100 on 1 January; its price doubles by 2 July, when
// a second lot is bought for 200; by the year's end the price is back where
// it started, both lots worth 100. The stock's own path is +100% then -50%:
// 0% time-weighted; the money, more of it in the fall, lost.
TEST(TimeWeightedReturn, FollowsThePricesWhereTheMoneyWeightedReturnFollowsTheMoney) {
    const ReportSelection year = period(date(1990, 1, 1), date(1991, 1, 1));
    const std::vector<ReportLot> lots{lot("HIBM", 1, date(1990, 1, 1), 100, 0, 100),
                                      lot("HIBM", 1, date(1990, 7, 2), 200, 0, 100)};
    // The steps are 200 / 100 and then, with two units held, 200 / 400, whose product is 1. The
    // money-weighted rate is about -46%, because the larger purchase came just before the fall.
    const DayCloses close = closes({{{"HIBM", date(1990, 1, 1)}, 100}, {{"HIBM", date(1990, 7, 2)}, 200}});
    const auto timeWeighted = timeWeightedReturn(lots, year, close);
    ASSERT_TRUE(timeWeighted);
    EXPECT_NEAR(*timeWeighted, 0, 1e-9);
    const auto moneyWeighted = moneyWeightedRate(periodFlows(lots, year), year.beginDate);
    ASSERT_TRUE(moneyWeighted);
    EXPECT_LT(*moneyWeighted, -20);
}

TEST(TimeWeightedReturn, ChainsTheStepsBetweenSalesAndPurchases) {
    const ReportSelection year = period(date(1990, 1, 1), date(1990, 12, 31));
    // HIBM held from before the period, 1,000.00 at its beginning; sold on
    // 1 May (closing at 1,100.00) for 1,090.00. HXON bought on 1 May for
    // 500.00 (closing at 550.00), worth 605.00 at the end.
    const std::vector<ReportLot> lots{lot("HIBM", 10, date(1989, 1, 1), 800, 1000, 1090, date(1990, 5, 1)),
                                      lot("HXON", 5, date(1990, 5, 1), 500, 0, 605)};
    // Units times these closes give the values on 1 May, 1,100.00 and 550.00. The 1,090.00
    // received and the 500.00 paid stay out of the steps when the day has its own close.
    const DayCloses close = closes({{{"HIBM", date(1990, 5, 1)}, 110}, {{"HXON", date(1990, 5, 1)}, 110}});
    const auto rate = timeWeightedReturn(lots, year, close);
    ASSERT_TRUE(rate);
    // 1,100 / 1,000 over the first step, 605 / 550 over the second.
    EXPECT_NEAR(*rate, 100 * (1.1 * 1.1 - 1), 1e-9);
}

TEST(TimeWeightedReturn, ValuesADayWithoutACloseAtCost) {
    const ReportSelection year = period(date(1990, 1, 1), date(1990, 12, 31));
    // No close on 1 May: the lot held from the beginning counts at its
    // beginning value there, the whole first step flat.
    const std::vector<ReportLot> lots{lot("HIBM", 10, date(1989, 1, 1), 800, 1000, 1200),
                                      lot("HXON", 5, date(1990, 5, 1), 500, 0, 600)};
    const auto rate = timeWeightedReturn(lots, year, kNoCloses);
    ASSERT_TRUE(rate);
    // The bought lot adds its cost of 500.00, so the second step runs from 1,500.00 to 1,800.00, a
    // gain of 20%.
    EXPECT_NEAR(*rate, 100 * (1800.0 / 1500 - 1), 1e-9);
}

TEST(TimeWeightedReturn, TakesThePricePaidOrReceivedOnADayWithoutItsOwnClose) {
    const ReportSelection year = period(date(1990, 1, 1), date(1990, 12, 31));
    // The newest closes before 1 May are weeks old; the purchase and the
    // sale that day say more of it.
    const std::vector<ReportLot> lots{lot("HIBM", 10, date(1989, 1, 1), 800, 1000, 1100, date(1990, 5, 1)),
                                      lot("HXON", 5, date(1990, 5, 1), 500, 0, 550)};
    // The date returned with each close shows that it isn't that day's own. Using these prices
    // anyway would value the lots at 900.00 and 400.00 and give 0.9 x 1.375, or 23.75%, in place
    // of 21%.
    const DayCloses stale = [](const ReportLot& l, const std::vector<double>& days) {
        return std::vector<select::DatedClose>(days.size(), {date(1990, 3, 30), l.lotKey == "HIBM" ? 90.0 : 80.0});
    };
    const auto rate = timeWeightedReturn(lots, year, stale);
    ASSERT_TRUE(rate);
    EXPECT_NEAR(*rate, 100 * (1.1 * 1.1 - 1), 1e-9);
}

TEST(PeriodReturns, AnnualiseByThePeriodsLength) {
    const std::vector<ReportLot> lots{lot("HIBM", 1, date(1989, 1, 1), 100, 100, 121)};
    const ReportSelection twoYears = period(date(1990, 1, 1), date(1992, 1, 1));  // 730 days
    const PeriodReturns longer = periodReturns(lots, twoYears, TypeTotals{}, kNoCloses);
    ASSERT_TRUE(longer.moneyWeighted && longer.timeWeighted);
    EXPECT_NEAR(*longer.moneyWeighted, 10, 1e-6);
    EXPECT_TRUE(longer.timeWeightedAnnualised);
    EXPECT_NEAR(*longer.timeWeighted, 10, 1e-9);
    EXPECT_FALSE(longer.moneyWeightedPeriod);

    const ReportSelection half = period(date(1990, 1, 1), date(1990, 7, 2));  // 182 days
    const PeriodReturns shorter = periodReturns(lots, half, TypeTotals{}, kNoCloses);
    ASSERT_TRUE(shorter.moneyWeighted && shorter.moneyWeightedPeriod && shorter.timeWeighted);
    EXPECT_FALSE(shorter.timeWeightedAnnualised);
    // Under a year the time-weighted return stays at the period's own 21%. The money-weighted rate
    // is yearly, about 46.6% here, so its figure for the 182 days is given as well.
    EXPECT_NEAR(*shorter.timeWeighted, 21, 1e-9);
    EXPECT_NEAR(*shorter.moneyWeightedPeriod, 21, 1e-6);
    EXPECT_GT(*shorter.moneyWeighted, 21);
}

TEST(Reconciliation, BalancesWhenTheReportsFiguresAgree) {
    const ReportSelection year = period(date(1990, 1, 1), date(1990, 12, 31));
    const std::vector<ReportLot> lots{lot("HIBM", 10, date(1989, 1, 1), 800, 1000, 1090, date(1990, 5, 1)),
                                      lot("HXON", 5, date(1990, 5, 1), 500, 0, 605),
                                      lot("AMMKT", 0, date(1989, 5, 1), 300, 250, 300)};
    TypeTotals totals;
    totals.realizedGain[0] = 1090 - 800;
    // HIBM had gained 200.00 before the period; taking that from the realized 290.00 leaves 90.00.
    // With HXON's 105.00 the gain is 195.00, and 1,000 + 500 - 1,090 + 195 is the 605.00 left once
    // the account's balance is taken out.
    totals.unrealizedChange[0] = (800 - 1000) + (605 - 500);
    totals.endMarketValue[0] = 605 + 300;
    totals.endMarketValue[1] = 300;  // the cash account's balance
    const Reconciliation r = reconcile(lots, year, totals);
    EXPECT_EQ(r.beginValue, 1000);
    EXPECT_EQ(r.purchases, 500);
    EXPECT_EQ(r.proceeds, 1090);
    EXPECT_EQ(r.gain, 195);
    EXPECT_EQ(r.endValue, 605);
    EXPECT_TRUE(r.balances());
}

TEST(Reconciliation, FlagsADifferenceAboveACent) {
    const struct {
        const char* what;
        double endValue;
        bool balances;
    } cases[] = {
        {"exact", 1100, true},
        {"a cent off", 1100.01, true},
        {"two cents off", 1100.02, false},
        {"a value that is no number", std::nan(""), false},
    };
    for (const auto& c : cases) {
        // 1,000 + 300 - 400 + 200 is 1,100. In doubles 1,100.01 isn't exactly a cent away, so the
        // limit needs some slack. Comparisons with NaN are false, so balances() must ask for a
        // small difference, not for the absence of a large one.
        const Reconciliation r{1000, 300, 400, 200, c.endValue};
        EXPECT_EQ(r.balances(), c.balances) << c.what;
    }
}

}  // namespace
}  // namespace th::reports
