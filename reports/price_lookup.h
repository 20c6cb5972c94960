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

}  // namespace th::reports
