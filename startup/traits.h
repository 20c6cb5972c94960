// What the kit needs to know of the start-up program and of the stand-ins
// for the programs this release does not include.
#pragma once

#include <string_view>

#include "kit/module.h"

namespace th::startup {

inline constexpr kit::ModuleTraits kTraits{.name = "QX3"};

// The stand-in's traits for a program name; its title is the function the
// stand-in's screen names.
kit::ModuleTraits standInTraits(std::string_view name);

}  // namespace th::startup
