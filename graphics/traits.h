// What the kit needs to know of the graphic analysis program: every
// default but its name and title.
#pragma once

#include "kit/module.h"

namespace th::graphics {

inline constexpr kit::ModuleTraits kTraits{.name = "QXGRAPH3", .title = "Graphic analysis of price histories"};

}  // namespace th::graphics
