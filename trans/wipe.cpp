/*
 * Removes a lot only after a Yes and tells the screen loop, through the returned Restore, how much
 * to draw again.
 */
#include "trans/wipe.h"

#include "kit/module.h"
#include "kit/prompts.h"
#include "trans/buy.h"
#include "trans/command.h"
#include "trans/lot_removal.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"

namespace th::trans {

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
        // The question has replaced the command rows, so they are asked for even when the purchase
        // itself reports less to redraw.
        return atLeast(buyLot(session), Restore::CommandRows);
    }
    return Restore::CommandRows;
}

}  // namespace th::trans
