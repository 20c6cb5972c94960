/*
 * Paints one security under fixed headings and repaints parts of it on request. The full draw
 * clears the screen, writes the headings and then hands over to the item redraw, which can also be
 * used alone while the headings stand. Single items go through drawItem, which is told this
 * screen's upper row.
 */
#include "select/view_screen.h"

#include <string>

#include "data/security_type.h"
#include "kit/module.h"
#include "kit/roles.h"
#include "select/item_display.h"
#include "select/session.h"

namespace th::select {

void drawViewScreen(Session& session, const SecurityRecord& record) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.clear();
    console.printAt(1, 21, "VIEW SCREEN FOR INDIVIDUAL SECURITIES");
    console.printAt(5, 54, "CATEG.OR    CHART CAPACITY");
    console.printAt(6, 1, " TYPE           SYMBOL   EX   NAME OF SECURITY    ");
    console.print("   MATURITY     DAYS   WEEKS ");
    console.printAt(12, 20, "ANNUAL    ANNUAL      3-5 YR.PRICE GOAL       BUY      SELL ");
    console.printAt(13, 1, " RANK    BETA     EARNINGS");
    console.printAt(13, 37, "        LOW      HIGH      TARGET    TARGET");
    kit::printInRole(module, kit::Role::Key, 7, 1, std::string(80, '-'));
    kit::printInRole(module, kit::Role::Key, 14, 1, std::string(80, '-'));
    drawViewItems(session, record);
}

void drawViewItems(Session& session, const SecurityRecord& record) {
    drawIncomeHeading(session, record.typeNumber());
    drawListRow(session, record, kViewUpperRow);
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    // Items 8-15 are drawn one by one on this row, so it is blanked over its full 80 columns
    // first; otherwise the end of a longer old value could stay beside a shorter new one.
    module.console.printAt(kLowerItemRow, 1, std::string(80, ' '));
    for (int item = kRankItem; item <= kSellTargetItem; ++item) drawViewItem(session, record, item, false);
}

void drawIncomeHeading(Session& session, int type) {
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    module.console.printAt(13, itemPlace(kIncomeItem).column, incomeHeading(type));
}

void drawViewItem(Session& session, const SecurityRecord& record, int item, bool highlighted) {
    drawItem(session, record, item, kViewUpperRow, highlighted);
}

void drawMarkedItem(Session& session, bool highlighted) {
    const CatalogTable& catalog = session.catalog;
    const int selected = catalog.selectedIndex;
    // A selected index outside 1 to entryCount falls back to entry 0: with 20 entries, both 0 and
    // 21 draw entry 0.
    const int index = selected >= 1 && selected <= catalog.entryCount ? selected : 0;
    drawViewItem(session, catalog.entry(index), session.viewItem, highlighted);
}

}  // namespace th::select
