// Writing the price histories of a security adjusted for a split: both
// files change or neither, whatever interrupts the program.
#pragma once

#include <string>

#include "data/access/price_history.h"
#include "data/price_ring.h"

namespace th::kit {
class Module;
}

namespace th::entry {

// The file shown, with its contents to write (nothing when they do not
// differ from the stored ones), and the security's other file.
struct SplitFiles {
    std::string shownName;
    const select::PriceRing* shown = nullptr;
    select::PriceFile other;
    const select::PriceRing* otherRing = nullptr;  // nothing when it does not change
};

// When both change, the other file's contents are written beside it first
// and moved into its place once the shown file is written; an intent
// record deciding on the shown file lets the next start undo the first
// write or finish the move. True when every change is written, or will be
// finished at the next start; false when nothing was changed (said so).
bool saveSplit(kit::Module& module, const SplitFiles& files);

}  // namespace th::entry
