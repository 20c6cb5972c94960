// The totals by security type on a screen of their own.
#pragma once

#include <vector>

#include "rules/report_lines.h"

namespace th::reports {

struct ReportSession;

// The totals table of the current format.
std::vector<ReportLine> totalsTableOf(const ReportSession& session);

// Shows the totals of the current format until Esc; with a beginning date
// Tab switches the format (which the report list keeps afterwards), and in
// the performance format R shows the period's returns.
void showTotals(ReportSession& session);

}  // namespace th::reports
