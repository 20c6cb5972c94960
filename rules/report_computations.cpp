/*
 * Values the lots one by one and sums them by security type, then derives from those results the
 * rates and shares the reports show. computeLots drives the first step: it keeps one security's
 * prices while neighbouring lots share a key, and stores values, months and rates in each lot as
 * it adds to the totals. The figure functions for lots and totals rows only read what it stored,
 * so it must have finished successfully before they are called. An empty optional means that a
 * figure could not be worked out or lies outside the range that can be shown.
 */
#include "rules/report_computations.h"

#include <algorithm>
#include <cmath>

#include "kit/values/compact_date.h"
#include "kit/values/rounding.h"

namespace th::reports {
namespace {

// A value that has grown a thousandfold or more gets no rate, which also keeps the power functions
// below from working on extreme ratios.
constexpr double kLargestRatio = 1000;
constexpr double kHalfCent = 0.005;
constexpr int kLastCashType = 3;

// Both bounds are exclusive. NaN fails both comparisons, so a power of a negative ratio with a
// fractional exponent ends as no rate instead of being shown.
bool inRange(double value, double low, double high) { return value > low && value < high; }

std::optional<double> inRateRange(double value) {
    if (inRange(value, kLowestShownRate, kHighestShownRate)) return value;
    return std::nullopt;
}

// 100 x income / value + rate, for a value of at least half a cent.
std::optional<double> totalReturn(double income, double value, std::optional<double> rate) {
    // The guard keeps the division away from zero. Income 50 on a value of 1000 with a rate of 8
    // gives 5 + 8 = 13, and the sum is checked against the range again.
    if (!rate || std::fabs(value) < kHalfCent) return std::nullopt;
    return inRateRange(100 * income / value + *rate);
}

// The annual rate of a totals row: ratio over the average months.
std::optional<double> averagedRate(double ratio, double averageMonths) {
    if (averageMonths < 0.995 || ratio >= kLargestRatio) return std::nullopt;
    // A ratio of 1.21 over an average of 24 months is raised to 12 / 24, giving 1.1 and so a rate
    // of 10.
    return inRateRange(100 * (std::pow(ratio, 12 / averageMonths) - 1));
}

// Adds to slot 0 and to the type's slot.
void add(TypeTotals::Slots& slots, int type, double value) {
    slots[0] += value;
    // A type number outside 1 to 15 still counts in slot 0, so the total of all lots can exceed
    // the sum of the type slots.
    if (type > 0 && type < kTypeSlots) slots[static_cast<std::size_t>(type)] += value;
}

std::size_t slotOf(int type) { return static_cast<std::size_t>(type); }

// A cash lot's value serves as its cost as well, so it brings no gain. It adds nothing to the
// month weights either, which the averages in gainsTotals have to allow for.
void addCashLot(const ReportLot& lot, const ReportSelection& selection, TypeTotals& totals) {
    const int type = lot.typeNumber();
    if (selection.hasBeginDate()) {
        add(totals.beginMarketValue, type, lot.beginValue);
        add(totals.beginCostBasis, type, lot.beginValue);
    }
    add(totals.endMarketValue, type, lot.endValue);
    add(totals.endCostBasis, type, lot.endValue);
    // Beta is weighted by value here and divided by the summed value in gainsTotals, which gives
    // the average beta of the row.
    add(totals.betaWeighted, type, lot.betaTimes100 / 100.0 * lot.endValue);
    add(totals.annualIncome, type, lot.lotIncome);
}

// The rate of value over base in months, when months and base pass their
// guards.
double guardedRate(double value, double base, float months, bool otherwiseAvailable) {
    // Less than a month, or a base below 1, would blow a small change up into a meaningless annual
    // rate.
    if (!otherwiseAvailable || months < 1 || base < 1) return kNotAvailable;
    return annualRate(value / base, months);
}

// Needs beginPrice and endPrice already set, with 0 for a missing price. For a sold lot endValue
// is an input and stays as it is; for an unsold one it is worked out here.
void valuePricedLot(ReportLot& lot, const ReportSelection& selection, TypeTotals& totals) {
    const int type = lot.typeNumber();
    const bool atBeginning = heldAtBeginning(lot, selection);
    const double cost = lot.costBasis;
    if (atBeginning) {
        // Without a beginning price the lot enters the period at cost.
        lot.beginValue = lot.beginPrice > 0 ? kit::roundCents(lot.beginPrice * lot.units) : cost;
        add(totals.beginMarketValue, type, lot.beginValue);
        add(totals.beginCostBasis, type, cost);
    }
    float months = 0;
    double weight = 0;
    if (soldWithinReport(lot, selection)) {
        add(totals.realizedGain, type, lot.endValue - cost);
        if (atBeginning) {
            // Takes back the change that had built up before the period. With cost 100, beginning
            // value 150 and a sale at 180, the realized gain is 80 and this adds -50, so the two
            // sums together give the 30 gained within the period.
            add(totals.unrealizedChange, type, cost - lot.beginValue);
            months = monthsBetween(selection.beginDate, lot.saleDate);
            weight = lot.beginValue;
            lot.periodAppreciation = guardedRate(lot.endValue, lot.beginValue, months, lot.beginPrice > 0);
        } else {
            months = monthsBetween(lot.purchaseDate, lot.saleDate);
            weight = cost;
            lot.periodAppreciation = guardedRate(lot.endValue, cost, months, true);
        }
        lot.purchaseAppreciation = 0;
    } else {
        // A missing ending price falls back to the beginning value if that rests on a real price,
        // and otherwise to cost, so that the lot still counts in the totals.
        if (lot.endPrice > 0)
            lot.endValue = kit::roundCents(lot.endPrice * lot.units);
        else
            lot.endValue = atBeginning && lot.beginPrice > 0 ? lot.beginValue : cost;
        add(totals.endMarketValue, type, lot.endValue);
        add(totals.endCostBasis, type, cost);
        add(totals.betaWeighted, type, lot.betaTimes100 / 100.0 * lot.endValue);
        add(totals.annualIncome, type, lot.lotIncome);
        if (atBeginning) {
            add(totals.unrealizedChange, type, lot.endValue - lot.beginValue);
            months = selection.periodMonths;
            weight = lot.beginValue;
        } else {
            add(totals.unrealizedChange, type, lot.endValue - cost);
            months = monthsBetween(lot.purchaseDate, selection.endDate);
            weight = cost;
        }
        lot.periodAppreciation = guardedRate(lot.endValue, weight, months, true);
        lot.monthsHeld = monthsBetween(lot.purchaseDate, selection.endDate);
        // Stores 0, not kNotAvailable, when no rate can be worked out, so gainsFigures shows a
        // zero rate and still adds the income to the total return.
        lot.purchaseAppreciation = lot.monthsHeld < 1 || lot.endPrice <= 0 || cost < 1
                                       ? 0
                                       : annualRate(lot.endValue / cost, lot.monthsHeld);
        add(totals.monthsHeldWeighted, type, lot.monthsHeld * cost);
    }
    // The months are weighted by the same base the lot's own rate uses. performanceTotals divides
    // the two sums to get the average months of a row.
    add(totals.periodMonthsWeighted, type, months * weight);
    add(totals.periodWeight, type, weight);
    lot.periodMonths = months;
}

// A price still negative after the lookup: a needed one is missing from
// the files (0, not looked for again); one not needed was not looked for,
// and a later lot of the security that needs it looks for it.
void settle(double& price, bool needed) {
    if (price < 0) price = needed ? 0 : kPriceUnknown;
}

}  // namespace

float monthsBetween(double start, double end) {
    // The order is tested on the raw date numbers, before they are split into day, month and year.
    if (start <= 0 || end <= 0 || start > end) return 0;
    const auto from = kit::splitCompactDate(start);
    const auto to = kit::splitCompactDate(end);
    if (!from || !to) return 0;
    const int monthBeforeEnd = to->month == 1 ? 12 : to->month - 1;
    int year = to->yr;
    int month = to->month;
    int days = to->day - from->day;
    // The last month is incomplete, so one is borrowed. From 15 November to 10 February the days
    // go from -5 to 26 with January's 31, and the month goes back to January.
    if (to->day < from->day) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        days += kit::monthLength(to->yr, monthBeforeEnd);
    }
    // Borrows a year so that the month difference is not negative: January becomes month 13 of the
    // year before, and 13 - 11 leaves 2 whole months in the example.
    if (from->month > month) {
        --year;
        month += 12;
    }
    const int wholeMonths = (year - from->yr) * 12 + month - from->month;
    // The day fraction is measured against the month the leftover days were counted in: 26 / 31 in
    // the example, about 2.84 months in all.
    const int monthLength = kit::monthLength(to->yr, from->day <= to->day ? to->month : monthBeforeEnd);
    return static_cast<float>(wholeMonths + static_cast<double>(days) / monthLength);
}

