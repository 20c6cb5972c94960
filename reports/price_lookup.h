// The beginning and ending prices of a security, from its daily price
// history file and, for what that lacks, its weekly one.
#pragma once

#include "rules/price_scan.h"
#include "rules/report_computations.h"

namespace th::reports {

struct ReportSession;

// The prices of the lot's security from its files; a missing file is no
// error. False when the user gave up at a drive prompt.
bool getPrices(ReportSession& session, const ReportLot& lot, PriceNeeds needs, CachedPrices& prices);

// The close of the lot's security on the day, or the newest before it,
// from its daily file and, when that has none, its weekly one; 0 when none
// is known. A file getPrices has read is not read again; Esc at a drive
// prompt sets pricesGivenUp.
double closeOnDay(ReportSession& session, const ReportLot& lot, double date);

}  // namespace th::reports
