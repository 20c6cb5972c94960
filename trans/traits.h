// What the kit needs to know of the transactions program: entries of at
// most 64 characters, and dates asked for in brackets after the question.
#pragma once

#include "kit/module.h"

namespace th::trans {

inline constexpr kit::ModuleTraits kTraits{
    .name = "QXTRANS3", .workBufferSize = 64, .datePrompt = kit::DatePrompt::inBrackets};

}  // namespace th::trans
