#include "rules/lot_allocation.h"

#include <cmath>

#include "kit/values/rounding.h"

namespace th::trans {

namespace {

// The proceeds correction stops once the shares add up to within half a cent.
constexpr double kProceedsTolerance = 0.005;

void close(SaleLot& lot, double units, double proceeds, double date) {
    lot.saleDate = date;
    lot.unitsSold = units;
    lot.netProceeds = kit::roundCents(proceeds);
    lot.changed = true;
}

// Sells q of the lot's units U for the proceeds P. Selling less than the
// whole lot breaks it up: the sold part keeps the lot's place and the open
// remainder follows it. The cost goes to the smaller part first, rounded to
// cents, and the larger part takes the rest, so the two add up to the cost.
SaleOutcome sellFromLot(std::vector<SaleLot>& group, int index, double q, double proceeds, double date) {
    SaleLot& lot = group[index];
    const double whole = lot.units;
    if (whole - q < kUnitsTolerance) {
        close(lot, whole, proceeds, date);
        return {};
    }
    const double cost = lot.costBasis;
    double soldCost = 0;
    double remainderCost = 0;
    if (0.5 * whole < q) {
        remainderCost = kit::roundCents(cost * (whole - q) / whole);
        soldCost = cost - remainderCost;
    } else {
        soldCost = kit::roundCents(cost * q / whole);
        remainderCost = cost - soldCost;
    }
    SaleLot remainder = lot;
    remainder.units = whole - q;
    remainder.costBasis = remainderCost;
    remainder.saleDate = 0;
    remainder.unitsSold = 0;
    remainder.netProceeds = 0;
    remainder.changed = true;

    lot.units = q;
    lot.costBasis = soldCost;
    close(lot, q, proceeds, date);
    group.insert(group.begin() + index + 1, remainder);
    return {index};
}

// Shares the proceeds among the open lots by units, then walks back from
// the last lot so closed and moves the shares of the lots sold on that date
// a cent at a time until they add up to the proceeds.
void sellEntireHoldings(std::vector<SaleLot>& group, double proceeds, double date) {
    const double perUnit = proceeds / ownedUnits(group, SaleMethod::EntireHoldings, 0);
    double total = 0;
    int last = -1;
    for (int i = 0; i < static_cast<int>(group.size()); ++i) {
        SaleLot& lot = group[i];
        if (!lot.isOpen()) continue;
        close(lot, lot.units, perUnit * lot.units, date);
        total += lot.netProceeds;
        last = i;
    }
    for (int i = last; i >= 0 && std::fabs(total - proceeds) >= kProceedsTolerance; --i) {
        SaleLot& lot = group[i];
        if (lot.saleDate != date) continue;
        const double cent = total > proceeds ? -0.01 : 0.01;
        lot.netProceeds = kit::roundCents(lot.netProceeds + cent);
        lot.changed = true;
        total += cent;
    }
}

// Closes open lots whole, from the last backwards (L) or the first forwards
// (F), each with its share of the proceeds by units, until the lot that
// holds more than what remains, which is broken up and takes the rest.
SaleOutcome sellWalking(std::vector<SaleLot>& group, const Sale& sale) {
    const bool backwards = sale.method == SaleMethod::LastInFirstOut;
    const double perUnit = sale.proceeds / sale.units;
    double unitsLeft = sale.units;
    double proceedsLeft = sale.proceeds;
    const int count = static_cast<int>(group.size());
    for (int step = 0; step < count; ++step) {
        const int i = backwards ? count - 1 - step : step;
        SaleLot& lot = group[i];
        if (!lot.isOpen()) continue;
        if (lot.units - unitsLeft >= kUnitsTolerance)
            return sellFromLot(group, i, unitsLeft, proceedsLeft, sale.date);
        if (std::fabs(lot.units - unitsLeft) < kUnitsTolerance) {
            close(lot, lot.units, proceedsLeft, sale.date);
            return {};
        }
        close(lot, lot.units, perUnit * lot.units, sale.date);
        unitsLeft -= lot.units;
        proceedsLeft -= lot.netProceeds;
    }
    return {};
}

// A field of the selected lot for S, its sum over the open lots otherwise.
double sumOverOwned(const std::vector<SaleLot>& group, SaleMethod method, int selected, double SaleLot::*field) {
    if (method == SaleMethod::SelectedLot) return group[selected].*field;
    double sum = 0;
    for (const SaleLot& lot : group)
        if (lot.isOpen()) sum += lot.*field;
    return sum;
}

}  // namespace

int openLotCount(const std::vector<SaleLot>& group) {
    int count = 0;
    for (const SaleLot& lot : group)
        if (lot.isOpen()) ++count;
    return count;
}

double ownedUnits(const std::vector<SaleLot>& group, SaleMethod method, int selected) {
    return sumOverOwned(group, method, selected, &SaleLot::units);
}

double ownedCost(const std::vector<SaleLot>& group, SaleMethod method, int selected) {
    return sumOverOwned(group, method, selected, &SaleLot::costBasis);
}

int lotLimitingSaleDate(const std::vector<SaleLot>& group, const Sale& sale) {
    const int last = static_cast<int>(group.size()) - 1;
    switch (sale.method) {
        case SaleMethod::SelectedLot: return sale.selected;
        case SaleMethod::EntireHoldings:
        case SaleMethod::LastInFirstOut: return last;
        case SaleMethod::FirstInFirstOut: break;
    }
    if (sellsEntireHoldings(group, sale)) return last;
    double running = 0;
    for (int i = 0; i <= last; ++i) {
        if (!group[i].isOpen()) continue;
        running += group[i].units;
        if (sale.units - running < kUnitsTolerance) return i;
    }
    return last;
}

bool sellsEntireHoldings(const std::vector<SaleLot>& group, const Sale& sale) {
    if (sale.method == SaleMethod::SelectedLot) return false;
    if (sale.method == SaleMethod::EntireHoldings) return true;
    return ownedUnits(group, sale.method, sale.selected) - sale.units < kUnitsTolerance;
}

bool needsRoomForLot(const std::vector<SaleLot>& group, const Sale& sale) {
    if (sale.method == SaleMethod::SelectedLot) return group[sale.selected].units - sale.units >= kUnitsTolerance;
    return !sellsEntireHoldings(group, sale);
}

SaleOutcome allocateSale(std::vector<SaleLot>& group, const Sale& sale) {
    if (sale.method == SaleMethod::SelectedLot)
        return sellFromLot(group, sale.selected, sale.units, sale.proceeds, sale.date);
    if (sellsEntireHoldings(group, sale)) {
        sellEntireHoldings(group, sale.proceeds, sale.date);
        return {};
    }
    return sellWalking(group, sale);
}

}  // namespace th::trans
