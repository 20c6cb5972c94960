// The traits of the suite's programs for tests, and those the transactions
// and reports programs are to define, for the kit behaviours they choose.
#pragma once

#include "kit/module.h"
#include "menu/traits.h"
#include "select/traits.h"
#include "startup/traits.h"

namespace th::testing {

inline constexpr kit::ModuleTraits kTransactionsTraits{
    .name = "QXTRANS3", .workBufferSize = 64, .datePrompt = kit::DatePrompt::inBrackets};
inline constexpr kit::ModuleTraits kReportsTraits{.name = "QXPORTA3"};

}  // namespace th::testing
