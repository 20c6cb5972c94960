// A price history written out as CSV text: "Date,High,Low,Close,Volume",
// then one row a record, oldest first, with ISO dates; a day without a
// price has its values left empty.
#pragma once

#include <string>

#include "data/price_ring.h"

namespace th::entry {

inline constexpr std::string_view kExportHeader = "Date,High,Low,Close,Volume";

// Records bearing no date are left out. Each value is written in the
// fewest digits that read back as the same single-precision value.
std::string priceCsvText(const select::PriceRing& ring);

}  // namespace th::entry
