/*
 * Takes the user from the stock select program to another one. Requests that need the selected
 * security or a portfolio test their conditions first, and a refusal adds just a message to the
 * screen. Then the command rows are cleared, the mark is removed and the catalog is written; after
 * that the command letter and disk id go into the control data for the next program. A successful
 * start does not come back, so Stayed means that the write or the start was given up.
 */
#include "select/handovers.h"

#include <string_view>

#include "data/access/catalog_file.h"
#include "kit/handover.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "select/list_window.h"
#include "select/session.h"
#include "select/view_screen.h"

namespace th::select {
namespace {

struct Target {
    char letter;
    std::string_view program;
    int diskette;
};

constexpr Target kTransactions{'B', "QXTRANS3.EXE", 2};
constexpr Target kGraphics{'G', "QXGRAPH3.EXE", 1};
constexpr Target kDataEntry{'E', "QXENTRY3.EXE", 1};
constexpr std::string_view kMasterMenu = "QXMMENU3";

// The selector block, or on the view screen its marked item.
void drawMark(Session& session, bool highlighted) {
    if (session.viewMode)
        drawMarkedItem(session, highlighted);
    else
        drawSelector(session, highlighted);
}

// Clears the command rows and writes the catalog; false when the write was
// given up.
bool prepareToLeave(Session& session) {
    // Both drawing steps come before the write, so a write given up leaves the rows blank and the
    // mark off for the caller to restore.
    kit::clearRows(session.module, 19);
    drawMark(session, false);
    return writeCatalog(session.module, session.catalog) == CatalogWrite::Written;
}

HandOver startWithSelection(Session& session, const Target& target) {
    kit::Module& module = session.module;
    if (!prepareToLeave(session)) return HandOver::Stayed;
    module.control.setCommandLetter(target.letter);
    module.control.setCatalogDiskId(session.catalog.diskId);
    kit::startModule(module, target.program, target.diskette);
    // The user gave up at the program diskette prompt.
    module.escPressed = false;
    return HandOver::Stayed;
}

// Sets the disk id to 0 where the other programs get the catalog's own. Callers rely on its not
// returning: exitToMasterMenu has no return statement after it.
[[noreturn]] void startMasterMenu(Session& session, char letter) {
    session.module.control.setCommandLetter(letter);
    session.module.control.setCatalogDiskId(0);
    kit::startModuleDirect(session.module, kMasterMenu);
}

// The price history file of the chosen interval must exist.
bool hasPriceHistory(Session& session) {
    const CatalogTable& catalog = session.catalog;
    kit::Module& module = session.module;
    if (!catalog.hasSelection()) {
        kit::showMessage(module, "Price history file not available.");
        return false;
    }
    const SecurityRecord& security = catalog.entry(catalog.selectedIndex);
    // The interval alone decides: with weekly charts, a security with 200 daily records and no
    // weekly ones is refused.
    if (catalog.chartInterval == ChartInterval::weekly) {
        if (security.weeklyCapacity() > 0) return true;
        kit::showMessage(module, "Weekly price history not available.");
    } else {
        if (security.dailyCapacity() > 0) return true;
        kit::showMessage(module, "Daily price history not available.");
    }
    return false;
}

}  // namespace

HandOver buyOrSell(Session& session) {
    if (!session.module.control.hasActivePortfolio()) {
        kit::showMessage(session.module, "No active portfolio has been specified.");
        return HandOver::Refused;
    }
    return startWithSelection(session, kTransactions);
}

HandOver graphicAnalysis(Session& session) {
    // The history is tested before the display, so a security lacking it gets that message even
    // without a colour display.
    if (!hasPriceHistory(session)) return HandOver::Refused;
    if (!session.module.platform.hasColourDisplay()) {
        kit::showMessage(session.module, "CGA (graphics adapter) not available.");
        return HandOver::Refused;
    }
    return startWithSelection(session, kGraphics);
}

HandOver historicalDataEntry(Session& session) {
    if (!hasPriceHistory(session)) return HandOver::Refused;
    return startWithSelection(session, kDataEntry);
}

HandOver exitToMasterMenu(Session& session) {
    if (!prepareToLeave(session)) return HandOver::Stayed;
    startMasterMenu(session, 'M');
}

void leaveAfterFailedStart(Session& session) { startMasterMenu(session, 'S'); }

}  // namespace th::select
