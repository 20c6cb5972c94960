// The catalog's current price after a save of a price history, as daily
// price input keeps it: the close of the newest day.
#pragma once

#include <optional>

#include "data/price_format.h"

namespace th::update {

// The newest record's close rounded to thousandths, when it has one and
// its day or its close differs from the newest record stored before the
// save; nothing when the current price stays.
std::optional<double> currentPriceAfterSave(const select::PriceRecord& newestBefore,
                                            const select::PriceRecord& newest);

}  // namespace th::update
