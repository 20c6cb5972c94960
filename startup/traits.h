// What the kit needs to know of the start-up program.
#pragma once

#include "kit/module.h"

namespace th::startup {

inline constexpr kit::ModuleTraits kTraits{.name = "QX3"};

}  // namespace th::startup
