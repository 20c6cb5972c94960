// The three questions that start a report, in their fixed order: the
// portfolios to combine, the security types, the report dates. Each returns
// false when the user asked to leave for the master menu.
#pragma once

namespace th::reports {

struct ReportSession;

// The title rows of the program.
void drawProgramTitle(ReportSession& session);

bool choosePortfolios(ReportSession& session);
bool chooseTypes(ReportSession& session);
bool chooseDates(ReportSession& session);

}  // namespace th::reports
