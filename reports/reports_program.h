// QXPORTA3, the reports program: combines the lots of up to five
// portfolios and shows their performance over a period or their gains
// since purchase, with totals by security type, or the gains realised in a
// tax year.
#pragma once

namespace th::kit {
class Module;
}

namespace th::reports {

struct ReportSession;

// After the lots are read: the tax year's report keeps only the year's
// sales.
void keepTheYearsSales(ReportSession& session);
// After the lots are valued: the tax year's totals, or the closes the
// period's returns will take; false when the user gave up at a drive
// prompt.
bool computeSelectionFigures(ReportSession& session);

// The program's body after the common start; it ends by a hand-over or an
// exit and never returns.
void runReports(kit::Module& module);

}  // namespace th::reports
