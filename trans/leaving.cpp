#include "trans/leaving.h"

#include "data/access/catalog_keys_file.h"
#include "data/access/portfolio_file.h"
#include "kit/command_keys.h"
#include "kit/handover.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/session_end.h"
#include "trans/session.h"

namespace th::trans {

LeavingSave saveForLeaving(Session& session) {
    if (updateCatalog(session.module, session.catalog) != CatalogResult::Done) return LeavingSave::GivenUp;
    switch (savePortfolio(session.module, session.portfolioName, session.portfolio)) {
        case PortfolioSave::Done: return LeavingSave::Saved;
        case PortfolioSave::Cancelled: return LeavingSave::GivenUp;
        case PortfolioSave::NoRoom: return LeavingSave::NoRoom;
    }
    return LeavingSave::GivenUp;
}

bool writeOnLeaving(Session& session) {
    switch (saveForLeaving(session)) {
        case LeavingSave::Saved: return true;
        case LeavingSave::GivenUp: return false;
        case LeavingSave::NoRoom: stopToMasterMenu(session);
    }
    return false;
}

void leave(Session& session, char letter) {
    // What leaving keeps is written by now; a session's end while the next
    // program is started writes nothing more.
    kit::clearExitSave(session.module);
    session.module.control.setCommandLetter(letter);
    kit::startModuleDirect(session.module, letter == kLeaveToAddSecurity ? "QXADDEL3" : "QXMMENU3");
}

void stopToMasterMenu(Session& session, char letter) {
    kit::Module& module = session.module;
    // No data file is written on this way out, not even at a session's end.
    kit::clearExitSave(module);
    kit::clearRows(module, 22);
    module.console.locate(kit::kPromptRow, 1);
    kit::printPrompt(
        module, {kit::plain("Press the "), kit::key("Esc"), kit::plain(" key to return to the Master Menu.")});
    kit::waitForEsc(module, {kit::kPromptRow, 48});
    kit::clearRows(module, kit::kPromptRow);
    leave(session, letter);
}

}  // namespace th::trans
