/*
 * Lets the user pick a date format by moving a highlight over a column of samples. The screen is
 * drawn once, and after that an arrow key repaints just two entries: the one left and the one
 * reached. Entries are numbered from 1, and that number links the table, the screen row and the
 * stored code. Moving the highlight stores nothing; the code is written on Enter, or before the
 * loop when the stored one is unknown.
 */
#include "menu/date_format_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "kit/command_keys.h"
#include "kit/list_cursor.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/values/date_format_table.h"
#include "menu/menu_screen.h"

namespace th::menu {
namespace {

// Entry 1 stands on row 5 and entry 16 on row 20, clear of the prompt row.
int entryRow(int k) { return k + 4; }

// Stores the date code of entry k of the table.
void setDateCode(kit::Module& module, int k) {
    const std::string_view code = kit::dateFormatCode(k);
    module.control.setDateCode(code[0], code[1]);
}

// The added blanks start at column 35, so the sample stays at column 36, where the first drawing
// put it. The plain form prints the same blanks to wipe the edges of the highlight.
void drawFormatEntry(kit::Module& module, int k, bool highlighted) {
    const std::string entry = " " + std::string(kit::dateFormatSample(k)) + " ";
    if (highlighted) {
        kit::printInRole(module, kit::Role::Highlight, entryRow(k), 35, entry);
    } else {
        kit::useRole(module, kit::Role::Normal);
        module.console.printAt(entryRow(k), 35, entry);
    }
}

void drawDateFormatScreen(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.clear();
    console.printAt(1, 28, "DATE FORMAT OPTION SCREEN");
    for (int k = 1; k <= kit::kDateFormats; ++k) console.printAt(entryRow(k), 36, kit::dateFormatSample(k));
    console.locate(kit::kPromptRow, 1);
    // The array has no terminating zero, so the view below must be given its length.
    const char arrows[] = {kit::kUpArrow, ' ', kit::kDownArrow};
    kit::printPrompt(module, {kit::plain("Use the  "), kit::key(std::string_view(arrows, sizeof arrows)),
                              kit::plain("  keys to choose a format, then press "), kit::key("Enter"),
                              kit::plain(". (Press "), kit::key("Esc"), kit::plain(" to cancel)")});
}

enum class Command { Up, Down, Choose, Cancel };
constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {kit::CommandKey::move(kit::Move::Up), Command::Up},
    {kit::CommandKey::move(kit::Move::Down), Command::Down},
    {kit::CommandKey::plain(platform::keys::kEnter), Command::Choose},
    {kit::CommandKey::plain(platform::keys::kEsc), Command::Cancel},
});

}  // namespace

void runDateFormatScreen(kit::Module& module) {
    drawDateFormatScreen(module);
    int k = kit::findDateFormat(module.control.dateCode());
    // 0 means the stored code is not in the table. Entry 1 is stored at once, so it remains even
    // after Esc.
    if (k == 0) {
        k = 1;
        setDateCode(module, k);
    }
    drawFormatEntry(module, k, true);
    for (;;) {
        const Command command = kit::waitForCommand(module, {kit::kPromptRow, 79}, kCommands);
        if (command == Command::Cancel) return;
        if (command == Command::Choose) return setDateCode(module, k);
        // This must come before k changes, because k is the only record of where the highlight is.
        drawFormatEntry(module, k, false);
        k = command == Command::Up ? kit::previousInCycle(k, kit::kDateFormats)
                                   : kit::nextInCycle(k, kit::kDateFormats);
        drawFormatEntry(module, k, true);
    }
}

}  // namespace th::menu
