// The totals by security type on a screen of their own.
#pragma once

namespace th::reports {

struct ReportSession;

// Shows the totals of the current format until Esc; with a beginning date
// Tab switches the format (which the report list keeps afterwards).
void showTotals(ReportSession& session);

}  // namespace th::reports
