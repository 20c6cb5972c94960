#include "select/delete_security.h"

#include <string_view>
#include <vector>

#include "data/access/catalog_file.h"
#include "data/access/price_history.h"
#include "kit/colours.h"
#include "kit/intent_record.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "select/item_display.h"
#include "select/list_window.h"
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

enum class FileStep { Kept, Chosen, Stop };

// One price history file: asked for and, on Yes, chosen for removal, which
// follows the catalog write. Its capacity shows as 0 at once.
FileStep askForFile(Session& session, SecurityRecord& work, PriceLetter letter, std::string_view question) {
    if (work.capacity(letter) <= 0) return FileStep::Kept;
    const bool yes = ask(session, question);
    if (session.module.escPressed) return FileStep::Stop;
    if (!yes) return FileStep::Kept;
    work.setCapacity(letter, 0);
    const int item = letter == PriceLetter::Daily ? kDailyCapacityItem : kWeeklyCapacityItem;
    drawItem(session, work, item, selectedRow(session), false);
    return FileStep::Chosen;
}

// The chosen files go once the catalog no longer lists them, so that an
// interruption leaves no entry without its file; the intent record lets
// the next start finish what an interruption stopped. A removal given up
// at the drive prompt leaves the file, which no entry counts on any more.
// False when the record refused the removals or the write was given up:
// nothing was removed.
bool writeCatalogThenRemove(Session& session, const SecurityRecord& original,
                            const std::vector<PriceLetter>& chosen) {
    kit::Module& module = session.module;
    CatalogTable& catalog = session.catalog;
    kit::IntentRecord intent(module, catalogFileName(module));
    for (const PriceLetter letter : chosen) {
        const auto name = priceFileName(module.control.dataPath(), letter, original, catalog.variant);
        if (name && !intent.thenRemove(*name)) {
            intent.undo();
            return false;
        }
    }
    if (writeCatalog(module, catalog) != CatalogWrite::Written) {
        intent.undo();
        return false;
    }
    for (const PriceLetter letter : chosen)
        static_cast<void>(removePriceHistory(module, PriceFile{letter, original, catalog.variant}));
    intent.finish();
    return true;
}

}  // namespace

bool deleteSecurity(Session& session) {
    kit::Module& module = session.module;
    CatalogTable& catalog = session.catalog;
    if (!catalog.hasSelection()) {
        kit::showMessage(module, kNoData);
        return false;
    }
    const SecurityRecord original = catalog.entry(catalog.selectedIndex);
    SecurityRecord work = original;
    kit::clearRows(module, 19);
    module.platform.beep();
    const int type = work.typeNumber();
    if (type >= 1 && type <= kLastPortfolioType) warnAboutOpenPositions(session);

    std::vector<PriceLetter> chosen;
    const FileStep daily = askForFile(session, work, PriceLetter::Daily, "Delete  daily  price history file");
    if (daily == FileStep::Stop) return true;
    if (daily == FileStep::Chosen) chosen.push_back(PriceLetter::Daily);
    const FileStep weekly = askForFile(session, work, PriceLetter::Weekly, "Delete  weekly price history file");
    if (weekly == FileStep::Chosen) chosen.push_back(PriceLetter::Weekly);
    const bool entryToo = weekly != FileStep::Stop && ask(session, "Delete security data from the catalog");
    if (!entryToo && chosen.empty()) return true;
    if (entryToo) kit::clearRows(module, 19);

    // Files of another diskette are never removed: the swap is refused and
    // the security stays as it was.
    if (!chosen.empty() && !sameDataDiskette(module, catalog)) {
        drawItem(session, original, kDailyCapacityItem, selectedRow(session), false);
        drawItem(session, original, kWeeklyCapacityItem, selectedRow(session), false);
        return true;
    }
    const CatalogTable kept = catalog;
    if (entryToo) {
        catalog.remove(catalog.selectedIndex);
        closeUpListWindow(session);
    } else {
        catalog.store(catalog.selectedIndex, work);
    }
    // Not written, the delete is forgotten: the security shows again.
    if (!writeCatalogThenRemove(session, original, chosen)) {
        catalog = kept;
        drawListWindow(session);
    }
    return true;
}

}  // namespace th::select
