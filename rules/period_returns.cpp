#include "rules/period_returns.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "kit/values/compact_date.h"

namespace th::reports {
namespace {

constexpr double kDaysInYear = 365;
constexpr double kCent = 0.01;
constexpr double kHalfCent = 0.005;
constexpr int kLastCashType = 3;
// Rates (as fractions) between which the money-weighted rate is looked
// for: from a near-total loss to a hundredfold gain a year.
constexpr std::array<double, 12> kRateGrid{-0.999999, -0.99, -0.9, -0.5, -0.2, 0, 0.2, 0.5, 1, 3, 10, 100};
constexpr int kBisections = 200;
constexpr double kRateTolerance = 1e-13;

bool boughtWithinPeriod(const ReportLot& lot, const ReportSelection& selection) {
    return lot.purchaseDate >= selection.beginDate;
}

// Days from one date to another; a date that is no date counts as the first.
long daysBetween(double from, double to) {
    const std::optional<long> start = kit::dayNumber(from);
    const std::optional<long> end = kit::dayNumber(to);
    if (!start || !end) return 0;
    return *end - *start;
}

// The flows' amounts summed by day, with each day's years since the start.
struct YearFlow {
    double years = 0;
    double amount = 0;
};

std::vector<YearFlow> flowsByDay(const std::vector<DatedFlow>& flows, double start) {
    std::vector<YearFlow> byDay;
    byDay.reserve(flows.size());
    for (const DatedFlow& flow : flows)
        byDay.push_back({static_cast<double>(daysBetween(start, flow.date)) / kDaysInYear, flow.amount});
    std::sort(byDay.begin(), byDay.end(), [](const YearFlow& a, const YearFlow& b) { return a.years < b.years; });
    std::vector<YearFlow> summed;
    for (const YearFlow& flow : byDay) {
        if (!summed.empty() && summed.back().years == flow.years)
            summed.back().amount += flow.amount;
        else
            summed.push_back(flow);
    }
    return summed;
}

double presentValue(const std::vector<YearFlow>& flows, double rate) {
    const double logGrowth = std::log1p(rate);
    double sum = 0;
    for (const YearFlow& flow : flows) sum += flow.amount * std::exp(-flow.years * logGrowth);
    return sum;
}

// The root in a bracket whose ends differ in sign.
double bisect(const std::vector<YearFlow>& flows, double low, double high) {
    double lowValue = presentValue(flows, low);
    for (int i = 0; i < kBisections && high - low > kRateTolerance; ++i) {
        const double middle = (low + high) / 2;
        const double value = presentValue(flows, middle);
        if (value == 0) return middle;
        if ((value < 0) == (lowValue < 0)) {
            low = middle;
            lowValue = value;
        } else {
            high = middle;
        }
    }
    return (low + high) / 2;
}

// A lot's value on a flow day: the report's at the beginning and ending
// dates, else units x the day's close, else its beginning value or cost.
struct LotValue {
    const ReportLot& lot;
    const ReportSelection& selection;
    bool atBeginning;
    bool sold;

