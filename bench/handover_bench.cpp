// A hand-over against its floor: the start-up program handing over to the
// master menu until the menu's first screen, and in the same run a minimal
// C program that replaces itself once and draws one screen. The ratio is
// what loading and starting the suite's programs costs beyond a bare exec.
#include <benchmark/benchmark.h>

#include "bench/pty_start.h"

namespace {

void BM_HandOverAgainstBareExec(benchmark::State& state) {
    bench::WorkDirectory work("handover");
    const std::string qx3 = bench::suiteDirectory() + "/QX3";
    double suiteSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        bench::writeControlFile(work.path(), 'I');
        const double suite = bench::secondsUntilShown({qx3}, work.path(), "required function:");
        const double bare = bench::secondsUntilShown({BARE_SCREEN_PROGRAM, "again"}, work.path(), "ready");
        if (suite < 0 || bare < 0) {
            state.SkipWithError("a program did not show its screen");
            return;
        }
        suiteSeconds += suite;
        bareSeconds += bare;
        state.SetIterationTime(suite);
    }
    state.counters["bare_ms"] = benchmark::Counter(bareSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = suiteSeconds / bareSeconds;
}
BENCHMARK(BM_HandOverAgainstBareExec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
