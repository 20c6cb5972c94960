// What the kit needs to know of the master menu.
#pragma once

#include "kit/module.h"

namespace th::menu {

inline constexpr kit::ModuleTraits kTraits{.name = "QXMMENU3"};

}  // namespace th::menu
