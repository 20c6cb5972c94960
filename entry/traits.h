// What the kit needs to know of the historical data entry program: every
// default but its name and title.
#pragma once

#include "kit/module.h"

namespace th::entry {

inline constexpr kit::ModuleTraits kTraits{.name = "QXENTRY3", .title = "Historical data entry and import"};

}  // namespace th::entry