    double on(double date, const select::DatedClose& close) const {
        if (date == selection.beginDate && atBeginning) return lot.beginValue;
        if (date == selection.endDate && !sold) return lot.endValue;
        // An older close says less of the day than the price paid or taken.
        if (close.date != date) {
            if (date == lot.purchaseDate && !atBeginning) return lot.costBasis;
            if (sold && date == lot.saleDate) return lot.endValue;
        }
        if (close.close > 0 && close.date > 0) return close.close * lot.units;
        return atBeginning ? lot.beginValue : lot.costBasis;
    }
};

// The flow days on which some lot is valued at its close: every day
// between the report dates, and the beginning and ending dates when a lot
// is bought on the first or sold on the last.
std::vector<std::size_t> closedDays(const std::vector<double>& days, const std::vector<ReportLot>& lots,
                                    const ReportSelection& selection) {
    bool boughtFirstDay = false;
    bool soldLastDay = false;
    for (const ReportLot& lot : lots) {
        if (lot.isCash()) continue;
        boughtFirstDay =
            boughtFirstDay || (!heldAtBeginning(lot, selection) && lot.purchaseDate == selection.beginDate);
        soldLastDay = soldLastDay || (soldWithinReport(lot, selection) && lot.saleDate == selection.endDate);
    }
    std::vector<std::size_t> closed;
    for (std::size_t i = 0; i < days.size(); ++i) {
        const bool first = days[i] == selection.beginDate;
        const bool last = days[i] == selection.endDate;
        if ((!first && !last) || (first && boughtFirstDay) || (last && soldLastDay)) closed.push_back(i);
    }
    return closed;
}

std::vector<double> datesAt(const std::vector<double>& days, const std::vector<std::size_t>& indices) {
    std::vector<double> dates;
    dates.reserve(indices.size());
    for (const std::size_t i : indices) dates.push_back(days[i]);
    return dates;
}

// The days with a flow, in order: the beginning and ending dates, and the
// purchases and sales between them.
std::vector<double> flowDays(const std::vector<ReportLot>& lots, const ReportSelection& selection) {
    std::vector<double> days{selection.beginDate, selection.endDate};
    for (const ReportLot& lot : lots) {
        if (lot.isCash()) continue;
        if (boughtWithinPeriod(lot, selection)) days.push_back(lot.purchaseDate);
        if (soldWithinReport(lot, selection)) days.push_back(std::max(lot.saleDate, selection.beginDate));
    }
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

}  // namespace

std::vector<DatedFlow> periodFlows(const std::vector<ReportLot>& lots, const ReportSelection& selection) {
    std::vector<DatedFlow> flows;
    for (const ReportLot& lot : lots) {
        if (lot.isCash()) continue;
        if (heldAtBeginning(lot, selection))
            flows.push_back({selection.beginDate, -lot.beginValue});
        else
            flows.push_back({lot.purchaseDate, -lot.costBasis});
        // A lot sold within the report holds its net proceeds as its ending value.
        if (soldWithinReport(lot, selection))
            flows.push_back({lot.saleDate, lot.endValue});
        else
            flows.push_back({selection.endDate, lot.endValue});
    }
    return flows;
}

std::optional<double> moneyWeightedRate(const std::vector<DatedFlow>& flows, double start) {
    const bool paid = std::any_of(flows.begin(), flows.end(), [](const DatedFlow& f) { return f.amount < 0; });
    const bool received = std::any_of(flows.begin(), flows.end(), [](const DatedFlow& f) { return f.amount > 0; });
    if (!paid || !received) return std::nullopt;
    const std::vector<YearFlow> byDay = flowsByDay(flows, start);
    // Of the rates that make the flows balance, the one nearest 0.
    std::optional<double> best;
    for (std::size_t i = 0; i + 1 < kRateGrid.size(); ++i) {
        const double low = presentValue(byDay, kRateGrid[i]);
        const double high = presentValue(byDay, kRateGrid[i + 1]);
        if (!std::isfinite(low) || !std::isfinite(high) || (low < 0) == (high < 0)) continue;
        const double rate = bisect(byDay, kRateGrid[i], kRateGrid[i + 1]);
        if (!best || std::fabs(rate) < std::fabs(*best)) best = rate;
    }
    if (!best) return std::nullopt;
    return 100 * *best;
}

double rateOverDays(double annualPercent, long days) {
    return 100 * (std::pow(1 + annualPercent / 100, static_cast<double>(days) / kDaysInYear) - 1);
}

double annualRateOf(double periodPercent, long days) {
    return 100 * (std::pow(1 + periodPercent / 100, kDaysInYear / static_cast<double>(days)) - 1);
}

std::vector<double> closedFlowDays(const std::vector<ReportLot>& lots, const ReportSelection& selection) {
    if (!selection.hasBeginDate()) return {};
    const std::vector<double> days = flowDays(lots, selection);
    return datesAt(days, closedDays(days, lots, selection));
}

std::optional<double> timeWeightedReturn(const std::vector<ReportLot>& lots, const ReportSelection& selection,
                                         const DayCloses& close) {
    const std::vector<double> days = flowDays(lots, selection);
    const std::size_t n = days.size();
    // The holdings' value on each flow day before and after its flows.
    std::vector<double> before(n, 0);
    std::vector<double> after(n, 0);
    const std::vector<std::size_t> closed = closedDays(days, lots, selection);
    const std::vector<double> closedDates = datesAt(days, closed);
    std::vector<select::DatedClose> closes(n);
    // Between its first and last flow day a lot counts at units x close, or
    // without a close at its fallback value: both summed over a security's
    // lots as changes on the days they start and stop.
    std::vector<double> units(n + 1);
    std::vector<double> fallback(n + 1);
    // One security at a time: the report's lots of a security follow one another.
    for (std::size_t group = 0, end = 0; group < lots.size(); group = end) {
        end = group;
        while (end < lots.size() && lots[end].lotKey == lots[group].lotKey) ++end;
        if (lots[group].isCash()) continue;
        if (!closedDates.empty()) {
            const std::vector<select::DatedClose> found = close(lots[group], closedDates);
            for (std::size_t k = 0; k < closed.size() && k < found.size(); ++k) closes[closed[k]] = found[k];
        }
        std::fill(units.begin(), units.end(), 0);
        std::fill(fallback.begin(), fallback.end(), 0);
        for (std::size_t k = group; k < end; ++k) {
            const ReportLot& lot = lots[k];
            const LotValue value{lot, selection, heldAtBeginning(lot, selection),
                                 soldWithinReport(lot, selection)};
            const double from = value.atBeginning ? selection.beginDate : lot.purchaseDate;
            const double to = value.sold ? std::max(lot.saleDate, selection.beginDate) : selection.endDate;
            const auto first =
                static_cast<std::size_t>(std::lower_bound(days.begin(), days.end(), from) - days.begin());
            const auto last =
                static_cast<std::size_t>(std::upper_bound(days.begin(), days.end(), to) - days.begin());
            if (first >= last) continue;  // not held on any flow day
            // Held after the flows of the first day, unless sold that day;
            // before those of the last, and after them unless sold then.
            if (!(value.sold && days[first] == to)) after[first] += value.on(days[first], closes[first]);
            const std::size_t lastDay = last - 1;
            if (lastDay == first) continue;
            const double worth = value.on(days[lastDay], closes[lastDay]);
            before[lastDay] += worth;
            if (!(value.sold && days[lastDay] == to)) after[lastDay] += worth;
            units[first + 1] += lot.units;
            units[lastDay] -= lot.units;
            const double fallbackValue = value.atBeginning ? lot.beginValue : lot.costBasis;
            fallback[first + 1] += fallbackValue;
            fallback[lastDay] -= fallbackValue;
        }
        double heldUnits = 0;
        double heldFallback = 0;
        for (std::size_t i = 0; i < n; ++i) {
            heldUnits += units[i];
            heldFallback += fallback[i];
            if (heldUnits == 0 && heldFallback == 0) continue;
            const select::DatedClose& c = closes[i];
            const double worth = c.close > 0 && c.date > 0 ? c.close * heldUnits : heldFallback;
            before[i] += worth;
            after[i] += worth;
        }
    }
    double growth = 1;
    bool measured = false;
    for (std::size_t i = 1; i < n; ++i) {
        if (after[i - 1] < kHalfCent) continue;  // nothing held over the step
        growth *= before[i] / after[i - 1];
        measured = true;
    }
    if (!measured || !std::isfinite(growth)) return std::nullopt;
    return 100 * (growth - 1);
}

bool Reconciliation::balances() const { return std::fabs(difference()) <= kCent; }

Reconciliation reconcile(const std::vector<ReportLot>& lots, const ReportSelection& selection,
                         const TypeTotals& totals) {
    Reconciliation result;
    for (const ReportLot& lot : lots) {
        if (lot.isCash()) continue;
        if (heldAtBeginning(lot, selection))
            result.beginValue += lot.beginValue;
        else
            result.purchases += lot.costBasis;
        if (soldWithinReport(lot, selection)) result.proceeds += lot.endValue;
    }
    result.gain = totals.realizedGain[0] + totals.unrealizedChange[0];
    result.endValue = totals.endMarketValue[0];
    for (std::size_t type = 1; type <= kLastCashType; ++type) result.endValue -= totals.endMarketValue[type];
    return result;
}

PeriodReturns periodReturns(const std::vector<ReportLot>& lots, const ReportSelection& selection,
                            const TypeTotals& totals, const DayCloses& close) {
    PeriodReturns returns;
    returns.days = daysBetween(selection.beginDate, selection.endDate);
    returns.moneyWeighted = moneyWeightedRate(periodFlows(lots, selection), selection.beginDate);
    if (returns.moneyWeighted && returns.underAYear())
        returns.moneyWeightedPeriod = rateOverDays(*returns.moneyWeighted, returns.days);
    returns.timeWeighted = timeWeightedReturn(lots, selection, close);
    returns.timeWeightedAnnualised = returns.days > 365;
    if (returns.timeWeighted && returns.timeWeightedAnnualised)
        returns.timeWeighted = annualRateOf(*returns.timeWeighted, returns.days);
    returns.reconciliation = reconcile(lots, selection, totals);
    return returns;
}

}  // namespace th::reports
