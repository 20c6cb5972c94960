/*
 * Paints the transaction screen from the session, with fixed columns and full-width fields so that
 * new text covers the old without clearing the row first. drawWindow goes through the visible lots
 * with drawLot, which builds a row from itemText and printGain; drawItem and drawLotValue repaint
 * parts of such a row through the same helpers, so the layouts agree. Nothing here changes the
 * portfolio or computes the totals: they must be up to date before drawing. Dates pass through the
 * module's shared work string, which the next date formatted overwrites.
 */
#include "trans/screen_drawing.h"

#include <array>
#include <string>
#include <string_view>

#include "data/lot_values.h"
#include "kit/prompts.h"
#include "kit/release.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "trans/command.h"
#include "trans/session.h"

namespace th::trans {
namespace {

// The blank ending these masks is part of the field and wipes the column after the number. An
// amount takes 12 columns, units 10 and a price 11, which kItemColumns relies on.
constexpr std::string_view kAmountMask = "########.## ";
constexpr std::string_view kUnitsMask = "#####.### ";
constexpr std::string_view kPriceMask = "######.### ";

// The column where each data item of a lot row begins (index 1-6; each
// text fills its columns up to the next); the gain follows at column 69.
constexpr std::array<int, 7> kItemColumns{0, 2, 10, 21, 32, 46, 57};
constexpr int kGainColumn = 69;

// Sets the normal role before handing out the console, since the console's own print calls take no
// role.
kit::Console& normal(Session& session) {
    kit::useRole(session.module, kit::Role::Normal);
    return session.module.console;
}

// Negative amounts in the message colour without the blink.
void printAmount(Session& session, int row, int column, double amount) {
    const std::string text = kit::formatNumber(amount, kAmountMask);
    // The sign is looked for in the formatted text, not in the amount, so that the colour agrees
    // with what is printed for tiny losses that round to zero.
    const bool negative = text.find('-') != std::string::npos;
    kit::printInRole(session.module, negative ? kit::Role::SteadyMessage : kit::Role::Normal, row, column, text);
}

// The 11-column form of a date: a blank, the 9 characters and a blank.
std::string dateColumns(Session& session, double date) {
    kit::formatDate(session.module, date);
    // formatDate leaves its text in module.work; the copy skips the first character and must be
    // taken before another date is formatted.
    return session.module.work.substr(1, 11);
}

// What an open lot is worth now, or what a closed one was sold for.
double valueOf(Session& session, const Lot& lot) {
    return lot.record.isOpen() ? marketValue(lot, session.catalog) : lot.record.netProceeds();
}

// The text of one data item, wide enough to fill its field. Items that do not apply come back as
// blanks rather than empty, so that an earlier text in the same place is covered.
std::string itemText(Session& session, const Lot& lot, int item) {
    const LotRecord& record = lot.record;
    switch (item) {
        case kSymbolItem: {
            // The type letter decides how much of the symbol is shown: up to 'E' seven characters
            // and one blank, beyond it six and two. Both fill the eight columns 2-9.
            const bool long7 = record.securityType() <= 'E';
            return record.symbol().substr(0, long7 ? 7 : 6) + (long7 ? " " : "  ");
        }
        case kUnitsItem:
            // Cash has no unit count to show; the ten blanks match the width of kUnitsMask.
            return record.isCashType() ? std::string(10, ' ')
                                       : kit::formatNumber(units(lot, session.catalog), kUnitsMask);
        case kPurchaseDateItem: return dateColumns(session, record.purchaseDate());
        case kCostItem: return kit::formatNumber(record.costBasis(), kAmountMask);
        case kSaleDateOrPriceItem: {
            if (record.isCashType()) return std::string(11, ' ');
            // One column serves two purposes: a closed lot shows its sale date, an open one the
            // current catalog price.
            if (!record.isOpen()) return dateColumns(session, record.saleDate());
            // Index 0 means the security is not in the catalog, so no key is looked up; the price
            // of 0 then shows as blanks.
            const double price = lot.catalogIndex == 0 ? 0 : session.catalog.key(lot.catalogIndex).currentPrice;
            return price > 0 ? kit::formatNumber(price, kPriceMask) : std::string(11, ' ');
        }
        case kValueItem: return kit::formatNumber(valueOf(session, lot), kAmountMask);
    }
    return {};
}

// With windowTop 12, lot 14 lands on row 5 + 14 - 12 = 7. There is no range check: the caller must
// pass a lot inside the window, or another part of the screen is overwritten.
int rowOf(const Session& session, int index) { return kFirstListRow + index - session.portfolio.windowTop; }

void printItem(Session& session, int row, const Lot& lot, int item, bool highlighted) {
    kit::printInRole(session.module, highlighted ? kit::Role::Highlight : kit::Role::Normal, row,
                     kItemColumns[static_cast<std::size_t>(item)], itemText(session, lot, item));
}

void printGain(Session& session, int row, const Lot& lot) {
    // For an open lot this is the gain on paper, for a closed one the realised gain, as valueOf
    // chooses the value.
    printAmount(session, row, kGainColumn, valueOf(session, lot) - lot.record.costBasis());
}

void drawRule(Session& session, int row) {
    kit::printInRole(session.module, kit::Role::Key, row, 1, std::string(80, '-'));
}

}  // namespace

void drawHeadingRows(Session& session) {
    kit::Console& console = normal(session);
    console.printAt(
        1, 1,
        " ADD/DELETE TRANSACTIONS - QX" + std::string(kit::kRelease) + "        THIS SCREEN LAST UPDATED ON:");
    kit::formatDate(session.module, session.portfolio.lastUpdated);
    // Ten characters, one fewer than dateColumns takes; they follow the title at the cursor.
    console.print(session.module.work.substr(1, 10));
    console.printAt(2, 1, "            NO. OF    DATE OF     PURCHASE   DATE OF SALE    MARKET       GAIN");
    console.printAt(3, 1, " SYMBOL      UNITS    PURCHASE       COST    OR CUR.PRICE     VALUE     OR ");
    // Printed without a position, so it continues the heading just written and has to come
    // directly after it.
    kit::printInRole(session.module, kit::Role::SteadyMessage, "LOSS");
    drawRule(session, 4);
}

void drawLot(Session& session, int index) {
    const Lot& lot = session.portfolio.lot(index);
    const int row = rowOf(session, index);
    kit::Console& console = normal(session);
    // A star in column 1 marks a lot whose security is missing from the catalog.
    console.printAt(row, 1, lot.catalogIndex == 0 ? "*" : " ");
    for (int item = kSymbolItem; item <= kValueItem; ++item) printItem(session, row, lot, item, false);
    // The item fields leave column 20 and columns 44-45 uncovered: units end at 19 and the cost at
    // 43. Blanking them here removes what another screen left there.
    console.printAt(row, 20, " ");
    console.printAt(row, 44, "  ");
    printGain(session, row, lot);
}

// Repaints value and gain together, since the gain is derived from the value. The row's other
// items are left as they stand, so this suits a change of price units aside.
void drawLotValue(Session& session, int index) {
    const Lot& lot = session.portfolio.lot(index);
    const int row = rowOf(session, index);
    printItem(session, row, lot, kValueItem, false);
    printGain(session, row, lot);
}

void drawWindow(Session& session) {
    const int last = session.lastShown();
    // The test for index 1 and up keeps an unset windowTop of 0 from asking for a lot that does
    // not exist.
    for (int index = session.portfolio.windowTop; index >= 1 && index <= last; ++index) drawLot(session, index);
    // The first row below the last lot. With windowTop 1 and 3 lots, lot 3 is on row 7 and rows
    // 8-15 are blanked; with no lots the blanks start at the top of the list.
    const int firstBlank = session.lotCount() == 0 ? kFirstListRow : rowOf(session, last) + 1;
    kit::Console& console = normal(session);
    for (int row = firstBlank; row <= kLastListRow; ++row) console.printAt(row, 1, std::string(80, ' '));
}

void drawItem(Session& session, int item, bool highlighted) {
    // An empty portfolio has no selected lot, so this test must come before selected() is called.
    if (session.lotCount() == 0) return;
    printItem(session, session.selectedRow(), session.selected(), item, highlighted);
}

void drawSelectedItem(Session& session, bool highlighted) {
    // Despite its name selectedColumn holds an item number from 1 to 6, not a screen column;
    // kItemColumns translates it.
    drawItem(session, session.selectedColumn, highlighted);
}

void drawTotalsRows(Session& session) {
    drawRule(session, 16);
    kit::Console& console = normal(session);
    const Totals& totals = session.totals;
    console.printAt(17, 1, "POSITIONS CURRENTLY OPEN      ");
    printAmount(session, 17, 31, totals.openCost);
    console.printAt(17, 43, std::string(14, ' '));
    printAmount(session, 17, 57, totals.openValue);
    printAmount(session, 17, 69, totals.openValue - totals.openCost);
    console.printAt(18, 1, "POSITIONS CLOSED THIS YR.     ");
    printAmount(session, 18, 31, totals.closedCost);
    console.printAt(18, 43, std::string(14, ' '));
    printAmount(session, 18, 57, totals.closedProceeds);
    printAmount(session, 18, 69, totals.closedProceeds - totals.closedCost);
    drawRule(session, 19);
}

void drawCommandRows(Session& session) {
    kit::Module& module = session.module;
    kit::clearRows(module, kDialogueRow);
    kit::Console& console = normal(session);
    console.locate(kDialogueRow, 1);
    // The closing zero makes the array a C string, which key() is given without a length.
    const char arrows[] = {kit::kLeftArrow, ' ', kit::kRightArrow, ' ', kit::kUpArrow, ' ', kit::kDownArrow, '\0'};
    kit::printPrompt(module, {kit::plain("Use the  "), kit::key(arrows), kit::key(" PgUp PgDn Home End"),
                              kit::plain("  keys to select a transaction or data item. ")});
    console.locate(21, 1);
    kit::printPrompt(
        module, {kit::key("A"), kit::plain("=Add a new security        "), kit::key("S"),
                 kit::plain("=Sell the selected item      "), kit::key("H"), kit::plain("=Help screen display ")});
    console.locate(22, 1);
    kit::printPrompt(
        module, {kit::key("B"), kit::plain("=Buy - adds a new item     "), kit::key("W"),
                 kit::plain("=Wipe out selected item      "), kit::key("X"), kit::plain("=eXit to master menu ")});
    console.locate(23, 1);
    kit::printPrompt(module, {kit::key("C"), kit::plain("=Correct selected item     "), kit::key("D"),
                              kit::plain("=Distribution or split"),
                              kit::plain(std::string_view("                             "))});
    // The trailing blanks reach past column 54, where the portfolio name is then printed over
    // them.
    console.printAt(kit::kPromptRow, 1, "Press appropriate key for required function:" + std::string(22, ' '));
    kit::printInRole(module, kit::Role::Highlight, kit::kPromptRow, 54,
                     " " + module.control.activePortfolio() + " ");
    // Follows the name at the cursor, so its column shifts with the length of the name.
    console.print(" is " + kit::formatNumber(session.lotCount(), "###") + "/" +
                  kit::formatNumber(session.portfolio.capacity, "###") + " full");
}

}  // namespace th::trans
