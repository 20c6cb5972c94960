// Rows the reports program writes outside its report list: the progress
// line and blanked rows.
#pragma once

#include <string_view>

namespace th::kit {
class Module;
}

namespace th::reports {

// Rows 20-24 hold the command keys and the dialogues of the report screen.
inline constexpr int kDialogueRow = 20;

// Blanks the row in the normal colours.
void blankRow(kit::Module& module, int row);
// Blanks the rows from kDialogueRow to the prompt row.
void blankDialogueRows(kit::Module& module);
// "One moment please ..." on the progress row, the rest of the row blank.
void replaceProgress(kit::Module& module, std::string_view text);
void blankProgress(kit::Module& module);

}  // namespace th::reports
