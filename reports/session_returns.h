// The period's returns of a report, worked out the first time a screen or
// the printout asks for them: they take no part in the first screen.
#pragma once

#include "rules/period_returns.h"

namespace th::reports {

struct ReportSession;

// Whether the report has a period to take returns over: one with a
// beginning date, in the gains or performance format.
bool hasPeriodReturns(const ReportSession& session);

// Whether the report shows those returns, on a page after the totals
// screen and below the printed totals: in the performance format alone.
bool showsPeriodReturns(const ReportSession& session);

// The returns, from the lots, totals and closes read as the report
// started; none where the report has no period.
const PeriodReturns* periodReturnsOf(ReportSession& session);

}  // namespace th::reports
