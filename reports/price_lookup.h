// The beginning and ending prices of a security, from its daily price
// history file and, for what that lacks, its weekly one.
#pragma once

#include <cstdint>
#include <span>

#include "rules/report_computations.h"

namespace th::reports {

struct ReportSession;

// Scans a stored price history file from its newest record backwards for
// the price dates of the selection, filling what the cache still lacks. A
// file whose header gives no usable newest position leaves it unchanged.
void scanPriceFile(std::span<const std::uint8_t> file, const ReportSelection& selection, PriceNeeds needs,
                   CachedPrices& prices);

// The prices of the lot's security from its files; a missing file is no
// error. False when the user gave up at a drive prompt.
bool getPrices(ReportSession& session, const ReportLot& lot, PriceNeeds needs, CachedPrices& prices);

// The close of the lot's security on the day, or the newest before it,
// from its daily file and, when that has none, its weekly one; 0 when none
// is known. A file getPrices has read is not read again; Esc at a drive
// prompt sets pricesGivenUp.
double closeOnDay(ReportSession& session, const ReportLot& lot, double date);

}  // namespace th::reports
