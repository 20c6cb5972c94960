/*
 * Starts the transactions program and passes control to the screen loop. It checks the control
 * record and the file names, loads the catalog keys and then the portfolio, which is loaded
 * against that catalog, and registers the save for an unplanned end before a purchase can be
 * typed. The window position and the totals are set before the lots are drawn. A purchase handed
 * over or an empty portfolio opens the buy dialogue ahead of the loop. Failures on the way end in
 * leave or stopToMasterMenu, which do not return.
 */
#include "trans/transactions.h"

#include <string>

#include "data/access/catalog_file.h"
#include "data/access/catalog_keys_file.h"
#include "data/access/data_file.h"
#include "data/access/portfolio_file.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/session_end.h"
#include "platform/dos_names.h"
#include "trans/buy.h"
#include "trans/command.h"
#include "trans/leaving.h"
#include "trans/portfolio_creation.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"
#include "trans/transaction_screen.h"

namespace th::trans {
namespace {

constexpr int kLowestPathStart = 33;
constexpr int kHighestPathStart = 57;

bool hasUsablePathAndPortfolio(const kit::ControlRecord& control) {
    return control.pathStartCode() >= kLowestPathStart && control.pathStartCode() <= kHighestPathStart &&
           control.hasActivePortfolio();
}

// Takes the catalog in two passes, the second only when entryCount is at least 1 after the first.
// The cases without a break end in calls that do not return.
void loadCatalog(Session& session) {
    for (const CatalogPass pass : {CatalogPass::Stamp, CatalogPass::Keys}) {
        if (pass == CatalogPass::Keys && session.catalog.entryCount < 1) return;
        switch (loadCatalogKeys(session.module, session.catalog, pass)) {
            case CatalogResult::Done: break;
            case CatalogResult::Cancelled: leave(session, kLeaveWithoutCatalog);
            case CatalogResult::Defective: stopToMasterMenu(session);
        }
    }
}

// Loads the portfolio, or creates it when there is none.
void loadOrCreatePortfolio(Session& session) {
    for (;;) {
        switch (loadPortfolio(session.module, session.portfolioName, session.portfolio, session.catalog)) {
            case PortfolioLoad::Loaded: return;
            case PortfolioLoad::Cancelled: leave(session, kLeaveWithoutPortfolio);
            // The damaged file stays as it is, for whoever can mend it.
            case PortfolioLoad::Damaged:
                session.module.console.printAt(
                    21, 1, "The file " + session.portfolioName + " is left as it is; nothing was changed.");
                stopToMasterMenu(session, kLeaveWithoutPortfolio);
            case PortfolioLoad::NotFound: break;
        }
        switch (createPortfolio(session)) {
            case PortfolioCreation::Created: return;
            case PortfolioCreation::Cancelled: leave(session, kLeaveWithoutPortfolio);
            case PortfolioCreation::Refused:
                // A refusal without Esc goes round again, starting with another attempt to load
                // the file; with Esc the program is left.
                if (session.module.escPressed) leave(session, kLeaveWithoutPortfolio);
                break;
            case PortfolioCreation::NoRoom: stopToMasterMenu(session);
        }
    }
}

// A window position that the lots allow: the stored one where it fits.
void checkWindow(Portfolio& portfolio) {
    const int n = portfolio.size();
    if (n == 0) {
        portfolio.windowTop = portfolio.selectedLot = 0;
        return;
    }
    // Lots count from 1. With 3 lots, a stored top of 7 becomes 1, and a selected lot of 9 then
    // lies past the last visible one and becomes 1 too.
    if (portfolio.windowTop < 1 || portfolio.windowTop > n) portfolio.windowTop = 1;
    const int last = std::min(portfolio.windowTop + kWindowRows - 1, n);
    if (portfolio.selectedLot < portfolio.windowTop || portfolio.selectedLot > last)
        portfolio.selectedLot = portfolio.windowTop;
}

bool offersHandOverPurchase(const Session& session) {
    const CatalogKeys& catalog = session.catalog;
    if (session.module.control.commandLetter() != 'B') return false;
    // The index is checked before it is used below to fetch the key: an index of 0 or past the
    // entry count offers nothing.
    if (catalog.selectedIndex < 1 || catalog.selectedIndex > catalog.entryCount) return false;
    if (session.portfolio.isFull()) return false;
    return catalog.key(catalog.selectedIndex).typeNumber() <= kLastLotType;
}

}  // namespace

void runTransactions(kit::Module& module) {
    Session session(module);
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawHeadingRows(session);
    if (!hasUsablePathAndPortfolio(module.control)) leave(session, kLeaveWithoutPortfolio);
    session.catalogName = select::catalogFileName(module);
    session.portfolioName = portfolioFileName(module, module.control.activePortfolio());
    // A path or name that no file can have (a damaged control file) is no
    // usable one either: the master menu asks for another.
    if (!platform::parseDosName(session.catalogName) || !platform::parseDosName(session.portfolioName))
        leave(session, kLeaveWithoutPortfolio);

    loadCatalog(session);
    loadOrCreatePortfolio(session);
    // A hang-up or termination from here on saves as X would, without a
    // prompt, the work of the commands finished by then.
    session.commit();
    kit::setExitSave(module, [&session] {
        // Half-made changes are overwritten with the copies commit took; the commit above makes
        // sure there are copies even before the first command.
        session.portfolio = session.committedPortfolio;
        session.catalog = session.committedCatalog;
        [[maybe_unused]] const LeavingSave saved = saveForLeaving(session);
    });
    // Comes before the drawing, which uses the top and the selected lot.
    checkWindow(session.portfolio);
    recomputeTotals(session);
    drawHeadingRows(session);
    drawWindow(session);
    session.selectedColumn = kSymbolItem;

    if (offersHandOverPurchase(session)) {
        // The screen loop that otherwise draws these rows has not started yet.
        drawTotalsRows(session);
        buyHandOver(session, session.catalog.selectedIndex);
    } else if (session.lotCount() == 0) {
        drawTotalsRows(session);
        buyLot(session);
    }
    runTransactionScreen(session);
}

}  // namespace th::trans
