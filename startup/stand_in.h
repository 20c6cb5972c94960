// The programs of the suite that this release does not include: each reads
// the control file like every program, says what it would do and returns
// to the master menu.
#pragma once

#include "kit/module.h"

namespace th::startup {

// Shows the program's name and title (see standInTraits).
[[noreturn]] void runStandIn(kit::Module& module);

}  // namespace th::startup
