// The lines of the period's returns in the performance report: the money-
// and time-weighted returns and the reconciliation of the period's values,
// on their own page of the totals screen and after the printed totals.
#pragma once

#include <vector>

#include "rules/period_returns.h"
#include "rules/report_lines.h"

namespace th::reports {

std::vector<ReportLine> returnsTable(const PeriodReturns& returns);

}  // namespace th::reports
