/*
 * Asks for the name of the active portfolio, checks it and stores it in the control record. A
 * refused name shows its message and resumes the same input block, so the loop ends only with an
 * accepted name or when the user gives none.
 */
#include "menu/portfolio_entry.h"

#include <algorithm>
#include <string>

#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "menu/menu_screen.h"

namespace th::menu {
namespace {

constexpr int kNameLength = 8;

// Lower case fails this test, so letters must already be converted when a name is checked.
bool isNameCharacter(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z'); }

void printPortfolioInstructions(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.printAt(21, 1, "A portfolio name can have 1 to 8 letters and numerals only.  Lowercase letters");
    console.printAt(22, 1, "are converted to uppercase.  A name cannot contain any of the words CATALOG,");
    console.printAt(23, 1, "INDEX, DIRECTRY OR TRANSACT.  If the portfolio doesn't exist yet, it will be");
    console.printAt(kit::kPromptRow, 1, "created for you later.  The active portfolio for update is:");
}

}  // namespace

// An empty name would pass, so the caller deals with zero length beforehand.
std::optional<std::string_view> portfolioNameError(std::string_view name) {
    if (!std::all_of(name.begin(), name.end(), isNameCharacter)) return "Invalid portfolio name.";
    // These would collide with the catalog and the suite's other files.
    const bool reserved = name.find("INDEX") != std::string_view::npos ||
                          name.find("CATALOG") != std::string_view::npos || name == "DIRECTRY" ||
                          name == "TRANSACT";
    if (reserved) return "Reserved name not allowed.";
    return std::nullopt;
}

void enterPortfolio(kit::Module& module) {
    printPortfolioInstructions(module);
    module.console.locate(kit::kPromptRow, 60);
    for (int length = kit::inputBlock(module, kNameLength);; length = kit::resumeInputBlock(module)) {
        // A negative or zero length keeps the stored name; the message appears only if there is
        // none.
        if (length <= 0) {
            if (!module.control.hasActivePortfolio()) kit::showMessage(module, kNoActivePortfolio);
            return;
        }
        // Only the typed length is checked, since a blank after a short name would count as an
        // invalid character.
        if (const auto error = portfolioNameError(std::string_view(module.work).substr(0, length))) {
            kit::showMessage(module, *error);
            continue;
        }
        module.control.setActivePortfolio(std::string_view(module.work).substr(0, kNameLength));
        // The menu redraws only from the warning rows down after this entry, so row 15 has to be
        // updated here.
        drawActivePortfolio(module);
        return;
    }
}

}  // namespace th::menu
