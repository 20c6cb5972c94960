// A hand-over against its floor: the start-up program handing over to the
// master menu until the menu's first screen, and in the same run a minimal
// C program that replaces itself once and draws one screen. The ratio is
// what loading and starting the suite's programs costs beyond a bare exec.
#include "bench/floor_ratio.h"
#include "bench/pty_start.h"

namespace {

void BM_HandOverAgainstBareExec(benchmark::State& state) {
    bench::WorkDirectory work("handover");
    const std::string qx3 = bench::suiteDirectory() + "/QX3";
    bench::timeAgainstFloor(
        state,
        [&] {
            bench::writeControlFile(work.path(), 'I');
            return bench::secondsUntilShown({qx3}, work.path(), "required function:");
        },
        [&] { return bench::secondsUntilShown({BARE_SCREEN_PROGRAM, "again"}, work.path(), "ready"); }, "bare");
}
BENCHMARK(BM_HandOverAgainstBareExec)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
