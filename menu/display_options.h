// The O command: the text colour scheme, the bar-graph colour scheme and
// the date format, stored in bytes 19, 20 and 21-22 of the control record.
#pragma once

namespace th::kit {
class Module;
}

namespace th::menu {

// Runs the two colour screens and, unless either was cancelled, stores
// their choices, applies the text scheme and runs the date format screen.
// On return the colours of the stored scheme are in force and the whole
// menu is to be redrawn.
void runDisplayOptions(kit::Module& module);

}  // namespace th::menu