double annualRate(double ratio, double months) {
    if (ratio >= kLargestRatio) return kNotAvailable;
    // Divides by months, so the callers here first make sure it is at least 1. A ratio of 1.1 over
    // 6 months is squared to 1.21, a rate of 21.
    const double rate = 100 * (std::pow(ratio, 12 / months) - 1);
    return inRateRange(rate).value_or(kNotAvailable);
}

std::optional<double> shownRate(double rate) { return inRateRange(rate); }

bool heldAtBeginning(const ReportLot& lot, const ReportSelection& selection) {
    // A lot bought on the beginning date itself counts as bought during the period.
    return selection.hasBeginDate() && lot.purchaseDate < selection.beginDate;
}

bool soldWithinReport(const ReportLot& lot, const ReportSelection& selection) {
    // A sale on the ending date counts as sold, and a sale date of 0 means that the lot is still
    // held.
    return lot.saleDate > 0 && lot.saleDate <= selection.endDate;
}

// The totals are added to, not cleared, so they must come in at zero. When a fetch is given up,
// the earlier lots are already valued and summed, and the partial totals are of no use.
bool computeLots(std::vector<ReportLot>& lots, const ReportSelection& selection, const PriceFetch& fetch,
                 TypeTotals& totals) {
    CachedPrices prices;
    const std::string* previousKey = nullptr;
    for (ReportLot& lot : lots) {
        if (lot.isCash()) {
            addCashLot(lot, selection, totals);
            continue;
        }
        // The cache lasts while lots with the same key follow each other; lots of one security
        // that are not adjacent would be fetched again. The key pointer stays valid because the
        // vector is not resized in the loop.
        if (!previousKey || *previousKey != lot.lotKey) prices = CachedPrices{};
        previousKey = &lot.lotKey;
        const PriceNeeds needs{heldAtBeginning(lot, selection), !soldWithinReport(lot, selection)};
        // Only what is still unknown is looked for: a price found for an
        // earlier lot ends no scan for the other.
        const PriceNeeds unknown{needs.begin && prices.begin == kPriceUnknown,
                                 needs.end && prices.end == kPriceUnknown};
        if ((unknown.begin || unknown.end) && !fetch(lot, unknown, prices)) return false;
        settle(prices.begin, needs.begin);
        settle(prices.end, needs.end);
        // Turns a price that is still unknown into 0, so no negative marker reaches the
        // multiplications in valuePricedLot.
        lot.beginPrice = std::max(prices.begin, 0.0);
        lot.endPrice = std::max(prices.end, 0.0);
        valuePricedLot(lot, selection, totals);
    }
    return true;
}

