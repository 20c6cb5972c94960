// Every figure of the reports: months between dates, compound annual
// rates, the values and rates of each lot, and the totals by security type.
// No screen and no file: prices come from the caller.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "rules/report_lot.h"
#include "rules/report_selection.h"

namespace th::reports {

// Calendar months with a day fraction from one date number to another, held
// as a single; 0 when either is not above 0 or start is later than end.
float monthsBetween(double start, double end);

// 100 x (ratio ^ (12 / months) - 1), or kNotAvailable for a ratio of 1000 or
// more or a result outside the shown range.
double annualRate(double ratio, double months);

// Shown only when within the rate range; nothing otherwise.
std::optional<double> shownRate(double rate);

inline constexpr int kTypeSlots = 16;  // slot 0 all lots, 1-15 by type number

// The sums the totals screens are made of.
struct TypeTotals {
    using Slots = std::array<double, kTypeSlots>;
    Slots beginMarketValue{};
    Slots beginCostBasis{};
    Slots endMarketValue{};
    Slots endCostBasis{};
    Slots betaWeighted{};
    Slots realizedGain{};
    Slots unrealizedChange{};
    Slots annualIncome{};
    Slots monthsHeldWeighted{};
    Slots periodMonthsWeighted{};
    Slots periodWeight{};
};

// A security's prices while its lots are evaluated: -2 not yet known, -1
// take the next older record's price.
inline constexpr double kPriceUnknown = -2;
inline constexpr double kPriceFromOlder = -1;
struct CachedPrices {
    double begin = kPriceUnknown;
    double end = kPriceUnknown;
};

// Which prices a lot needs: the beginning price for a lot bought before the
// period, the ending price for a lot not sold by its end.
struct PriceNeeds {
    bool begin = false;
    bool end = false;
};

// Fetches the prices of the lot's security into the cache, asked for the
// ones the lot needs and the cache lacks; false when the user gave up (Esc
// at a drive prompt).
using PriceFetch = std::function<bool(const ReportLot& lot, PriceNeeds needs, CachedPrices& prices)>;

// Values every lot and fills the totals, fetching each security's prices
// at most once. False when a fetch was given up.
bool computeLots(std::vector<ReportLot>& lots, const ReportSelection& selection, const PriceFetch& fetch,
                 TypeTotals& totals);

// When a lot counts: held at the beginning of the period, sold by its end.
bool heldAtBeginning(const ReportLot& lot, const ReportSelection& selection);
bool soldWithinReport(const ReportLot& lot, const ReportSelection& selection);

// The figures each report shows for a lot.
struct LotFigures {
    double gain = 0;
    std::optional<double> appreciation;
    std::optional<double> totalReturn;
};
LotFigures performanceFigures(const ReportLot& lot, const ReportSelection& selection);
LotFigures gainsFigures(const ReportLot& lot);

// The rates of a totals row: type 1-15, or 0 for all lots.
struct TotalsRates {
    std::optional<double> appreciation;
    std::optional<double> totalReturn;
};
TotalsRates performanceTotals(const TypeTotals& totals, int type);

struct GainsTotalsRow {
    std::optional<double> marketShare;  // percent of all lots' market value
    std::optional<double> costShare;
    std::optional<double> beta;
    std::optional<double> appreciation;
    std::optional<double> totalReturn;
};
GainsTotalsRow gainsTotals(const TypeTotals& totals, int type);

// Whether a type has a row in the totals: any of its amounts at least a
// half cent (the beginning amounts only in the performance format).
bool hasTotalsRow(const TypeTotals& totals, int type, ReportFormat format);

}  // namespace th::reports
