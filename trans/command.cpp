/*
 * Shared steps of the screen's commands: recomputing the totals, moving the selection together
 * with the window, and blanking the dialogue rows.
 */
#include "trans/command.h"

#include <algorithm>

#include "kit/prompts.h"
#include "trans/session.h"

namespace th::trans {

void recomputeTotals(Session& session) {
    session.totals = computeTotals(session.portfolio, session.catalog, session.module.today);
}

void placeWindowOn(Session& session, int k) {
    session.portfolio.selectedLot = k;
    // A short list can make the inner minimum fall below 1, so the outer maximum is applied last.
    session.portfolio.windowTop = std::max(1, std::min(k - 7, session.lotCount() - (kWindowRows - 1)));
}

void placeWindowWithLast(Session& session, int k) {
    session.portfolio.selectedLot = k;
    session.portfolio.windowTop = std::max(1, k - (kWindowRows - 1));
}

void clearDialogue(Session& session) { kit::clearRows(session.module, kDialogueRow); }

}  // namespace th::trans
