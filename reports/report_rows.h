// Rows the reports program writes outside its report list: the progress
// line and blanked rows.
#pragma once

#include <string_view>

namespace th::kit {
class Module;
}

namespace th::reports {

inline constexpr int kProgressRow = 22;

// Blanks the row in the normal colours.
void blankRow(kit::Module& module, int row);
// "One moment please ..." on row 22, the rest of the row blank.
void showProgress(kit::Module& module, std::string_view text);
void blankProgress(kit::Module& module);

}  // namespace th::reports
