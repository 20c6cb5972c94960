/*
 * Asks for one value of a lot at a time and returns the typed entry unchecked against other lots,
 * leaving that and the storing to the caller. Each question blanks the dialogue rows and prints
 * its text, then number() or date() reads the entry while a Highlight object marks the item in the
 * list. The question must be printed first, because the highlight puts the cursor back where the
 * text ended.
 */
#include "trans/lot_questions.h"

#include <cmath>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "trans/command.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"

namespace th::trans {
namespace {

constexpr double kLeastUnits = 0.001;
constexpr double kMostUnits = 39999.999;
constexpr double kMostAmount = 999999.99;
constexpr double kMostPrice = 999.999;
// Types 4-6 count units of $100 face value, 7-9 shares.
constexpr int kFirstShareType = 7;
// Types from here on are asked for as units rather than shares.
constexpr int kFirstUnitType = 10;

void ask(Session& session, std::string_view question) {
    clearDialogue(session);
    kit::useRole(session.module, kit::Role::Normal);
    session.module.console.printAt(kDialogueRow, 1, question);
}

// Highlights the item of the selected row while it is asked for, when the
// lot asked about is on the screen, keeping the cursor where the question
// ended.
class Highlight {
public:
    // The lot is matched by address, not by content, so a lot that is not the selected list
    // element itself gets no highlight. The count is tested first because an empty portfolio has
    // no selected lot.
    Highlight(Session& session, const Lot* lot, int item) : session_(session), item_(item) {
        on_ = session.lotCount() > 0 && lot == &session.selected();
        if (on_) show(true);
    }
    // Removes the highlight on every way out of the entry, and only if it was put on.
    ~Highlight() {
        if (on_) show(false);
    }

private:
    void show(bool highlighted) {
        kit::Console& console = session_.module.console;
        // Drawing the item moves the cursor, so its position is saved before and restored after;
        // otherwise the input would start in the list row.
        const int row = console.row(), column = console.column();
        drawItem(session_, item_, highlighted);
        console.locate(row, column);
    }

    Session& session_;
    int item_;
    bool on_ = false;
};

kit::NumberEntry number(Session& session, const Lot* lot, int item, double least, double most) {
    const Highlight highlight(session, lot, item);
    return kit::enterFraction(session.module, least, most, false);
}

kit::DateEntry date(Session& session, const Lot* lot, int item) {
    const Highlight highlight(session, lot, item);
    return kit::enterDate(session.module);
}

// Gives null for an empty portfolio, which Highlight takes as nothing to mark.
const Lot* selectedLot(Session& session) { return session.lotCount() > 0 ? &session.selected() : nullptr; }

bool isAccount(const Lot& lot) { return lot.record.typeNumber() <= 2; }

}  // namespace

kit::DateEntry askPurchaseDate(Session& session, const Lot& lot) {
    ask(session, isAccount(lot) ? "Enter the date of account balance" : "Enter the date of purchase");
    return date(session, &lot, kPurchaseDateItem);
}

kit::DateEntry askSaleDate(Session& session) {
    ask(session, "Enter the date of sale");
    return date(session, selectedLot(session), kSaleDateOrPriceItem);
}

kit::NumberEntry askUnits(Session& session, const Lot& lot) {
    const int type = lot.record.typeNumber();
    // Type 6 gets the face value wording, 7 to 9 the shares wording, and 10 and above the units
    // wording; the limits are the same for each.
    ask(session, type < kFirstShareType  ? "A unit = $100 face value. Enter the number of units (.001-39999.999):"
                 : type < kFirstUnitType ? "Enter the number of shares (.001-39999.999):"
                                         : "Enter the number of units (.001-39999.999):");
    return number(session, &lot, kUnitsItem, kLeastUnits, kMostUnits);
}

kit::NumberEntry askCost(Session& session, const Lot& lot) {
    if (isAccount(lot)) {
        // The formatted date is picked up from module.work, so this call must come before the
        // question text is put together.
        kit::formatDate(session.module, lot.record.purchaseDate());
        ask(session, "Enter the account balance as of" + session.module.work.substr(1, 10) + ":");
        // An account balance may be negative, unlike a purchase cost, which starts at 0.
        return number(session, &lot, kCostItem, -kMostAmount, kMostAmount);
    }
    ask(session, "Enter the purchase cost basis, including any commission:");
    return number(session, &lot, kCostItem, 0, kMostAmount);
}

kit::NumberEntry askPrice(Session& session) {
    ask(session, "Enter the current price per share (or other unit):");
    return number(session, selectedLot(session), kSaleDateOrPriceItem, 0, kMostPrice);
}

kit::NumberEntry askProceeds(Session& session) {
    ask(session, "Enter the net proceeds of sale (excluding commission):");
    return number(session, selectedLot(session), kValueItem, 0, kMostAmount);
}

bool cancelDataEntry(Session& session) {
    return kit::askYesNoAt(session.module, kit::kPromptRow, "Cancel data entry");
}

std::string typedSymbol(const kit::Module& module, int width) {
    std::string symbol = module.work.substr(0, static_cast<std::size_t>(width));
    // A width of 6 leaves the seventh character blank, so symbols from both block widths compare
    // equal in length.
    symbol.resize(7, ' ');
    return symbol;
}

double storedPrice(double typed) {
    // Adding a half before the floor rounds to the nearest thousandth: 12.3456 becomes 12345.6,
    // then 12346.1, then 12346, and is kept as 12.346. The arithmetic stays in float, so the
    // result is a single-precision value widened to double.
    return static_cast<double>(std::floor(static_cast<float>(typed) * 1000.0f + 0.5f) / 1000.0f);
}

}  // namespace th::trans
