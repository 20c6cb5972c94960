#include "reports/reports_program.h"

#include "kit/control_file.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/session_end.h"
#include "reports/lot_collection.h"
#include "reports/price_lookup.h"
#include "reports/report_drawing.h"
#include "reports/report_rows.h"
#include "reports/report_screen.h"
#include "reports/report_session.h"
#include "reports/selection_screens.h"
#include "reports/session_returns.h"
#include "rules/period_returns.h"
#include "rules/realised_gains.h"

namespace th::reports {
namespace {

// The three questions in their order; false when the user leaves.
bool askForSelection(ReportSession& session) {
    drawProgramTitle(session);
    return choosePortfolios(session) && chooseTypes(session) && chooseDates(session);
}

// Before the lots are read: the report's headings over an empty data area.
void drawReportFrame(ReportSession& session) {
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawHeadings(session);
    clearDataArea(session);
}

}  // namespace

// The other lots read were the purchases that can mark a sale.
void keepTheYearsSales(ReportSession& session) {
    if (session.selection.format != ReportFormat::Realised || session.lotCount > session.lotCapacity) return;
    session.lots = realisedSales(session.lots, TaxYear{session.selection.taxYear});
    session.lotCount = static_cast<int>(session.lots.size());
}

bool computeSelectionFigures(ReportSession& session) {
    if (session.selection.format == ReportFormat::Realised) {
        session.realisedTotals = totalRealised(session.lots);
        return true;
    }
    // The returns themselves wait until they are asked for.
    return !hasPeriodReturns(session) || readClosesForReturns(session);
}

void runReports(kit::Module& module) {
    ReportSession session(module);
    // Leaving stores the portfolio names typed; so does a session's end,
    // which hands over to no program.
    kit::setExitSave(module, [&module] {
        module.control.setCommandLetter(kit::ControlRecord::kIdle);
        kit::writeControlFile(module);
    });
    for (;;) {
        if (!askForSelection(session)) leaveForMasterMenu(session);
        drawReportFrame(session);
        if (!collectLots(session) || !attachCatalog(session)) leaveForMasterMenu(session);
        keepTheYearsSales(session);
        if (session.lotCount > 0 && session.lotCount <= session.lotCapacity) break;
        module.console.clear();
        kit::showMessage(module, session.lotCount > 0 ? "Too much data was selected-try again."
                                                      : "No data was selected-try again.");
    }
    session.totals = TypeTotals{};
    const PriceFetch fetch = [&session](const ReportLot& lot, PriceNeeds needs, CachedPrices& prices) {
        return getPrices(session, lot, needs, prices);
    };
    session.closedDays = closedFlowDays(session.lots, session.selection);
    if (!computeLots(session.lots, session.selection, fetch, session.totals) || !computeSelectionFigures(session))
        leaveForMasterMenu(session);
    blankProgress(module);
    runReportScreen(session);
}

}  // namespace th::reports
