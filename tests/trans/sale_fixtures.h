// Lots built in memory for the tests of sales and splits.
#pragma once

#include <string>

#include "data/portfolio.h"
#include "rules/lot_allocation.h"

namespace th::trans::fixtures {

// April 10, 1990: before the headless platform's today, January 4, 1991.
inline constexpr double kBought = 70100;

// An open lot of the portfolio; the key is blank-padded to 8 bytes.
inline Lot lot(std::string key, int catalogIndex, double rawUnits, double cost, double date = kBought) {
    Lot made;
    key.resize(8, ' ');
    made.record.setLotKey(key);
    made.record.setRawUnits(rawUnits);
    made.record.setCostBasis(cost);
    made.record.setPurchaseDate(date);
    made.catalogIndex = catalogIndex;
    return made;
}

// An open lot as the allocation sees it.
inline SaleLot openSaleLot(double units, double cost, double date = kBought) {
    SaleLot made;
    made.units = units;
    made.costBasis = cost;
    made.purchaseDate = date;
    return made;
}

}  // namespace th::trans::fixtures
