/*
 * Checks how a lot's stored units and cost become the units and market value shown, and how typed
 * units become stored ones.
 */
#include "data/lot_values.h"

#include <gtest/gtest.h>

namespace th::trans {
namespace {

struct ValueCase {
    const char* what;
    char type;
    bool inCatalog;
    double multiplier, price, rawUnits, cost;
    // The expected results. Split stock holds 20 raw units at multiplier 1.5, which makes 30
    // units, and at a price of 10 a value of 300.
    double units, value;
};

TEST(LotValues, UnitsAndMarketValueByCatalogEntry) {
    const ValueCase cases[] = {
        {"priced stock", 'I', true, 0, 12.5, 10, 100, 10, 125},
        {"split stock", 'I', true, 1.5, 10, 20, 100, 30, 300},
        {"value rounds to cents", 'I', true, 1, 0.333, 10, 1, 10, 3.33},
        {"no price: the cost", 'I', true, 1, 0, 10, 100, 10, 100},
        {"missing from catalog", 'I', false, 2, 9, 10, 100, 10, 100},
        {"cash account", 'A', true, 1, 3, 0, -250.5, 0, -250.5},
        {"commercial paper", 'C', true, 1, 3, 7, 90, 7, 90},
        {"bill is type 4", 'D', true, 1, 99.5, 10, 990, 10, 995},
    };
    for (const ValueCase& c : cases) {
        CatalogKeys keys;
        keys.entryCount = 1;
        keys.keys[1] = {std::string(1, c.type) + "SYM    ", c.multiplier, c.price, "A SECURITY"};
        Lot lot;
        lot.record.setLotKey(keys.keys[1].key);
        lot.record.setRawUnits(c.rawUnits);
        lot.record.setCostBasis(c.cost);
        // Index 0 marks a lot missing from the catalog: multiplier 2 and price 9 are then ignored,
        // giving 10 units and the cost of 100.
        lot.catalogIndex = c.inCatalog ? 1 : 0;
        EXPECT_DOUBLE_EQ(units(lot, keys), c.units) << c.what;
        EXPECT_DOUBLE_EQ(marketValue(lot, keys), c.value) << c.what;
    }
}

TEST(LotValues, EnteredUnitsAreRoundedAndDividedByTheMultiplier) {
    EXPECT_DOUBLE_EQ(rawUnitsFor(10, 1.5), 10000.0 / 1500.0);
    EXPECT_DOUBLE_EQ(rawUnitsFor(10, 1.5) * 1.5, 10);
    // Units are rounded to thousandths before the division, with halves going up.
    EXPECT_DOUBLE_EQ(rawUnitsFor(1.0005, 1), 1.001);
    EXPECT_DOUBLE_EQ(rawUnitsFor(39999.999, 1), 39999.999);
}

}  // namespace
}  // namespace th::trans
