/*
 * Paints the master menu in separate parts, which the menu loop calls from the top down, starting
 * at the part that needs redrawing. Each part sets its own colour role, so it can be drawn alone
 * after a message or another screen. Only the top part clears the screen; the others print over
 * what is there, so rows with old text must be cleared by the caller or covered with blanks. What
 * depends on settings is read from the control record at each drawing.
 */
#include "menu/menu_screen.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/release.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"

namespace th::menu {
namespace {

using kit::key;
using kit::plain;

void drawRuledLine(kit::Module& module, int row) {
    kit::printInRole(module, kit::Role::Key, row, 1, std::string(79, '-'));
}

}  // namespace

void drawMenuTop(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.clear();
    console.printAt(2, 1, "TALLYHORN");
    console.printAt(2, 36, "MASTER MENU SCREEN              RELEASE " + std::string(kit::kRelease));
    drawRuledLine(module, 3);
    console.locate(4, 13);
    kit::printPrompt(module, {key("S"), plain(" = SELECT a security to enter or graph historical data,")});
    // Column 14 plus three blanks puts "or ADD" at column 17, right under "SELECT" in the line
    // above.
    console.printAt(5, 14, "   or ADD a new security or delete an existing security");
    console.locate(7, 13);
    kit::printPrompt(module, {key("D"), plain(" = DAILY  input of current prices - for all securities")});
    console.locate(9, 13);
    kit::printPrompt(module, {key("W"), plain(" = WEEKLY input of current prices - for all securities")});
    console.locate(11, 13);
    kit::printPrompt(module, {key("T"), plain(" = TRANSFER volume & prices from daily to weekly files")});
}

void drawPortfolioAndOptionLines(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    // The menu's key filter tests this same flag before it accepts B, R or C, so the letters shown
    // and the letters obeyed agree.
    if (module.control.portfolioFunctions()) {
        console.locate(13, 1);
        kit::printPrompt(module, {key("B"), plain(" = BUY or sell securities in active portfolio")});
        console.locate(13, 57);
        kit::printPrompt(module, {key("R"), plain(" = REPORTS - portfolio")});
        console.locate(15, 1);
        kit::printPrompt(module, {key("C"), plain(" = CHANGE the active portfolio, now")});
        drawActivePortfolio(module);
    }
    console.locate(15, 57);
    kit::printPrompt(module, {key("O"), plain(" = OPTIONS for display")});
}

// The C line ends at column 36, so the name follows directly. With its two blanks an
// eight-character name reaches column 46, short of the O line at column 57. It is separate so that
// a newly entered name can be shown without redrawing the rest.
void drawActivePortfolio(kit::Module& module) {
    kit::printInRole(module, kit::Role::Highlight, 15, 37, " " + module.control.activePortfolio() + " ");
}

void drawPathLines(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.locate(17, 1);
    kit::printPrompt(module, {key("P"), plain(" = PATH specification (the disk drive and/or")});
    console.printAt(18, 10, "sub-directory) for data files -- the");
    // The label fills columns 10 to 20, and the 26 blanks wipe columns 21 to 46, where a longer
    // earlier path may still stand.
    console.printAt(19, 10, "path is now" + std::string(26, ' '));
    const std::string path = module.control.dataPath();
    kit::printInRole(module, kit::Role::Highlight, 19, 21, path.empty() ? " the default directory. " : " " + path + " ");
}

// Called once the stored path has been accepted. The ruled line closes the menu proper; the rows
// below it are shared by warnings, entries and prompts.
void drawHelpAndQuitLines(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.locate(17, 57);
    kit::printPrompt(module, {key("H"), plain(" = HELP screen display")});
    console.locate(19, 50);
    kit::printPrompt(module, {key("Esc"), plain(" or "), key("Q"), plain(" = QUIT, return to DOS")});
    drawRuledLine(module, 20);
}

void drawDisketteWarning(kit::Module& module) {
    const std::string path = module.control.dataPath();
    // The length is tested first so that an empty or one-character path is never indexed past its
    // end. "A:\DATA" gets the warning; "\DATA" does not, and rows 21 to 23 are then left as they
    // were.
    if (path.size() < 2 || path[1] != ':') return;
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.printAt(21, 1, "It is OK to switch data diskettes now.  ");
    console.print(" Please DO NOT switch data diskettes at");
    // This half is exactly 40 characters long and the next print goes on from the cursor, so the
    // split word reads "specifically" on the screen.
    console.printAt(22, 1, "any other time, unless you are specifica");
    console.print("lly instructed by the program to do so.");
    // The warning word is shown steady even in the schemes whose messages blink.
    kit::printInRole(module, kit::Role::SteadyMessage, 23, 1, "*WARNING*");
    console.print("  Failure to heed this rule will");
    console.print(" result in damage to the catalog file!");
}

// Drawn on every pass of the menu loop and after all other parts, so that the cursor ends up here
// for the wait.
void drawKeyPrompt(kit::Module& module) {
    kit::useRole(module, kit::Role::Normal);
    module.console.printAt(kit::kPromptRow, 1, "Press appropriate key for required function:");
}

}  // namespace th::menu
