// The returns of a performance report's selection over its period: the
// money-weighted return of the period's flows, the time-weighted return
// chained over the days with a flow, and the reconciliation of the
// period's values. Priced lots only: an account balance has no dated
// flows. No screen and no file: the closes of a day come from the caller.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "data/price_closes.h"
#include "rules/report_computations.h"
#include "rules/report_lot.h"
#include "rules/report_selection.h"

namespace th::reports {

// Money seen from the holder: paid in (a beginning value, a purchase)
// below 0, received (proceeds, an ending value) above 0.
struct DatedFlow {
    double date = 0;  // date number
    double amount = 0;
};

// The beginning value of every lot held at the beginning date, paid then;
// the cost of every lot bought within the period, paid on its purchase
// date; the net proceeds of every sale, received on its sale date; the
// ending value of every lot held at the ending date, received then.
std::vector<DatedFlow> periodFlows(const std::vector<ReportLot>& lots, const ReportSelection& selection);

// The annual rate r, in percent, at which the flows discounted by
// (1 + r) ^ (days since start / 365) add up to 0; none when there is no such
// rate (no flow in or none out, or all on one day).
std::optional<double> moneyWeightedRate(const std::vector<DatedFlow>& flows, double start);

// An annual rate in percent compounded over a number of days, and back.
double rateOverDays(double annualPercent, long days);
double annualRateOf(double periodPercent, long days);

// The closes of the lot's security on each of the days, which come in
// order: the day's close, or the newest before it, with the date it is of;
// date 0 where none is known.
using DayCloses =
    std::function<std::vector<select::DatedClose>(const ReportLot& lot, const std::vector<double>& days)>;

// The period's return in percent chained over the days with a flow: each
// step the holdings at the day's closes before its flows over their value
// after the previous day's flows. A lot is valued as the report values it
// at the beginning and ending dates, at units x close in between; on the
// day it is bought or sold without a close of that very day, at its cost or
// proceeds; and without any close at its beginning value or cost.
// The days on which that return values lots at their closes (the days of
// purchases and sales within the period), in order; the days it asks the
// closes of.
std::vector<double> closedFlowDays(const std::vector<ReportLot>& lots, const ReportSelection& selection);

std::optional<double> timeWeightedReturn(const std::vector<ReportLot>& lots, const ReportSelection& selection,
                                         const DayCloses& close);

// beginValue + purchases - proceeds + gain = endValue, within a cent.
struct Reconciliation {
    double beginValue = 0;
    double purchases = 0;
    double proceeds = 0;
    double gain = 0;  // realised and the change of unrealised gain
    double endValue = 0;
    double difference() const { return beginValue + purchases - proceeds + gain - endValue; }
    bool balances() const;
};
// The lots give the beginning value, purchases and proceeds; the totals of
// the report its gain and ending value.
Reconciliation reconcile(const std::vector<ReportLot>& lots, const ReportSelection& selection,
                         const TypeTotals& totals);

struct PeriodReturns {
    long days = 0;                              // from the beginning to the ending date
    std::optional<double> moneyWeighted;        // annual
    std::optional<double> moneyWeightedPeriod;  // for the period, when it is under a year
    std::optional<double> timeWeighted;         // annualised for a period over a year
    bool timeWeightedAnnualised = false;
    Reconciliation reconciliation;
    bool underAYear() const { return days < 365; }
};
PeriodReturns periodReturns(const std::vector<ReportLot>& lots, const ReportSelection& selection,
                            const TypeTotals& totals, const DayCloses& close);

}  // namespace th::reports
