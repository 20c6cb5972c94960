// The traits of the suite's programs for tests, and those the reports
// program is to define, for the kit behaviours it chooses.
#pragma once

#include "kit/module.h"
#include "menu/traits.h"
#include "select/traits.h"
#include "startup/traits.h"
#include "trans/traits.h"

namespace th::testing {

inline constexpr kit::ModuleTraits kReportsTraits{.name = "QXPORTA3"};

}  // namespace th::testing
