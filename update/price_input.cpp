/*
 * Chooses daily input, weekly input or the transfer by the command letter, and goes back to the
 * master menu for any other letter. Input runs in a fixed order: the catalog, then the date, then
 * the rows, which need both, then the screen. None of these paths returns to its caller; control
 * leaves through leaveForMenu or through a screen that does not return.
 */
#include "update/price_input.h"

#include <string_view>

#include "data/access/catalog_file.h"
#include "kit/handover.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "update/input_screen.h"
#include "update/input_session.h"
#include "update/price_date.h"
#include "update/transfer_screen.h"

namespace th::update {
namespace {

using select::PriceLetter;

// A message that ends the program's work: the wait before the master menu.
[[noreturn]] void leaveAfterMessage(kit::Module& module) {
    kit::waitAfterMessage(module);
    leaveForMenu(module);
}

// The catalog stamped with a fresh diskette identifier, then read whole.
void openCatalog(kit::Module& module, select::CatalogTable& catalog) {
    select::CatalogRead read = select::readCatalog(module, catalog, select::CatalogPass::HeaderOnly);
    // The full pass runs only after the header pass succeeded, and its result takes the place of
    // the first, so the switch below handles a failure of either. The function returns only with
    // the catalog read, and callers need no check of their own.
    if (read == select::CatalogRead::Read) read = select::readCatalog(module, catalog, select::CatalogPass::Full);
    switch (read) {
        case select::CatalogRead::Read: return;
        case select::CatalogRead::Missing: leaveAfterMessage(module);
        case select::CatalogRead::Defective:  // the user has answered the message already
        case select::CatalogRead::Abandoned: leaveForMenu(module);
    }
    leaveForMenu(module);
}

[[noreturn]] void runInput(kit::Module& module, PriceLetter letter) {
    InputSession session(module, letter);
    const std::string_view title = letter == PriceLetter::Daily ? "DAILY PRICE INPUT" : "WEEKLY PRICE INPUT";
    module.console.printCentred(1, title);
    openCatalog(module, session.catalog);
    const std::optional<double> date = askPriceDate(module, letter);
    if (!date) leaveForMenu(module);
    session.date = *date;
    loadPriceRows(session);
    // Without rows the selected index 0 would name nothing, so the screen is not started.
    if (session.rows.empty()) {
        kit::showMessage(module, letter == PriceLetter::Daily ? "No security has a daily price history."
                                                              : "No security has a weekly price history.");
        leaveAfterMessage(module);
    }
    runInputScreen(session);
}

}  // namespace

void runPriceInput(kit::Module& module) {
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    // The cases need no break, since each ends in a call that never returns.
    switch (module.control.commandLetter()) {
        case 'D': runInput(module, PriceLetter::Daily);
        case 'W': runInput(module, PriceLetter::Weekly);
        case 'T': {
            select::CatalogTable catalog;
            openCatalog(module, catalog);
            runTransfer(module, catalog);
        }
        default: leaveForMenu(module);
    }
}

void leaveForMenu(kit::Module& module) {
    // Both control values are set first, because nothing after the start of the menu module is
    // reached.
    module.control.setCommandLetter('M');
    module.control.setCatalogDiskId(0);
    kit::startModuleDirect(module, "QXMMENU3");
}

}  // namespace th::update
