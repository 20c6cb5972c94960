// A sale and a distribution or split as they reach the portfolio and the
// catalog keys: the refusals that come before any question, the security
// group of the selected lot, and the writing back of an allocated sale.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/catalog_keys.h"
#include "data/portfolio.h"
#include "rules/lot_allocation.h"

namespace th::trans {

inline constexpr std::string_view kNoPortfolioData = "Portfolio does not have any data.";

// Why the sell command cannot start on the selected lot; empty when it can.
std::string_view saleRefusal(const Portfolio& portfolio, int selected);
// Why the distribution-or-split command cannot start; empty when it can.
std::string_view priceFactorRefusal(const Portfolio& portfolio, int selected);

// The lots of the selected lot's security: first .. last, in file order.
struct LotGroup {
    int first = 0;
    int last = 0;
};
LotGroup securityGroup(const Portfolio& portfolio, int lot);

// The group's lots as the allocation sees them, units multiplied out.
std::vector<SaleLot> saleLots(const Portfolio& portfolio, const CatalogKeys& keys, LotGroup group);

// Writes the allocated lots back into the group and sets lotsChanged. A
// broken-up lot keeps the sold part in its place, with units and cost of
// that part; its open remainder, with the rest and the reserved bytes 21-28
// of the lot, is inserted right behind it. Returns the portfolio index of
// the sold part, when a lot was broken up.
std::optional<int> recordSale(Portfolio& portfolio, const CatalogKeys& keys, LotGroup group,
                              const std::vector<SaleLot>& allocated, const SaleOutcome& outcome);

// Divides the multiplier of the lot's catalog entry by the factor and
// multiplies its price, as the catalog stores them, and sets catalogChanged.
void applyPriceFactor(CatalogKeys& keys, const Lot& lot, double factor);

}  // namespace th::trans
