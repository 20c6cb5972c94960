// What the kit needs to know of the transactions program: entries of up to
// 64 characters, dates asked with the format in brackets after the
// question.
#pragma once

#include "kit/module.h"

namespace th::trans {

inline constexpr kit::ModuleTraits kTraits{
    .name = "QXTRANS3",
    .title = "Portfolio transactions",
    .workBufferSize = 64,
    .datePrompt = kit::DatePrompt::inBrackets,
};

}  // namespace th::trans
