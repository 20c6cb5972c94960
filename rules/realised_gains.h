// The gains and losses realised in one tax year: every priced lot sold in
// the year, with its holding term and whether the loss of its sale looks
// like a wash sale, and the year's totals. A list to sort and hand on, not
// a tax computation. No screen and no file.
#pragma once

#include <array>
#include <vector>

#include "rules/report_lot.h"

namespace th::reports {

// Days on either side of a sale within which buying the same security
// again marks a loss as a wash sale.
inline constexpr int kWashSaleDays = 30;

enum class HoldingTerm { Short, Long };

// Long when the sale is later than the purchase's first anniversary; a
// purchase on 29 February has its anniversary on 1 March.
HoldingTerm holdingTerm(double purchaseDate, double saleDate);

// The first and last day of a calendar year (1920 = 0) as date numbers,
// and the days around it whose purchases can mark its sales.
struct TaxYear {
    int year = 0;  // e.g. 1990
    double firstDay() const;
    double lastDay() const;
    bool holds(double date) const { return date >= firstDay() && date <= lastDay(); }
    // Whether a priced lot could be sold in the year or bought within the
    // wash window of a sale in it.
    bool concerns(double purchaseDate, double saleDate) const;
};

// A sold lot's figures: its ending value holds the net proceeds.
inline double realisedGain(const ReportLot& sale) { return sale.endValue - sale.costBasis; }
inline HoldingTerm termOf(const ReportLot& sale) { return holdingTerm(sale.purchaseDate, sale.saleDate); }

// The priced lots sold in the year, in the order of the lots given, each
// with its washSale mark set against every purchase among the lots (which
// may be sold or not, and of any of the portfolios read). Account balances
// (cash types) are no sales.
std::vector<ReportLot> realisedSales(const std::vector<ReportLot>& lots, const TaxYear& year);

struct RealisedSums {
    int lots = 0;
    double proceeds = 0;
    double cost = 0;
    double gain = 0;
};

struct RealisedTotals {
    RealisedSums shortTerm;
    RealisedSums longTerm;
    RealisedSums all;
    double washSaleLosses = 0;  // the losses of the sales so marked, below 0
};
RealisedTotals totalRealised(const std::vector<ReportLot>& sales);

}  // namespace th::reports
