// What the kit needs to know of the price input program: every default
// but its name and title.
#pragma once

#include "kit/module.h"

namespace th::update {

inline constexpr kit::ModuleTraits kTraits{.name = "QXUPDAT3",
                                           .title = "Daily and weekly input of current prices"};

}  // namespace th::update
