// The wall time the benchmarks measure: the steady clock, in seconds.
#pragma once

#include <chrono>

namespace bench {

inline double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
