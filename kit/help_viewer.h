// Pages through a plain text help file, 23 lines to a screen.
#pragma once

#include <string_view>

namespace th::kit {

class Module;

// Returns true when pages were shown: the screen was cleared and the caller
// redraws it all. False: "Help screen not available." (or nothing, after a
// cancelled diskette prompt) is showing and the caller redraws only what it
// had blanked.
bool showHelp(Module& module, std::string_view fileName);

}  // namespace th::kit
