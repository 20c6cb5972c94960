#include "trans/wipe.h"

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "trans/buy.h"
#include "trans/command.h"
#include "trans/screen_rows.h"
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

Restore wipeLot(Session& session) {
    kit::Module& module = session.module;
    if (session.lotCount() == 0) {
        kit::showMessage(module, "Portfolio does not have any data.");
        return Restore::Nothing;
    }
    clearDialogue(session);
    module.platform.beep();
    module.console.printAt(kDialogueRow, 1, "Do you wish to delete the selected transaction");
    if (!kit::askYesNo(module)) return Restore::CommandRows;
    removeSelectedLot(session);
    session.portfolio.lotsChanged = true;
    if (session.lotCount() == 0) {
        session.commit();  // the wipe-out is done whatever the buy does
        drawTotalsRows(session);
        return atLeast(buyLot(session), Restore::CommandRows);
    }
    return Restore::CommandRows;
}

}  // namespace th::trans
