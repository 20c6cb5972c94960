#include "menu/date_format_screen.h"

#include <string>
#include <string_view>

#include "kit/command_keys.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/values/date_format_table.h"
#include "menu/menu_screen.h"

namespace th::menu {
namespace {

using platform::Key;
namespace keys = platform::keys;

int entryRow(int k) { return k + 4; }

// Stores the date code of entry k of the table.
void setDateCode(kit::Module& module, int k) {
    const std::string_view code = kit::dateFormatCode(k);
    module.control.setDateCode(code[0], code[1]);
}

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
    const char arrows[] = {kit::kUpArrow, ' ', kit::kDownArrow};
    kit::printPrompt(module, {kit::plain("Use the  "), kit::key(std::string_view(arrows, sizeof arrows)),
                              kit::plain("  keys to choose a format, then press "), kit::key("Enter"),
                              kit::plain(". (Press "), kit::key("Esc"), kit::plain(" to cancel)")});
}

bool isUp(Key key) { return kit::CommandKey::move(kit::Move::Up).matches(key); }
bool isDown(Key key) { return kit::CommandKey::move(kit::Move::Down).matches(key); }

}  // namespace

void runDateFormatScreen(kit::Module& module) {
    drawDateFormatScreen(module);
    int k = kit::findDateFormat(module.control.dateCode());
    if (k == 0) {
        k = 1;
        setDateCode(module, k);
    }
    drawFormatEntry(module, k, true);
    for (;;) {
        module.console.locate(kit::kPromptRow, 79);
        module.console.showCursor();
        const Key key = kit::waitKey(module);
        if (isUp(key) || isDown(key)) {
            drawFormatEntry(module, k, false);
            if (isUp(key)) k = k == 1 ? kit::kDateFormats : k - 1;
            else k = k == kit::kDateFormats ? 1 : k + 1;
            drawFormatEntry(module, k, true);
        } else if (key == Key::plain(keys::kEnter)) {
            setDateCode(module, k);
            return;
        } else if (key == Key::plain(keys::kEsc)) {
            return;
        } else {
            kit::wrongKey(module);
        }
    }
}

}  // namespace th::menu
