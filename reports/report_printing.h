// The report on the printer: every lot in the current format, page by
// page with headings, and the totals.
#pragma once

namespace th::reports {

struct ReportSession;

// Asks about pausing, prints, and reports "Printer fault" when the printer
// fails; printing can be cancelled with Esc at any time.
void printReport(ReportSession& session);

}  // namespace th::reports
