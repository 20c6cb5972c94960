// QXGRAPH3, the graphic analysis program: the price chart of the security
// selected on the stock select screen, daily or weekly, with its volume,
// moving average, targets and price goals, and its relative strength
// against the security tagged there.
#pragma once

#include "kit/module.h"

namespace th::graphics {

[[noreturn]] void runGraphicAnalysis(kit::Module& module);

// Back to the master menu with the command letter "M".
[[noreturn]] void leaveForMenu(kit::Module& module);

// Back to the stock select screen the chart was started from, as the
// master menu starts it (letter "S"): its list shows the selection again.
[[noreturn]] void returnToStockSelect(kit::Module& module);

}  // namespace th::graphics
