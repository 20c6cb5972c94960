// The beginning and ending prices of a report's period found in a stored
// price history file. No screen, no file: the bytes are the caller's.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "data/catalog_format.h"
#include "rules/report_computations.h"

namespace th::reports {

// Scans a stored price history file from its newest record backwards for
// the price dates of the selection, filling what the cache still lacks. A
// file whose header gives no usable newest position leaves it unchanged.
void scanPriceFile(std::span<const std::uint8_t> file, const ReportSelection& selection, PriceNeeds needs,
                   CachedPrices& prices);

// Whether a price the lot needs is still unknown.
bool stillNeeded(PriceNeeds needs, const CachedPrices& prices);

// The lot's price history file of that letter, as the stock select
// program names it; nothing for a symbol no file can be named after.
std::optional<std::string> lotPriceFileName(std::string_view dataPath, const ReportLot& lot,
                                            select::PriceLetter letter, select::CatalogVariant variant);

}  // namespace th::reports
