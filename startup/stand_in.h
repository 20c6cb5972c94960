// The programs of the suite that this release does not include: each reads
// the control file like every program, says what it would do and returns
// to the master menu.
#pragma once

#include <string_view>

#include "kit/module.h"

namespace th::startup {

// The function of the program, as its screen names it.
std::string_view standInFunction(std::string_view program);

[[noreturn]] void runStandIn(kit::Module& module);

}  // namespace th::startup
