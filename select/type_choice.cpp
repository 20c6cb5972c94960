/*
 * Draws the type names as a grid at the foot of the screen and moves a highlight over it until a
 * choice or a cancel ends the loop. The current type lives in a local variable, so the caller
 * learns it from the result alone. A move repaints just the two names concerned, while the prompt
 * and the whole grid are drawn at the start and again after help.
 */
#include "select/type_choice.h"

#include <array>

#include "data/security_type.h"
#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/list_cursor.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "select/session.h"
#include "select/view_screen.h"

namespace th::select {
namespace {

enum class Command { Cancel, Choose, Previous, Next, Help };
constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {kit::CommandKey::plain(platform::keys::kEsc), Command::Cancel},
    {kit::CommandKey::plain(platform::keys::kEnter), Command::Choose},
    {kit::CommandKey::move(kit::Move::Left), Command::Previous},
    {kit::CommandKey::move(kit::Move::Right), Command::Next},
    {kit::CommandKey::letter('h'), Command::Help},
});

// The type the choice starts at: common stocks are the usual case.
constexpr int kFirstChoice = 8;
constexpr int kTypesPerRow = 5;
constexpr int kGridRow = 20;
constexpr int kNameWidth = 15;

// Types count from 1 and fill the grid row by row, hence the type - 1. Type 8 gives 7 / 5 = 1 and
// 7 % 5 = 2, so it stands on row 21 at column 31.
void drawTypeName(Session& session, int type, bool highlighted) {
    kit::Module& module = session.module;
    kit::printInRole(module, highlighted ? kit::Role::Highlight : kit::Role::Normal,
                     kGridRow + (type - 1) / kTypesPerRow, ((type - 1) % kTypesPerRow) * kNameWidth + 1,
                     typeName(type));
}

void drawChoice(Session& session, int current) {
    kit::Module& module = session.module;
    kit::clearRows(module, 19);
    module.console.locate(19, 1);
    // The array has no closing null, so the view made from it below must be given its length of 3.
    const char arrows[] = {kit::kLeftArrow, ' ', kit::kRightArrow};
    kit::printPrompt(module, {kit::plain("Use the  "), kit::key(std::string_view(arrows, 3)),
                              kit::plain("  keys to select security type, then press "), kit::key("Enter"),
                              kit::plain(" (or "), kit::key("H"), kit::plain(" for Help):")});
    for (int type = 1; type <= kChoosableTypes; ++type) drawTypeName(session, type, type == current);
}

}  // namespace

std::optional<int> chooseSecurityType(Session& session, const SecurityRecord& work) {
    kit::Module& module = session.module;
    int current = kFirstChoice;
    drawChoice(session, current);
    for (;;) {
        int next = current;
        switch (kit::waitForCommand(module, {19, 78}, kCommands)) {
            case Command::Cancel: return std::nullopt;
            case Command::Choose: return current;
            case Command::Previous: next = kit::previousInCycle(current, kChoosableTypes); break;
            case Command::Next: next = kit::nextInCycle(current, kChoosableTypes); break;
            case Command::Help:
                kit::clearRows(module, 19);
                if (kit::showHelp(module, "QXSTYPE3.HLP")) drawViewScreen(session, work);
                // After help the choice starts over at type 8, whatever was marked before. The
                // whole grid is drawn again, so the step that moves the highlight is skipped.
                current = kFirstChoice;
                drawChoice(session, current);
                continue;
        }
        // The old name must be drawn plain while current still holds its number.
        drawTypeName(session, current, false);
        drawTypeName(session, next, true);
        current = next;
    }
}

}  // namespace th::select
