/*
 * Compares the newest price record with the one before the save, on unrounded closes, and rounds
 * only the value it hands back.
 */
#include "rules/current_price.h"

#include "kit/values/rounding.h"

namespace th::update {

std::optional<double> currentPriceAfterSave(const select::PriceRecord& newestBefore,
                                            const select::PriceRecord& newest) {
    if (!newest.hasPrice()) return std::nullopt;
    if (newest.date() == newestBefore.date() && newest.price() == newestBefore.price()) return std::nullopt;
    return kit::roundThousandths(newest.price());
}

}  // namespace th::update
