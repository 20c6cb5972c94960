#include "select/stock_select.h"

#include <string>

#include "kit/module.h"
#include "kit/session_end.h"
#include "select/catalog_file.h"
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
    module.console.setColours(module.colours.messageFg, module.colours.normalBg);
    module.console.printAt(25, 1, "WARNING: DON'T SWITCH DATA DISKETTES NOW");
    module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    module.messageLineClear = false;
}

}  // namespace

void runStockSelect(kit::Module& module) {
    Session session(module);
    module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    module.console.clear();
    drawHeadingRows(session);
    if (openCatalog(module, session.catalog) == CatalogStart::LeaveForMenu) leaveAfterFailedStart(session);
    // Leaving writes the catalog (the selection, the window, the tag, and
    // entries a given-up write left unsaved); so does a session's end.
    kit::setExitSave(module, [&session] { writeCatalog(session.module, session.catalog); });
    drawLastUpdated(session);
    drawListWindow(session);
    warnAboutDiskettes(module);
    runStockSelectScreen(session);
}

}  // namespace th::select
