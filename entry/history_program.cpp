/*
 * Opens the price history that the control record and the catalog point to, and hands it to the
 * history screen as a session. Each check on the way, from the command letter to the reading of
 * the file, either passes or leaves for the master menu, so the later steps can rely on the
 * earlier ones. None of the ways out returns to the caller. The session lives on the stack of
 * runHistoryEntry and is shared by the screen and the exit save.
 */
#include "entry/history_program.h"

#include <optional>
#include <string_view>

#include "data/access/catalog_file.h"
#include "data/access/price_history.h"
#include "data/access/price_ring_file.h"
#include "entry/history_save.h"
#include "entry/history_screen.h"
#include "entry/history_session.h"
#include "kit/handover.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/session_end.h"

namespace th::entry {
namespace {

[[noreturn]] void leaveAfterMessage(kit::Module& module, std::string_view message) {
    kit::showMessage(module, message);
    kit::waitAfterMessage(module);
    leaveForMenu(module);
}

// The catalog as stock select left it, on the diskette it passed: a
// catalog bearing another identifier asks for the right diskette.
void readPassedCatalog(kit::Module& module, select::CatalogTable& catalog) {
    // Set before the read, which needs it to tell the passed diskette from another.
    catalog.diskId = module.control.catalogDiskId();
    switch (select::readCatalog(module, catalog, select::CatalogPass::Full)) {
        case select::CatalogRead::Read: return;
        // Only this outcome still needs a pause before the menu replaces the screen.
        case select::CatalogRead::Missing: kit::waitAfterMessage(module); break;
        case select::CatalogRead::Defective:  // the user has answered the message already
        case select::CatalogRead::Abandoned: break;
    }
    leaveForMenu(module);
}

}  // namespace

void runHistoryEntry(kit::Module& module) {
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    if (module.control.commandLetter() != 'E') leaveForMenu(module);

    select::CatalogTable catalog;
    readPassedCatalog(module, catalog);
    // Entries count from 1, so 0 means that no security is selected.
    if (catalog.selectedIndex < 1 || catalog.selectedIndex > catalog.entryCount)
        leaveAfterMessage(module, "Price history file not available.");
    const select::SecurityRecord& security = catalog.entry(catalog.selectedIndex);
    const select::PriceLetter letter = catalog.chartInterval == select::ChartInterval::weekly
                                           ? select::PriceLetter::Weekly
                                           : select::PriceLetter::Daily;
    if (security.capacity(letter) < 1)
        leaveAfterMessage(module, letter == select::PriceLetter::Weekly ? "Weekly price history not available."
                                                                        : "Daily price history not available.");

    const std::optional<std::string> fileName =
        select::priceFileName(module.control.dataPath(), letter, security, catalog.variant);
    if (!fileName) leaveAfterMessage(module, select::kImproperSymbol);
    select::RingRead read = select::readPriceRing(module, *fileName);
    // Only a successful read goes on past the switch. The other cases need no break because the
    // functions they call do not return.
    switch (read.result) {
        case select::RingRead::Result::Read: break;
        case select::RingRead::Result::Missing: leaveAfterMessage(module, select::kPriceHistoryMissing);
        case select::RingRead::Result::Defective: leaveAfterMessage(module, select::kPriceHistoryDefective);
        case select::RingRead::Result::GivenUp: leaveForMenu(module);
    }

    HistorySession session(module, std::move(*read.ring));
    // Taken before any edit: the save compares it with the newest record to decide on the
    // catalog's current price.
    session.storedNewest = session.ring.newest();
    session.letter = letter;
    session.symbol = security.trimmedSymbol(catalog.variant);
    session.name = security.name();
    // For a name of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole name
    // is erased.
    session.name.erase(session.name.find_last_not_of(' ') + 1);
    session.fileName = *fileName;
    // Moved last, because `security` refers into the local catalog and is used up to here.
    session.catalog = std::move(catalog);
    // A hang-up or termination saves the changes as leaving would.
    kit::setExitSave(module, [&session] { saveHistory(session); });
    // Does not return, so the session outlives the exit save that refers to it.
    runHistoryScreen(session);
}

// The control record is filled in before the menu starts, as nothing after the start would run.
// The zero takes back the diskette identifier that was passed to this program.
void leaveForMenu(kit::Module& module) {
    module.control.setCommandLetter('M');
    module.control.setCatalogDiskId(0);
    kit::startModuleDirect(module, "QXMMENU3");
}

}  // namespace th::entry
