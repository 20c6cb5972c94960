// The fixed parts of the master menu screen, drawn in stages so that a
// redraw can begin part-way down.
#pragma once

#include <string_view>

namespace th::kit {
class Module;
}

namespace th::menu {

// Clears the screen; title and the S, D, W and T lines.
void drawMenuTop(kit::Module& module);
// Rows 13 and 15: B, R and C when the portfolio functions are available,
// and O.
void drawPortfolioAndOptionLines(kit::Module& module);
// The active portfolio after the C line, at row 15 column 37.
void drawActivePortfolio(kit::Module& module);
// Rows 17-19: the P line and the stored data path.
void drawPathLines(kit::Module& module);
// The H and Quit lines and the ruled line on row 20.
void drawHelpAndQuitLines(kit::Module& module);
// Rows 21-23, only when the data path names a drive: the reminder that
// data diskettes may be switched now and at no other time.
void drawDisketteWarning(kit::Module& module);
// Row 24: the key prompt, leaving the cursor after it.
void drawKeyPrompt(kit::Module& module);

}  // namespace th::menu
