// How a sale of units of one security is allocated to its lots: which lots
// it closes, what share of the proceeds each gets, and how a lot sold in
// part is broken up. Works on the security group alone (its lots in file
// order, earliest purchase first), with units already multiplied out, so it
// knows nothing of files or screens.
#pragma once

#include <optional>
#include <vector>

namespace th::trans {

// Two numbers of units count as equal when they differ by less than half
// the 0.001 resolution of units.
inline constexpr double kUnitsTolerance = 0.0005;

// One lot of the group as the sale sees it and changes it.
struct SaleLot {
    double units = 0;  // raw units x multiplier
    double costBasis = 0;
    double purchaseDate = 0;
    double saleDate = 0;  // 0 (or below) while the lot is open
    double unitsSold = 0;
    double netProceeds = 0;
    // Set on every lot the sale wrote; the others must keep their stored
    // bytes, which a decode and re-encode need not give back.
    bool changed = false;

    bool isOpen() const { return !(saleDate > 0); }
};

// S: the selected lot only; L: last-in first-out; E: the entire holdings;
// F: first-in first-out.
enum class SaleMethod { SelectedLot, LastInFirstOut, EntireHoldings, FirstInFirstOut };

struct Sale {
    SaleMethod method = SaleMethod::SelectedLot;
    int selected = 0;     // index in the group of the selected lot
    double units = 0;     // q, to three decimals
    double proceeds = 0;  // P, in cents
    double date = 0;      // D
};

int openLotCount(const std::vector<SaleLot>& group);

// The units the sale may take: the selected lot's for S, the sum over the
// open lots for the others; and their cost.
double ownedUnits(const std::vector<SaleLot>& group, SaleMethod method, int selected);
double ownedCost(const std::vector<SaleLot>& group, SaleMethod method, int selected);

// The lot whose purchase date the date of sale may not precede: the
// selected lot for S; the last lot of the group for E and L; for F, when
// less than everything is sold, the first open lot at which the running sum
// of open units reaches the units sold.
int lotLimitingSaleDate(const std::vector<SaleLot>& group, const Sale& sale);

// Whether the sale takes the entire-holdings path: E, or L and F selling
// practically everything owned.
bool sellsEntireHoldings(const std::vector<SaleLot>& group, const Sale& sale);

// Whether the sale may need room for one more lot (a broken-up lot's
// remainder) and is refused in a full portfolio. S needs it only when it
// sells part of the lot; a partial L or F needs it even when it closes lots
// whole, as the refusal comes before the allocation.
bool needsRoomForLot(const std::vector<SaleLot>& group, const Sale& sale);

struct SaleOutcome {
    // The index of the sold part of a broken-up lot, which becomes the
    // selected lot; its open remainder was inserted right behind it.
    std::optional<int> brokenLot;
};

// Allocates the sale, changing the group in place. The caller has checked
// needsRoomForLot against the portfolio's free room.
SaleOutcome allocateSale(std::vector<SaleLot>& group, const Sale& sale);

}  // namespace th::trans
