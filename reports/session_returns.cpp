/*
 * Tells whether a report has period returns and computes them on the first request, keeping the
 * result in the session for later calls. Nothing here recomputes them once they are stored.
 */
#include "reports/session_returns.h"

#include "reports/price_lookup.h"
#include "reports/report_session.h"

namespace th::reports {

bool hasPeriodReturns(const ReportSession& session) {
    return session.selection.format != ReportFormat::Realised && session.selection.hasBeginDate();
}

bool showsPeriodReturns(const ReportSession& session) {
    return session.selection.format == ReportFormat::Performance && hasPeriodReturns(session);
}

const PeriodReturns* periodReturnsOf(ReportSession& session) {
    if (!hasPeriodReturns(session)) return nullptr;
    if (!session.returns) {
        // The days asked for are the session's closed days, whose closes
        // readClosesForReturns has kept.
        const DayCloses close = [&session](const ReportLot& lot, const std::vector<double>&) {
            return closesOnDays(session, lot);
        };
        session.returns = periodReturns(session.lots, session.selection, session.totals, close);
    }
    // The pointer refers into the session, so it holds only while session.returns is neither reset
    // nor replaced.
    return &*session.returns;
}

}  // namespace th::reports
