/*
 * Replaces one data item of the selected lot, chosen by the selected column. correctItem turns
 * away an empty portfolio, then hands over to one routine per item, which asks the question,
 * treats an entry length of zero or less as given up, and checks or rounds the value before
 * storing it. Changes that touch one lot end in changed(), which redraws a single row; a new
 * symbol or price can touch several lots and redraws the whole window. The Restore that comes back
 * tells the screen what is left to redraw.
 */
#include "trans/correct.h"

#include <string>
#include <string_view>

#include "data/lot_values.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/values/rounding.h"
#include "trans/command.h"
#include "trans/lot_questions.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"

namespace th::trans {
namespace {

constexpr std::string_view kNotApplicable = "Data not applicable to security type.";
constexpr std::string_view kComputed = "Market value is computed by the program.";
constexpr std::string_view kMissing = "Security is missing from the catalog.";

// After a change to the selected lot: its row, the totals, the flag.
Restore changed(Session& session) {
    clearDialogue(session);
    drawLot(session, session.portfolio.selectedLot);
    // The callers have stored the new value by now, so the totals take it in.
    recomputeTotals(session);
    session.portfolio.lotsChanged = true;
    return Restore::CommandRows;
}

// Reports that the rows are untouched, so it may be used only before a dialogue has blanked or
// written on them.
Restore refuse(Session& session, std::string_view message) {
    kit::showMessage(session.module, message);
    return Restore::Nothing;
}

// The comparison is exact, blanks included; the caller passes a symbol that typedSymbol has padded
// to 7 characters.
bool symbolInPortfolio(const Session& session, std::string_view symbol) {
    for (int i = 1; i <= session.lotCount(); ++i)
        if (session.portfolio.lot(i).record.symbol() == symbol) return true;
    return false;
}

void adviseStockSelect(Session& session) {
    kit::Console& console = session.module.console;
    console.printAt(22, 1, "For best results, change the symbol in the Stock Select screen");
    console.printAt(23, 1, "first.  This will also take care of your stock charts (if any).");
    console.printAt(kit::kPromptRow, 1, "Then come back and change the symbol in this screen afterwards.");
}

// A new symbol for every lot of the selected security.
Restore correctSymbol(Session& session) {
    kit::Module& module = session.module;
    Portfolio& portfolio = session.portfolio;
    const Lot& lot = session.selected();
    clearDialogue(session);
    module.console.printAt(kDialogueRow, 1, "Enter new ticker symbol (or other identifier):");
    // In the cat3 variant a lot whose type letter is 'E' or lower may take 7 characters; other
    // lots get a 6-character block. typedSymbol pads both to 7, so the lookups below work on one
    // length.
    const bool longSymbol =
        session.catalog.variant == select::CatalogVariant::cat3 && lot.record.securityType() <= 'E';
    const int width = longSymbol ? 7 : 6;
    // A refused symbol comes back here through continue, which resumes the input block instead of
    // opening a new one. The loop ends when a symbol passes the checks or the entry is given up.
    for (int typed = kit::inputBlock(module, width);; typed = kit::resumeInputBlock(module)) {
        if (typed <= 0) return Restore::CommandRows;
        const std::string symbol = typedSymbol(module, width);
        const int entry = session.catalog.findSymbol(symbol);
        if (entry == 0) {
            // The advice is drawn only when the catalog holds entries; the message about the
            // missing security follows either way.
            if (session.catalog.entryCount > 0) adviseStockSelect(session);
            kit::showMessage(module, kMissing);
            continue;
        }
        // Only the symbol and the catalog index are rewritten below, so the new entry must have
        // the type the lots already carry.
        if (session.catalog.key(entry).typeLetter() != lot.record.securityType()) {
            kit::showMessage(module, "The security types do not match.");
            continue;
        }
        // Accepting a symbol already held would mix the lots of two securities. The check also
        // turns away the lot's present symbol, and the search for the last renamed lot below
        // relies on it.
        if (symbolInPortfolio(session, symbol)) {
            kit::showMessage(module, "Symbol already exists in portfolio.");
            continue;
        }
        // Copied before the loop, because lot refers to one of the records being renamed and its
        // symbol is overwritten on the way.
        const LotKey oldKey = lot.record.lotKey();
        for (int i = 1; i <= session.lotCount(); ++i) {
            Lot& member = portfolio.lot(i);
            if (member.record.lotKey() != oldKey) continue;
            member.record.setSymbol(symbol);
            member.catalogIndex = entry;
        }
        // Sorting can move the renamed lots, so lot numbers from before this call no longer hold.
        // They are found again by symbol, and the highest number wins: if they land at 12 to 14,
        // last ends as 14.
        portfolio.resortLots();
        int last = 0;
        for (int i = 1; i <= session.lotCount(); ++i)
            if (portfolio.lot(i).record.symbol() == symbol) last = i;
        placeWindowWithLast(session, last);
        clearDialogue(session);
        drawWindow(session);
        recomputeTotals(session);
        portfolio.lotsChanged = true;
        return Restore::CommandRows;
    }
}

Restore correctUnits(Session& session) {
    Lot& lot = session.selected();
    if (lot.record.isCashType()) return refuse(session, kNotApplicable);
    const kit::NumberEntry units = askUnits(session, lot);
    if (units.length <= 0) return Restore::CommandRows;
    // The typed count is converted through the lot's multiplier for the raw field. A closed lot
    // also gets the typed count, rounded to thousandths, as its units sold, so both fields follow
    // the same entry.
    lot.record.setRawUnits(rawUnitsFor(units.value, unitMultiplier(lot, session.catalog)));
    if (!lot.record.isOpen()) lot.record.setUnitsSold(kit::roundThousandths(units.value));
    return changed(session);
}

// The dates of one security's lots stay in ascending order, and a sale
// does not precede its purchase.
std::string_view purchaseDateRefusal(const Session& session, double date) {
    // Comparing the lots directly before and after is enough while the list is already in order,
    // and they count only when they share this lot's key. Equal dates pass: between neighbours
    // bought on days 10 and 20, days 10 to 20 are accepted and day 21 is refused.
    const int k = session.portfolio.selectedLot;
    const LotRecord& lot = session.portfolio.lot(k).record;
    if (!lot.isOpen() && lot.saleDate() < date) return "Purchase can not be later than sale";
    if (k > 1) {
        const LotRecord& before = session.portfolio.lot(k - 1).record;
        if (before.lotKey() == lot.lotKey() && before.purchaseDate() > date)
            return "Dates must be in ascending order";
    }
    if (k < session.lotCount()) {
        const LotRecord& after = session.portfolio.lot(k + 1).record;
        if (after.lotKey() == lot.lotKey() && after.purchaseDate() < date)
            return "Dates must be in ascending order";
    }
    // An empty text means the date is accepted.
    return {};
}

Restore correctPurchaseDate(Session& session) {
    // A refused date brings the whole question back; the record is written only after the checks
    // pass.
    for (;;) {
        const kit::DateEntry date = askPurchaseDate(session, session.selected());
        if (date.length <= 0) return Restore::CommandRows;
        if (const std::string_view refusal = purchaseDateRefusal(session, date.date); !refusal.empty()) {
            kit::showMessage(session.module, refusal);
            continue;
        }
        session.selected().record.setPurchaseDate(date.date);
        return changed(session);
    }
}

Restore correctCost(Session& session) {
    const kit::NumberEntry cost = askCost(session, session.selected());
    if (cost.length <= 0) return Restore::CommandRows;
    session.selected().record.setCostBasis(kit::roundCents(cost.value));
    return changed(session);
}

Restore correctSaleDate(Session& session) {
    for (;;) {
        const kit::DateEntry date = askSaleDate(session);
        if (date.length <= 0) return Restore::CommandRows;
        // A sale on the day of purchase is accepted, as only a later purchase date is refused.
        if (session.selected().record.purchaseDate() > date.date) {
            kit::showMessage(session.module, "Sale can not be earlier than purchase");
            continue;
        }
        session.selected().record.setSaleDate(date.date);
        return changed(session);
    }
}

// The price is the catalog's: every lot of the security shows it.
Restore correctPrice(Session& session) {
    const Lot& lot = session.selected();
    // Index 0 stands for a lot without a catalog entry, which has no price to overwrite, so this
    // is settled before the question is asked.
    if (lot.catalogIndex == 0) return refuse(session, kMissing);
    const kit::NumberEntry price = askPrice(session);
    if (price.length <= 0) return Restore::CommandRows;
    session.catalog.key(lot.catalogIndex).currentPrice = storedPrice(price.value);
    // Both change flags are set, this one for the catalog and lotsChanged for the portfolio,
    // although no lot record is altered.
    session.catalog.catalogChanged = true;
    clearDialogue(session);
    drawWindow(session);
    recomputeTotals(session);
    session.portfolio.lotsChanged = true;
    return Restore::CommandRows;
}

Restore correctProceeds(Session& session) {
    const kit::NumberEntry proceeds = askProceeds(session);
    if (proceeds.length <= 0) return Restore::CommandRows;
    session.selected().record.setNetProceeds(kit::roundCents(proceeds.value));
    return changed(session);
}

}  // namespace

Restore correctItem(Session& session) {
    // Tested first, because the next line looks up the selected lot and an empty portfolio has
    // none.
    if (session.lotCount() == 0) return refuse(session, "Portfolio does not have any data.");
    const LotRecord& lot = session.selected().record;
    switch (session.selectedColumn) {
        case kSymbolItem: return correctSymbol(session);
        case kUnitsItem: return correctUnits(session);
        case kPurchaseDateItem: return correctPurchaseDate(session);
        case kCostItem: return correctCost(session);
        // One column serves two items: the current price of an open lot and the sale date of a
        // closed one.
        case kSaleDateOrPriceItem:
            if (lot.isCashType()) return refuse(session, kNotApplicable);
            return lot.isOpen() ? correctPrice(session) : correctSaleDate(session);
        case kValueItem:
            // Proceeds can be typed only for a closed lot that is not of a cash type.
            if (lot.isCashType() || lot.isOpen()) return refuse(session, kComputed);
            return correctProceeds(session);
    }
    // A column without a case ends here with no message and no change.
    return Restore::Nothing;
}

}  // namespace th::trans
