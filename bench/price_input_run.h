// The price input program run headless until its script of keys ends,
// which is where it waits on a screen for one more.
#pragma once

#include <chrono>

#include "bench/seconds_since.h"
#include "kit/module.h"
#include "platform/headless/headless_platform.h"
#include "update/price_input.h"
#include "update/traits.h"

namespace bench {

// The seconds from the program's start to that screen, or -1 when the
// program ended before it.
inline double secondsToPriceInputWait(th::platform::HeadlessPlatform& platform) {
    const auto start = std::chrono::steady_clock::now();
    try {
        th::kit::runModule(platform, th::update::kTraits, th::update::runPriceInput);
    } catch (const th::platform::ScriptEnded&) {
        return secondsSince(start);
    }
    return -1.0;
}

}  // namespace bench