LotFigures performanceFigures(const ReportLot& lot, const ReportSelection& selection) {
    LotFigures figures;
    const bool pricedAtBeginning = !lot.isCash() && heldAtBeginning(lot, selection);
    // A priced lot held at the beginning is measured from its value on that date, and others from
    // their cost.
    figures.gain = lot.endValue - (pricedAtBeginning ? lot.beginValue : lot.costBasis);
    figures.appreciation = lot.isCash() ? std::optional<double>(0) : shownRate(lot.periodAppreciation);
    figures.totalReturn = totalReturn(lot.lotIncome, lot.endValue, figures.appreciation);
    return figures;
}

LotFigures gainsFigures(const ReportLot& lot) {
    LotFigures figures;
    figures.gain = lot.endValue - lot.costBasis;
    const double rate = lot.isCash() ? 0 : lot.purchaseAppreciation;
    figures.appreciation = shownRate(rate);
    // The comparison relies on kNotAvailable lying below every real rate.
    if (rate > kNotAvailable) figures.totalReturn = totalReturn(lot.lotIncome, lot.endValue, rate);
    return figures;
}

TotalsRates performanceTotals(const TypeTotals& totals, int type) {
    const std::size_t slot = slotOf(type);
    TotalsRates rates;
    if (type >= 1 && type <= kLastCashType) {
        rates.appreciation = 0;
    } else if (totals.beginMarketValue[slot] >= 1 && totals.periodWeight[slot] >= 1) {
        const double gain = totals.realizedGain[slot] + totals.unrealizedChange[slot];
        // All lots are measured against the whole beginning value, cash included, but a single
        // type against its period weight, which also holds the cost of lots bought during the
        // period.
        const double base = type == 0 ? totals.beginMarketValue[slot] : totals.periodWeight[slot];
        rates.appreciation =
            averagedRate((base + gain) / base, totals.periodMonthsWeighted[slot] / totals.periodWeight[slot]);
    }
    // A margin account's negative balance is as much a base as a positive one.
    if (std::fabs(totals.endMarketValue[slot]) >= 1)
        rates.totalReturn =
            totalReturn(totals.annualIncome[slot], totals.endMarketValue[slot], rates.appreciation);
    return rates;
}

