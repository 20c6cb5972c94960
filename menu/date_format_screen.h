// The choice of one of the sixteen date formats, by moving a highlight
// over their samples.
#pragma once

namespace th::kit {
class Module;
}

namespace th::menu {

// Drawn in the current scheme's colours. Enter stores the highlighted
// format's code in bytes 21-22; Esc keeps the stored one, except that a
// code outside the table has been replaced by "M-".
void runDateFormatScreen(kit::Module& module);

}  // namespace th::menu
