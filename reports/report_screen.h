// The report list and its command menu: scrolling, the format switch,
// find, totals, help, printing, and leaving.
#pragma once

namespace th::reports {

struct ReportSession;

// Shows the evaluated lots from the last page; ends the program (Q to DOS,
// X or Esc to the master menu).
[[noreturn]] void runReportScreen(ReportSession& session);

// Puts "M" into the control record, writes it and starts the master menu.
[[noreturn]] void leaveForMasterMenu(ReportSession& session);

}  // namespace th::reports
