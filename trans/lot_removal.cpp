#include "trans/lot_removal.h"

#include "kit/module.h"
#include "kit/roles.h"
#include "trans/command.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"

namespace th::trans {

void removeSelectedLot(Session& session) {
    Portfolio& portfolio = session.portfolio;
    kit::Console& console = session.module.console;
    const int top = portfolio.windowTop;
    const int selectedRow = session.selectedRow();
    const bool showsLastLot = session.lastShown() == session.lotCount();
    const int rowsAbove = portfolio.selectedLot - top;
    const int rowsBelow = session.lastShown() - portfolio.selectedLot;
    portfolio.removeLot(portfolio.selectedLot);

    kit::useRole(session.module, kit::Role::Normal);
    if (top > 1 && (showsLastLot || rowsAbove <= rowsBelow)) {
        // The lots above close down over the gap; the one before the window comes into view.
        console.scroll(kFirstListRow, selectedRow, 1, 80, -1);
        --portfolio.windowTop;
        --portfolio.selectedLot;
        drawLot(session, portfolio.windowTop);
    } else {
        // The lots below close up; the next one beyond the window comes into view.
        console.scroll(selectedRow, kLastListRow, 1, 80, 1);
        const int cameIntoView = top + kWindowRows - 1;
        if (cameIntoView <= session.lotCount()) drawLot(session, cameIntoView);
        if (portfolio.selectedLot > session.lotCount()) portfolio.selectedLot = session.lotCount();
        if (session.lotCount() == 0) portfolio.windowTop = 0;
    }
    recomputeTotals(session);
}

}  // namespace th::trans
