#include "select/delete_security.h"

#include <string_view>

#include "kit/colours.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "select/access/catalog_file.h"
#include "select/item_display.h"
#include "select/list_window.h"
#include "select/access/price_history.h"
#include "select/select_messages.h"
#include "select/session.h"

namespace th::select {
namespace {

// Types up to 13 can be held in a portfolio.
constexpr int kLastPortfolioType = 13;

void warnAboutOpenPositions(Session& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    kit::printInRole(module, kit::Role::SteadyMessage, 19, 1, "*** WARNING ***");
    console.print(" This function does not c");
    console.print("heck for the presence of open positions");
    console.printAt(20, 1, "still existing in the selected security.");
    console.print(" If open positions still exist, reports");
    console.printAt(21, 1, "may have data items such as security nam");
    console.print("e and current prices omitted from them.");
}

// A question on row 24, which is blanked again after the answer.
bool ask(Session& session, std::string_view question) {
    kit::Module& module = session.module;
    module.console.printAt(24, 1, question);
    const bool yes = kit::askYesNo(module);
    kit::clearRows(module, 24);
    return yes;
}

enum class FileStep { Kept, Removed, Stop };

// One price history file: asked for and, on Yes, removed. A removal given
// up at the drive prompt keeps the file and its capacity.
FileStep deleteFileOf(Session& session, SecurityRecord& work, PriceLetter letter, std::string_view question) {
    if (work.capacity(letter) <= 0) return FileStep::Kept;
    const bool yes = ask(session, question);
    if (session.module.escPressed) return FileStep::Stop;
    if (!yes || !removePriceHistory(session.module, PriceFile{letter, work, session.catalog.variant}))
        return FileStep::Kept;
    work.setCapacity(letter, 0);
    const int item = letter == PriceLetter::Daily ? kDailyCapacityItem : kWeeklyCapacityItem;
    drawItem(session, work, item, selectedRow(session), false);
    return FileStep::Removed;
}

}  // namespace

bool deleteSecurity(Session& session) {
    kit::Module& module = session.module;
    CatalogTable& catalog = session.catalog;
    if (!catalog.hasSelection()) {
        kit::showMessage(module, kNoData);
        return false;
    }
    SecurityRecord work = catalog.entry(catalog.selectedIndex);
    kit::clearRows(module, 19);
    module.platform.beep();
    const int type = work.typeNumber();
    if (type >= 1 && type <= kLastPortfolioType) warnAboutOpenPositions(session);

    // A removed file stays removed, so its zeroed capacity must be stored
    // even when the entry is kept.
    const FileStep daily = deleteFileOf(session, work, PriceLetter::Daily, "Delete  daily  price history file");
    if (daily == FileStep::Stop) return true;
    bool changed = daily == FileStep::Removed;

    const FileStep weekly = deleteFileOf(session, work, PriceLetter::Weekly, "Delete  weekly price history file");
    changed = changed || weekly == FileStep::Removed;
    if (weekly != FileStep::Stop && ask(session, "Delete security data from the catalog")) {
        kit::clearRows(module, 19);
        catalog.remove(catalog.selectedIndex);
        closeUpListWindow(session);
        // An abandoned write leaves the table marked modified for the next one.
        static_cast<void>(writeCatalog(module, catalog));
        return true;
    }
    if (changed) {
        catalog.store(catalog.selectedIndex, work);
        static_cast<void>(writeCatalog(module, catalog));
    }
    return true;
}

}  // namespace th::select
