/*
 * Keeps the thirteen-row list on the screen in step with the catalog's topIndex and selectedIndex
 * and the session's lastDrawnIndex. A move or removal that shifts the window by one row scrolls it
 * and draws just the entry that comes into view; a larger change goes through drawListWindow. The
 * three indexes must agree with the screen before each step, since row numbers are worked out from
 * them.
 */
#include "select/list_window.h"

#include <algorithm>
#include <string>

#include "kit/list_cursor.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "select/item_display.h"
#include "select/select_messages.h"
#include "select/session.h"

namespace th::select {
namespace {

constexpr int kListRows = kListBottomRow - kListTopRow + 1;

void useNormalColours(Session& session) {
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
}

// Entry numbers start at 1: with topIndex 10, entry 12 is on row 12 - 10 + 5 = 7.
int rowOf(const Session& session, int index) { return index - session.catalog.topIndex + kListTopRow; }

void drawEntry(Session& session, int index) {
    drawListRow(session, session.catalog.entry(index), rowOf(session, index));
}

// Scrolls rows top-bottom of the window by one row, up (+1) or down (-1).
void scrollRows(Session& session, int top, int bottom, int lines) {
    useNormalColours(session);
    session.module.console.scroll(top, bottom, 1, 80, lines);
}

}  // namespace

int limitedTopIndex(int topIndex, int entryCount) {
    // With 20 entries the top stops at 8; with 5 the inner minimum is -7 and becomes 1. std::clamp
    // would not do here, since its upper bound could lie under its lower one.
    return std::max(std::min(topIndex, entryCount - (kListRows - 1)), 1);
}

int centringTopIndex(int index, int entryCount) {
    return limitedTopIndex(index - (kListRows - 1) / 2, entryCount);
}

int selectedRow(const Session& session) { return rowOf(session, session.catalog.selectedIndex); }

void drawListWindow(Session& session) {
    CatalogTable& catalog = session.catalog;
    catalog.topIndex = limitedTopIndex(catalog.topIndex, catalog.entryCount);
    useNormalColours(session);
    for (int row = kListTopRow; row <= kListBottomRow; ++row)
        session.module.console.printAt(row, 1, std::string(80, ' '));
    // An empty catalog gives 0 here, so the loop draws nothing, and the clamp, which needs a valid
    // range, is skipped.
    session.lastDrawnIndex = std::min(catalog.topIndex + kListRows - 1, catalog.entryCount);
    for (int index = catalog.topIndex; index <= session.lastDrawnIndex; ++index) drawEntry(session, index);
    if (catalog.entryCount > 0)
        catalog.selectedIndex = std::clamp(catalog.selectedIndex, catalog.topIndex, session.lastDrawnIndex);
}

void drawSelector(Session& session, bool highlighted) {
    const CatalogTable& catalog = session.catalog;
    if (!catalog.hasSelection()) return;
    drawItem(session, catalog.entry(catalog.selectedIndex), kSymbolItem, selectedRow(session), highlighted);
}

void moveSelector(Session& session, Move move) {
    CatalogTable& catalog = session.catalog;
    if (catalog.entryCount < 1) {
        kit::showMessage(session.module, kNoData);
        return;
    }
    // Must come before the indexes change, because the row is computed from them and a scroll
    // would carry the highlight along.
    drawSelector(session, false);
    kit::PagedWindow window{catalog.topIndex, catalog.selectedIndex};
    const kit::WindowStep step = kit::stepWindow(window, catalog.entryCount, kListRows, move);
    catalog.topIndex = window.top;
    catalog.selectedIndex = window.selected;
    switch (step) {
        case kit::WindowStep::Selected: break;
        case kit::WindowStep::ScrolledBack:
            scrollRows(session, kListTopRow, kListBottomRow, -1);
            session.lastDrawnIndex = std::min(catalog.topIndex + kListRows - 1, catalog.entryCount);
            drawEntry(session, catalog.topIndex);
            break;
        case kit::WindowStep::ScrolledOn:
            scrollRows(session, kListTopRow, kListBottomRow, 1);
            drawEntry(session, ++session.lastDrawnIndex);
            break;
        case kit::WindowStep::Paged: drawListWindow(session); break;
        case kit::WindowStep::AtBeginning: kit::showMessage(session.module, kAtBeginning); break;
        case kit::WindowStep::AtEnd: kit::showMessage(session.module, kAtEnd); break;
    }
    drawSelector(session, true);
}

void closeUpListWindow(Session& session) {
    CatalogTable& catalog = session.catalog;
    // The entry count is already one lower, while the three indexes still describe the screen as
    // it was before the removal.
    const int row = selectedRow(session);
    const int lastRow = rowOf(session, session.lastDrawnIndex);
    const bool lastEntryWasShown = session.lastDrawnIndex > catalog.entryCount;
    if (catalog.topIndex > 1 && (lastEntryWasShown || row - kListTopRow <= lastRow - row)) {
        // The rows above the gap move down onto it, and the entry before
        // the old top comes into view.
        scrollRows(session, kListTopRow, row, -1);
        // With topIndex 10 and entry 12 removed, the top becomes 9 and the selection 11, which is
        // on row 7 again: 11 - 9 + 5.
        --catalog.topIndex;
        --catalog.selectedIndex;
        --session.lastDrawnIndex;
        drawEntry(session, catalog.topIndex);
        return;
    }
    // The rows below the gap move up onto it, and the entry after the old
    // last row comes into view on the freed bottom row.
    scrollRows(session, row, kListBottomRow, 1);
    // The removed entry's number now belongs to the one after it, so the selection changes only
    // when the last entry went.
    catalog.selectedIndex = std::min(catalog.selectedIndex, catalog.entryCount);
    if (session.lastDrawnIndex <= catalog.entryCount)
        drawEntry(session, session.lastDrawnIndex);
    else
        session.lastDrawnIndex = catalog.entryCount;
}

}  // namespace th::select
