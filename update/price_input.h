// QXUPDAT3, the price input program: daily input ("D") and weekly input
// ("W") of the prices of every security of the catalog, and the transfer
// from the daily to the weekly price histories ("T").
#pragma once

#include "kit/module.h"

namespace th::update {

[[noreturn]] void runPriceInput(kit::Module& module);

// Back to the master menu with the command letter "M".
[[noreturn]] void leaveForMenu(kit::Module& module);

}  // namespace th::update
