// What the kit needs to know of the stock select program: its control
// record is the short one, its entries at most 36 characters, and its
// dates are checked against today by the callers.
#pragma once

#include "kit/module.h"

namespace th::select {

inline constexpr kit::ModuleTraits kTraits{
    .name = "QXADDEL3",
    .controlLength = 64,
    .workBufferSize = 36,
    .yearPivot = 60,
    .datePrompt = kit::DatePrompt::onPromptRow,
    .warnsAboutFutureDates = false,
    .shownDates = kit::ShownDates::aboveZero,
    .disketteLine = "diskette and close the door or latch.",
};

}  // namespace th::select