GainsTotalsRow gainsTotals(const TypeTotals& totals, int type) {
    const std::size_t slot = slotOf(type);
    GainsTotalsRow row;
    const auto share = [&](const TypeTotals::Slots& slots) -> std::optional<double> {
        // Guards the division when the amounts of all lots cancel out or are absent.
        if (std::fabs(slots[0]) < kHalfCent) return std::nullopt;
        return inRateRange(100 * slots[slot] / slots[0]);
    };
    row.marketShare = share(totals.endMarketValue);
    row.costShare = share(totals.endCostBasis);
    const double marketValue = totals.endMarketValue[slot];
    // With hardly any market value, beta and the returns would be divided by almost nothing, so
    // the row keeps just its shares.
    if (std::fabs(marketValue) < 1) return row;
    const double beta = totals.betaWeighted[slot] / marketValue;
    // The limits stop short of values that two-decimal rounding would widen: 99.994 still shows as
    // 99.99, while 99.995 could become 100.00.
    if (type == 0 ? inRange(beta, -99.995, 999.995) : inRange(beta, -9.995, 99.995)) row.beta = beta;
    const double cost = totals.endCostBasis[slot];
    if (type >= 1 && type <= kLastCashType) {
        row.appreciation = 0;
    } else if (type == 0) {
        // Cash costs are taken out because cash adds no months. With a cost of 10000, of which
        // 4000 is cash, and the rest held 24 months, 144000 / 6000 gives 24, where dividing by
        // 10000 would give 14.4.
        const double pricedCost = cost - totals.endCostBasis[1] - totals.endCostBasis[2] - totals.endCostBasis[3];
        if (pricedCost >= 1 && cost >= 1)
            row.appreciation = averagedRate(marketValue / cost, totals.monthsHeldWeighted[0] / pricedCost);
    } else if (cost >= 1) {
        row.appreciation = averagedRate(marketValue / cost, totals.monthsHeldWeighted[slot] / cost);
    }
    row.totalReturn = totalReturn(totals.annualIncome[slot], marketValue, row.appreciation);
    return row;
}

bool hasTotalsRow(const TypeTotals& totals, int type, ReportFormat format) {
    const std::size_t slot = slotOf(type);
    // The size is tested without its sign, so a type with a negative balance keeps its row.
    const auto counts = [&](const TypeTotals::Slots& slots) { return std::fabs(slots[slot]) >= kHalfCent; };
    if (counts(totals.endCostBasis) || counts(totals.endMarketValue) || counts(totals.annualIncome)) return true;
    // A type held at the beginning and sold out by the end has beginning amounts alone, and the
    // performance table must still list it.
    return format == ReportFormat::Performance &&
           (counts(totals.beginCostBasis) || counts(totals.beginMarketValue));
}

}  // namespace th::reports
