/*
 * Turns a typed ticker or a catalog entry handed over into a new lot of the session's portfolio.
 * Both ways in build a bare lot with a security key and catalog index, then share the steps for
 * date, units, cost and price. Until a date is given the lot is a local value; after that it
 * stands in the portfolio and on the screen, later answers are written straight into it, and
 * cancelling has to take it out again.
 */
#include "trans/buy.h"

#include <optional>
#include <string>

#include "data/lot_values.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/values/rounding.h"
#include "trans/command.h"
#include "trans/lot_questions.h"
#include "trans/lot_removal.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"

namespace th::trans {
namespace {

constexpr int kFirstUnitsType = 4;

// Steps through the ticker question: the security of the new lot, or
// nothing when the command is cancelled.
std::optional<Lot> askSecurity(Session& session) {
    kit::Module& module = session.module;
    clearDialogue(session);
    module.console.locate(kDialogueRow, 1);
    if (session.lotCount() > 0) {
        kit::printPrompt(module, {kit::plain("Press the "), kit::key("Enter"), kit::plain(" key alone to select "),
                                  kit::key(session.selected().record.symbol())});
        module.console.locate(21, 1);
    }
    kit::printPrompt(module, {kit::plain("Enter the ticker symbol (or other identifier):")});
    const int width = session.catalog.variant == select::CatalogVariant::cat3 ? 7 : 6;
    int typed = kit::inputBlock(module, width);
    // A rejected symbol comes back here through continue, and the loop step resumes the input
    // block begun above instead of opening a new one.
    for (;; typed = kit::resumeInputBlock(module)) {
        if (typed < 0) return std::nullopt;
        if (typed == 0) {
            // Enter alone repeats the selected lot's security, so with an empty portfolio there is
            // nothing to repeat and it cancels.
            if (session.lotCount() == 0) return std::nullopt;
            Lot lot;
            // Just the key and catalog index carry over; the selected lot's date, units and cost
            // do not, because this is a separate purchase.
            lot.record.setLotKey(session.selected().record.lotKey());
            lot.catalogIndex = session.selected().catalogIndex;
            return lot;
        }
        const int entry = session.catalog.findSymbol(typedSymbol(module, width));
        if (entry == 0) {
            kit::showMessage(module, "Security is missing from the catalog.");
            continue;
        }
        const std::string& key = session.catalog.key(entry).key;
        if (session.catalog.key(entry).typeNumber() > kLastLotType) {
            kit::showMessage(module, "Cannot buy this type of security.");
            continue;
        }
        Lot lot;
        lot.record.setLotKey(key);
        lot.catalogIndex = entry;
        return lot;
    }
}

enum class Asked { Given, Skipped, Cancelled };

// Asks until an answer is given, Enter alone is accepted where allowed,
// or the user confirms cancelling the data entry.
template <typename Ask>
Asked askOrCancel(Session& session, bool enterSkips, Ask ask) {
    // A negative length leads to the cancel question, and so does 0 where Enter may not skip. With
    // enterSkips false, a length of 0 followed by a refusal to cancel calls ask again.
    for (;;) {
        const int length = ask();
        if (length > 0) return Asked::Given;
        if (length == 0 && enterSkips) return Asked::Skipped;
        if (cancelDataEntry(session)) return Asked::Cancelled;
    }
}

// Steps from the date on: the lot joins the portfolio once it has a date.
Restore completePurchase(Session& session, Lot lot) {
    const kit::DateEntry date = askPurchaseDate(session, lot);
    // Leaving here needs no removal, since the lot has not been inserted yet.
    if (date.length <= 0) return Restore::CommandRows;
    lot.record.setPurchaseDate(date.date);
    clearDialogue(session);
    Portfolio& portfolio = session.portfolio;
    const int k = portfolio.insertLot(lot);
    placeWindowOn(session, k);
    drawWindow(session);

    // A reference into the portfolio, so the answers below change the stored lot itself. Once
    // cancelled() has removed the lot it must not be used, so each caller returns at once.
    Lot& bought = portfolio.lot(k);
    const int type = bought.record.typeNumber();
    const auto cancelled = [&] {
        removeSelectedLot(session);
        return Restore::CommandRows;
    };
    if (type >= kFirstUnitsType) {
        kit::NumberEntry units;
        if (askOrCancel(session, false, [&] { return (units = askUnits(session, bought)).length; }) ==
            Asked::Cancelled)
            return cancelled();
        bought.record.setRawUnits(rawUnitsFor(units.value, unitMultiplier(bought, session.catalog)));
        drawItem(session, kUnitsItem, false);
    }
    kit::NumberEntry cost;
    const Asked costAsked = askOrCancel(session, true, [&] { return (cost = askCost(session, bought)).length; });
    if (costAsked == Asked::Cancelled) return cancelled();
    if (costAsked == Asked::Given) bought.record.setCostBasis(kit::roundCents(cost.value));
    drawItem(session, kCostItem, false);

    bool priced = false;
    // The index is tested first because 0 stands for no catalog entry. The negated comparison asks
    // for a price when the stored one is zero, negative or not a number.
    if (type >= kFirstUnitsType && bought.catalogIndex != 0 &&
        !(session.catalog.key(bought.catalogIndex).currentPrice > 0)) {
        kit::NumberEntry price;
        const Asked priceAsked = askOrCancel(session, true, [&] { return (price = askPrice(session)).length; });
        if (priceAsked == Asked::Cancelled) return cancelled();
        if (priceAsked == Asked::Given) {
            // The price goes into the catalog entry, which other lots of the security can share,
            // so the whole window is redrawn below. The flag lets updateCatalog write it to disk.
            session.catalog.key(bought.catalogIndex).currentPrice = storedPrice(price.value);
            session.catalog.catalogChanged = true;
            priced = true;
        }
    }

    clearDialogue(session);
    if (priced)
        drawWindow(session);
    else
        drawLotValue(session, k);
    recomputeTotals(session);
    portfolio.lotsChanged = true;
    return Restore::CommandRows;
}

}  // namespace

Restore buyLot(Session& session) {
    if (session.portfolio.isFull()) {
        kit::showMessage(session.module, "Portfolio transaction file is full!");
        return Restore::Nothing;
    }
    const std::optional<Lot> lot = askSecurity(session);
    if (!lot) return Restore::CommandRows;
    return completePurchase(session, *lot);
}

Restore buyHandOver(Session& session, int entry) {
    Lot lot;
    lot.record.setLotKey(session.catalog.key(entry).key);
    lot.catalogIndex = entry;
    clearDialogue(session);
    session.module.console.locate(kDialogueRow, 1);
    kit::printPrompt(session.module, {kit::plain("Do you want to buy "), kit::key(lot.record.symbol())});
    if (!kit::askYesNo(session.module)) return Restore::CommandRows;
    return completePurchase(session, lot);
}

}  // namespace th::trans
