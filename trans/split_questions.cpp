/*
 * Asks for a distribution or a split and boils the answers down to one price factor.
 * askPriceFactor picks the event from the type number, or lets askEvent ask for it, and hands over
 * to askDistribution or askSplit; these repeat their questions until the user confirms or cancels.
 * An empty result means cancelled and is passed straight up. The factor is only returned here, not
 * applied to the lots. showPriceFactorNote is a separate step that takes a finished factor and
 * tells the user how to adjust the price histories.
 */
#include "trans/split_questions.h"

#include <array>
#include <cstdio>
#include <string>

#include "kit/command_keys.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "rules/price_factor.h"
#include "trans/command.h"

namespace th::trans {

using kit::key;
using kit::Module;
using kit::plain;

namespace {

// These type numbers steer askPriceFactor: 8 has to choose the event, 9 goes to the distribution,
// and other numbers go to the split.
constexpr int kCommonStock = 8;
constexpr int kMutualFund = 9;

enum class Event { Distribution, Split };

constexpr auto kEventKeys = std::to_array<kit::CommandEntry<Event>>({
    {kit::CommandKey::letter('d'), Event::Distribution},
    {kit::CommandKey::letter('s'), Event::Split},
});

// Common stock may have either; the answer is a D or S key.
std::optional<Event> askEvent(Module& module, const SecurityLine& security) {
    kit::clearRows(module, kDialogueRow);
    module.console.locate(kDialogueRow, 1);
    kit::printPrompt(module, {key("D"), plain("=Distribution of capital gains, for utility stock")});
    module.console.locate(21, 1);
    kit::printPrompt(
        module, {key("S"), plain("=Stock split or Stock dividend (or Esc to cancel)"), plain("  Your choice?")});
    showSecurityLine(module, security, 23, 1);
    // A wrong key is reported and the wait starts again at the same cursor position; the question
    // stays on screen and is not redrawn.
    for (;;) {
        module.console.locate(21, 65);
        module.console.showCursor();
        const platform::Key pressed = kit::waitKey(module);
        if (module.escPressed) return std::nullopt;
        if (const std::optional<Event> event = kit::commandFor(kEventKeys, pressed)) return event;
        kit::wrongKey(module);
    }
}

// The price the day before and the amount per share, until they are
// confirmed. The security is named on row 24 until the confirmation.
std::optional<double> askDistribution(Module& module, const SecurityLine& security) {
    kit::Console& console = module.console;
    // Answering No starts over with both numbers, so the rows are cleared and drawn again on each
    // pass, which also brings back the security's name.
    for (;;) {
        kit::clearRows(module, kDialogueRow);
        showSecurityLine(module, security, kit::kPromptRow, 1);
        console.printAt(kDialogueRow, 1, "This procedure will adjust ALL numbers of shares held in the");
        console.printAt(21, 1, "selected security.  First, what is the net asset value or");
        console.printAt(22, 1, "closing price per share, on the day BEFORE the distribution?");
        const kit::NumberEntry price = kit::enterFraction(module, 0.01, 999.999, false);
        if (price.length <= 0) return std::nullopt;
        console.printAt(23, 1, "And what is the dollar amount per share of the distribution?");
        // The price just entered is the upper limit, so the amount cannot exceed it and the factor
        // stays between 0.5 and 1.
        const kit::NumberEntry amount = kit::enterFraction(module, 0.01, price.value, false);
        if (amount.length <= 0) return std::nullopt;
        // The name of the security gives up its row here, as the confirmation needs it.
        kit::clearRows(module, kit::kPromptRow);
        console.printAt(kit::kPromptRow, 1, "Verify the data you entered as acceptable");
        const bool yes = kit::askYesNo(module);
        // Esc has to be tested before the answer is used, since askYesNo's result alone does not
        // tell a No from giving up.
        if (module.escPressed) return std::nullopt;
        // A price of 10.00 and an amount of 0.50 give 1 / 1.05, about 0.952.
        if (yes) return distributionFactor(price.value, amount.value);
    }
}

// A whole number after the blank that stands for its sign, as the 1 of a
// stock dividend is shown.
std::string plainNumber(double value) { return " " + std::to_string(static_cast<long>(value)); }

// The new shares FOR the old shares, until confirmed; a first number
// between 1 and 2 is a stock dividend of that many for 1. The rows are
// full but for the end of row 23, where the security is named.
std::optional<double> askSplit(Module& module, const SecurityLine& security) {
    kit::Console& console = module.console;
    kit::clearRows(module, kDialogueRow);
    // Each row of the explanation fills all 80 columns.
    console.printAt(kDialogueRow, 1,
                    "This will adjust ALL numbers of shares t"
                    "hat are held in the selected security.  ");
    console.printAt(21, 1,
                    "You enter two numbers, for example 3 and"
                    " 2 to represent a 3-for-2 stock split.  ");
    console.printAt(22, 1,
                    "The first number can be a decimal, for e"
                    "xample 1.05-to-1 for 5% stock dividend. ");
    console.printAt(23, 1, "Note, however, that the second number must be a whole number.");
    // The note ends at column 61, which leaves columns 63-80 for the security; a longer name is
    // cut there.
    showSecurityLine(module, security, 23, 63);
    // Passes of this loop rewrite the prompt row alone, so the explanation above it is drawn once.
    for (;;) {
        // Writing the whole template again wipes the numbers and the confirmation of an earlier
        // pass.
        console.printAt(kit::kPromptRow, 1,
                        "Type the numbers here:           - FOR -"
                        "                  (Press Esc to cancel)");
        console.locate(kit::kPromptRow, 23);
        const kit::NumberEntry newShares = kit::enterFraction(module, 1, 20, false);
        if (newShares.length <= 0) return std::nullopt;
        // Shows the number in a uniform form over what was typed. The 11 columns of the mask run
        // from 23 to 33 and end just before the "- FOR -".
        console.printAt(kit::kPromptRow, 23, kit::formatNumber(newShares.value, "###.###### "));
        double oldShares = 1;
        // Both ends are excluded: exactly 1 or 2 still needs a second number, as in 2 FOR 1 or 1
        // FOR 4. For 1.05 the old shares stay at 1 and the question is skipped.
        if (newShares.value > 1 && newShares.value < 2) {
            console.printAt(kit::kPromptRow, 42, "1");
        } else {
            console.locate(kit::kPromptRow, 41);
            const kit::NumberEntry entered = kit::enterFraction(module, 1, 20, true);
            if (entered.length <= 0) return std::nullopt;
            oldShares = entered.value;
            // Clears the entry field before the number is set in its final place, so no typed
            // characters remain beside it.
            console.printAt(kit::kPromptRow, 41, std::string(11, ' '));
            console.printAt(kit::kPromptRow, 41, plainNumber(oldShares));
            // Equal numbers would give a factor of 1 and change nothing. The continue goes back to
            // the first number, not just the second.
            if (newShares.value == oldShares) {
                kit::showMessage(module, "1.00 ratio illegal, try again.");
                continue;
            }
            // A warning and no refusal: 1 FOR 4 goes on to the confirmation and gives a factor of
            // 4, which raises the price and lowers the units.
            if (newShares.value < oldShares) kit::showMessage(module, "WARNING - this is a reverse split!");
        }
        // The blanks cover the Esc hint, which stands in columns 59-79 of the template; the answer
        // is then awaited at column 62.
        console.printAt(kit::kPromptRow, 52, "Is this OK" + std::string(18, ' '));
        console.locate(kit::kPromptRow, 62);
        const bool yes = kit::askYesNo(module);
        if (module.escPressed) return std::nullopt;
        // New shares come first: 3 FOR 2 gives 2 / 3, about 0.667.
        if (yes) return splitFactor(newShares.value, oldShares);
    }
}

}  // namespace

std::optional<double> askPriceFactor(Module& module, int typeNumber, const SecurityLine& security) {
    // Settles the event for types that have no choice; for common stock this value is replaced by
    // the user's answer.
    Event event = typeNumber == kMutualFund ? Event::Distribution : Event::Split;
    if (typeNumber == kCommonStock) {
        const std::optional<Event> chosen = askEvent(module, security);
        if (!chosen) return std::nullopt;
        event = *chosen;
    }
    return event == Event::Distribution ? askDistribution(module, security) : askSplit(module, security);
}

// Expects the factor as askPriceFactor returned it, and not 0, because it is inverted for display.
void showPriceFactorNote(Module& module, double priceFactor) {
    kit::Console& console = module.console;
    kit::clearRows(module, kDialogueRow);
    char factor[16];
    // The user is given the inverse, the number to type later: a 3-for-2 split with factor 2/3
    // shows 1.5. Seven significant digits hide the rounding of the double division, so 1.05 comes
    // back as 1.05, and the text fits the 16 bytes.
    std::snprintf(factor, sizeof factor, "%.7g", 1 / priceFactor);
    console.printAt(kDialogueRow, 1,
                    "Note: This does not adjust the price histories.  On the Stock Select screen,");
    console.printAt(21, 1, "press E for this security and then A, with the first day at the new price");
    console.printAt(22, 1,
                    "and the factor " + std::string(factor) + ": its daily and weekly prices are adjusted.");
    console.locate(23, 1);
    kit::printPrompt(module, {plain("To get there now, press the "), key("Esc"), plain(" key and then press "),
                              key("A"), plain(" when you see the menu.")});
    module.platform.beep();
    kit::waitEnterOrEsc(module);
    // Removes the key prompt once it is answered, while the note on rows 20-22 stays readable.
    kit::clearRows(module, 23);
}

}  // namespace th::trans
