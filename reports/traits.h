// What the kit needs to know of the reports program.
#pragma once

#include "kit/module.h"

namespace th::reports {

inline constexpr kit::ModuleTraits kTraits{.name = "QXPORTA3", .title = "Portfolio analysis and reports"};

}  // namespace th::reports
