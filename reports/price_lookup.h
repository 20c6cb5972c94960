// The beginning and ending prices of a security, from its daily price
// history file and, for what that lacks, its weekly one.
#pragma once

#include <vector>

#include "data/price_closes.h"
#include "rules/price_scan.h"
#include "rules/report_computations.h"

namespace th::reports {

struct ReportSession;

// The prices of the lot's security from its files; a missing file is no
// error. False when the user gave up at a drive prompt.
bool getPrices(ReportSession& session, const ReportLot& lot, PriceNeeds needs, CachedPrices& prices);

// The closes of the lot's security on the session's closed days (in
// order): each day's close, or the newest before it, from its daily file
// and, where that has none, its weekly one, each with its date (0 where
// none is known). A file getPrices has read is not read again; Esc at a
// drive prompt sets pricesGivenUp.
std::vector<select::DatedClose> closesOnDays(ReportSession& session, const ReportLot& lot);

// The price files the period's returns will take that getPrices has not
// read, read now, so that their prompts come as the report starts; false
// when the user gave up at a drive prompt.
bool readClosesForReturns(ReportSession& session);

}  // namespace th::reports
