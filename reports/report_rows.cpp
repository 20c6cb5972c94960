/*
 * Blanks rows and writes the progress line for the other report screens, padding with spaces so
 * that old text is covered.
 */
#include "reports/report_rows.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"

namespace th::reports {

void blankRow(kit::Module& module, int row) {
    // Row 24 is blanked with 79 characters: the 80th would scroll the screen.
    kit::printInRole(module, kit::Role::Normal, row, 1, std::string(row == kit::kPromptRow ? 79 : 80, ' '));
}

void blankDialogueRows(kit::Module& module) {
    for (int row = kDialogueRow; row <= kit::kPromptRow; ++row) blankRow(module, row);
}

// The text is cut or padded to exactly 80 characters, so a shorter message leaves nothing of a
// longer one before it.
void replaceProgress(kit::Module& module, std::string_view text) {
    std::string line(text.substr(0, 80));
    line.resize(80, ' ');
    kit::showProgress(module, line);
}

void blankProgress(kit::Module& module) { blankRow(module, kit::kProgressRow); }

}  // namespace th::reports
