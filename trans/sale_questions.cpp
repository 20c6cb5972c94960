/*
 * Leads the user through the questions of a sale on the dialogue rows and gathers the answers in
 * one Sale. askSale asks for method, units, date and proceeds in that order and stops at the first
 * empty answer, so a half-filled sale never leaves it. The order matters: the units on offer
 * depend on the method, and the earliest date depends on the method and the units together. The
 * lots are read through a const reference throughout.
 */
#include "trans/sale_questions.h"

#include <array>
#include <cmath>
#include <string>

#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "kit/values/rounding.h"
#include "trans/command.h"

namespace th::trans {

using kit::key;
using kit::Module;
using kit::plain;

namespace {

// Upper limit of the proceeds entry; the lower one is 0, so a sale for nothing can be entered by
// typing 0.
constexpr double kLargestProceeds = 999999.99;

// Each question below the method's takes a row of its own.
constexpr int kUnitsRow = kDialogueRow + 1;
constexpr int kDateRow = kUnitsRow + 1;
constexpr int kProceedsRow = kDateRow + 1;

void showMethodQuestion(Module& module) {
    kit::Console& console = module.console;
    console.locate(kDialogueRow, 1);
    kit::printPrompt(module,
                     {plain("How do you want to allocate the shares"), plain(" (or other units) to be sold?")});
    console.locate(kDialogueRow + 1, 1);
    kit::printPrompt(module, {key("S"), plain("=Selected purchase lot only (all or part)    "), key("L"),
                              plain("=Last -in, first-out")});
    console.locate(kDialogueRow + 2, 1);
    kit::printPrompt(module, {key("E"), plain("=Entire holdings of the selected security    "), key("F"),
                              plain("=First-in, first-out")});
    console.locate(kDialogueRow + 3, 1);
    kit::printPrompt(module, {plain("  (press the "), key("Esc"), plain(" key to cancel)               "),
                              key("H"), plain("=Help screen display")});
}

// The letters that choose the method; H shows the help.
constexpr auto kMethodKeys = std::to_array<kit::CommandEntry<SaleMethod>>({
    {kit::CommandKey::letter('s'), SaleMethod::SelectedLot},
    {kit::CommandKey::letter('e'), SaleMethod::EntireHoldings},
    {kit::CommandKey::letter('l'), SaleMethod::LastInFirstOut},
    {kit::CommandKey::letter('f'), SaleMethod::FirstInFirstOut},
});
constexpr kit::CommandKey kHelpKey = kit::CommandKey::letter('h');

// One key of the method question; H shows the help and asks again. The
// security is named on row 24 below the question, or, when there is none,
// on row 20 above the questions that follow.
std::optional<SaleMethod> askMethod(Module& module, const std::vector<SaleLot>& group,
                                    const SecurityLine& security, const SaleHelpHooks& help) {
    // One pass of the outer loop draws the question afresh, which is needed after the help has
    // covered it. The inner loop waits for a key and leaves the drawn rows alone.
    for (;;) {
        kit::clearRows(module, kDialogueRow);
        // With a single open lot the methods would come to the same lot, so the question is
        // skipped and the sale is treated as one of the selected lot, which askSale expects to be
        // open. All or part of it can still be sold.
        if (openLotCount(group) == 1) {
            showSecurityLine(module, security, kDialogueRow, 1);
            return SaleMethod::SelectedLot;
        }
        showMethodQuestion(module);
        showSecurityLine(module, security, kit::kPromptRow, 1);
        for (;;) {
            module.console.locate(kDialogueRow, 68);
            module.console.showCursor();
            const platform::Key pressed = kit::waitKey(module);
            // Esc is tested before the key is looked up, so that it cancels instead of being
            // reported as a wrong key.
            if (module.escPressed) return std::nullopt;
            const std::optional<SaleMethod> method = kit::commandFor(kMethodKeys, pressed);
            if (!method && !kHelpKey.matches(pressed)) {
                kit::wrongKey(module);
                continue;
            }
            // Echoes the accepted letter one column after the waiting cursor; H is echoed too,
            // before the help opens.
            module.console.printAt(kDialogueRow, 69, std::string(1, static_cast<char>(pressed.code)));
            if (method) return method;
            // Reached for H alone: leaves the inner loop so that the help is shown and the
            // question is drawn again.
            break;
        }
        kit::clearRows(module, kDialogueRow);
        // The hooks enclose the help: the item goes plain first, and restoreScreen then receives
        // showHelp's result to decide how much to redraw.
        help.showItemPlain();
        help.restoreScreen(kit::showHelp(module, kSalesHelpFile));
    }
}

// Shows the units sold where the quantity is typed, as after Enter alone.
void showAllUnits(Module& module, double owned) {
    kit::printInRole(module, kit::Role::Highlight, kUnitsRow, 56, kit::formatNumber(owned, "######.### "));
}

// Everything owned, when there is anything to sell: a lot of no units
// (which only a damaged file holds) has nothing to share proceeds by.
std::optional<double> allUnits(Module& module, double owned) {
    showAllUnits(module, owned);
    // Written as a negated comparison so that a quantity that is not a number is turned away along
    // with zero and negative ones.
    if (!(owned > 0)) return std::nullopt;
    return owned;
}

// The units to sell, to three decimals; empty when the sale ends here.
std::optional<double> askUnits(Module& module, const std::vector<SaleLot>& group, SaleMethod method,
                               int selected) {
    const double owned = ownedUnits(group, method, selected);
    kit::clearRows(module, kUnitsRow);
    module.console.printAt(kUnitsRow, 1, "How many shares - or other units - do you want to sell?");
    // The entire holdings leave nothing to type: the quantity is displayed in the entry field and
    // taken as the answer.
    if (method == SaleMethod::EntireHoldings) return allUnits(module, owned);
    // A first-in or last-in sale can run over several lots, so the total units and their cost are
    // shown as a guide. The line borrows the row of the date question, which askDate clears before
    // it uses it.
    if (method != SaleMethod::SelectedLot) {
        module.console.printAt(kUnitsRow + 1, 1,
                               "(You now own" + kit::formatNumber(owned, "#####.###") +
                                   " shares with a total cost of" +
                                   kit::formatNumber(ownedCost(group, method, selected), "#######.##") + ").");
    }
    module.console.locate(kUnitsRow, 56);
    const kit::NumberEntry entry = kit::enterFraction(module, 0, owned, false);
    // A negative length ends the sale, while a length of 0, Enter alone, means everything owned.
    if (entry.length < 0) return std::nullopt;
    if (entry.length == 0) return allUnits(module, owned);
    // Cuts down instead of rounding, so the result does not rise above what was typed: 12.3456
    // becomes 12.345. An entry such as 0.0004 is cut to 0 and ends the sale at the next line.
    const double units = std::floor(entry.value * 1000) / 1000;
    if (units < 0.001) return std::nullopt;
    return units;
}

// The date of sale, refused while it precedes the purchase of the last lot
// the sale reaches.
std::optional<double> askDate(Module& module, const std::vector<SaleLot>& group, Sale sale) {
    // Needs the method, the selected lot and the units already set in the sale, since these decide
    // how far into the group the sale reaches. The returned position indexes the same group.
    const double purchase = group[lotLimitingSaleDate(group, sale)].purchaseDate;
    for (;;) {
        kit::clearRows(module, kDateRow);
        module.console.printAt(kDateRow, 1, "Please enter the date of sale");
        const kit::DateEntry entry = kit::enterDate(module);
        if (entry.length <= 0) return std::nullopt;
        // A sale on the day of purchase is accepted; an earlier date brings the message and the
        // question again.
        if (purchase <= entry.date) return entry.date;
        kit::showMessage(module, "Sale can not be earlier than purchase");
    }
}

std::optional<double> askProceeds(Module& module) {
    kit::clearRows(module, kProceedsRow);
    module.console.printAt(kProceedsRow, 1, "Enter the net proceeds of sale (after any commissions):");
    const kit::NumberEntry entry = kit::enterFraction(module, 0, kLargestProceeds, false);
    // Enter alone cancels here as Esc does, unlike at the units question, because there is no
    // default for the proceeds.
    if (entry.length <= 0) return std::nullopt;
    return kit::roundCents(entry.value);
}

}  // namespace

std::optional<Sale> askSale(Module& module, const std::vector<SaleLot>& group, int selected,
                            const SecurityLine& security, const SaleHelpHooks& help) {
    // Filled in step by step; askDate receives it while date and proceeds are still unset.
    Sale sale;
    sale.selected = selected;
    const std::optional<SaleMethod> method = askMethod(module, group, security, help);
    if (!method) return std::nullopt;
    sale.method = *method;
    const std::optional<double> units = askUnits(module, group, sale.method, selected);
    if (!units) return std::nullopt;
    sale.units = *units;
    const std::optional<double> date = askDate(module, group, sale);
    if (!date) return std::nullopt;
    sale.date = *date;
    const std::optional<double> proceeds = askProceeds(module);
    if (!proceeds) return std::nullopt;
    sale.proceeds = *proceeds;
    return sale;
}

}  // namespace th::trans
