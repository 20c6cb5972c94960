#include "select/stock_select.h"

#include <string>

#include "data/access/catalog_file.h"
#include "kit/module.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/session_end.h"
#include "select/catalog_start.h"
#include "select/handovers.h"
#include "select/list_window.h"
#include "select/session.h"
#include "select/stock_select_screen.h"

namespace th::select {
namespace {

// A data path that names a drive letter means diskettes. The warning is
// a message without a beep, cleared by the next key like any other.
void warnAboutDiskettes(kit::Module& module) {
    const std::string path = module.control.dataPath();
    if (path.size() < 2 || path[1] != ':') return;
    kit::printInRole(module, kit::Role::Message, kit::kMessageRow, 1, "WARNING: DON'T SWITCH DATA DISKETTES NOW");
    module.messageLineClear = false;
}

}  // namespace

void runStockSelect(kit::Module& module) {
    Session session(module);
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawHeadingRows(session);
    if (openCatalog(module, session.catalog) == CatalogStart::LeaveForMenu) leaveAfterFailedStart(session);
    // Leaving writes the catalog (the selection, the window, the tag, and
    // entries a given-up write left unsaved); so does a session's end,
    // where a write given up leaves the stored catalog as it was.
    kit::setExitSave(module, [&session] {
        [[maybe_unused]] const CatalogWrite written = writeCatalog(session.module, session.catalog);
    });
    drawLastUpdated(session);
    drawListWindow(session);
    warnAboutDiskettes(module);
    runStockSelectScreen(session);
}

}  // namespace th::select
