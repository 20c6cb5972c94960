// A benchmark measured against its floor in the same run: each iteration
// times the measured work and then the floor, the iteration's time is the
// measured one, and the counters give the floor's average and the ratio.
#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace bench {

// Both return seconds, or a negative number when the run failed.
template <typename Measured, typename Floor>
void timeAgainstFloor(benchmark::State& state, Measured measured, Floor floor, const std::string& floorName) {
    double measuredSeconds = 0;
    double floorSeconds = 0;
    for (auto _ : state) {
        const double work = measured();
        const double least = floor();
        if (work < 0 || least < 0) {
            state.SkipWithError("a program did not show its screen");
            return;
        }
        measuredSeconds += work;
        floorSeconds += least;
        state.SetIterationTime(work);
    }
    state.counters[floorName + "_ms"] =
        benchmark::Counter(floorSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = measuredSeconds / floorSeconds;
}

}  // namespace bench
