// The bytes and time it takes to bring a frame to the terminal: a key
// echoed in an input block (one cell and the cursor), a full redraw, and a
// list scrolled by one row, against the same frames sent as cell updates.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/screen_buffer.h"
#include "platform/terminal/renderer.h"

namespace {

using th::platform::makeAttribute;
using th::platform::ScreenBuffer;
using th::platform::terminal::ColourDepth;
using th::platform::terminal::Renderer;

// A menu-like screen: text in the normal colours, a highlighted input
// block on row 24, a blinking message on row 25.
ScreenBuffer sampleScreen() {
    ScreenBuffer screen;
    screen.colourSignal = true;
    screen.fill({' ', makeAttribute(7, 1)});
    for (int row = 2; row <= 20; row += 2)
        for (int column = 5; column <= 60; ++column)
            screen.at(row, column).ch = static_cast<std::uint8_t>('A' + (row + column) % 26);
    for (int column = 20; column <= 40; ++column) screen.at(24, column) = {' ', makeAttribute(0, 2)};
    for (int column = 1; column <= 30; ++column) screen.at(25, column) = {'!', makeAttribute(28, 1)};
    screen.cursorVisible = true;
    screen.cursorRow = 24;
    screen.cursorColumn = 20;
    return screen;
}

void BM_KeyEchoInInputBlock(benchmark::State& state) {
    ScreenBuffer screen = sampleScreen();
    Renderer renderer;
    renderer.render(screen);
    double bytes = 0;
    for (auto _ : state) {
        // Type across the block; at its end the cursor jumps back.
        const int column = screen.cursorColumn;
        screen.at(24, column).ch = screen.at(24, column).ch == 'X' ? 'Y' : 'X';
        screen.cursorColumn = column == 39 ? 20 : column + 1;
        std::string out = renderer.render(screen);
        bytes += static_cast<double>(out.size());
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyEchoInInputBlock);

void BM_FullRedraw(benchmark::State& state) {
    const ScreenBuffer screen = sampleScreen();
    Renderer renderer;
    std::size_t bytes = 0;
    for (auto _ : state) {
        renderer.forget();
        std::string out = renderer.render(screen);
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullRedraw);

// Rows 5-17 of a list of securities starting at entry `top`, one line each.
void drawList(ScreenBuffer& screen, int top) {
    for (int row = 5; row <= 17; ++row) {
        const int entry = top + row - 5;
        const std::string line = " COMMON STOCK   S" + std::to_string(100 + entry) + "    NYSE NAME OF SECURITY " +
                                 std::to_string(entry * 7919 % 10000) + "          " + std::to_string(entry * 37);
        for (int column = 1; column <= 80; ++column)
            screen.at(row, column).ch = static_cast<std::uint8_t>(
                column <= static_cast<int>(line.size()) ? line[static_cast<std::size_t>(column - 1)] : ' ');
    }
}

// The selection moving down past the bottom of the list window: the list
// moves up one row and the next entry comes in at the bottom. The floor is
// the same frames sent as cell updates, by a renderer without a scroll
// region.
void BM_OneLineListScroll(benchmark::State& state) {
    ScreenBuffer screen = sampleScreen();
    Renderer renderer;
    Renderer cellUpdates(ColourDepth::Sixteen, true, false);
    int top = 1;
    drawList(screen, top);
    renderer.render(screen);
    cellUpdates.render(screen);
    double bytes = 0, floorBytes = 0;
    for (auto _ : state) {
        drawList(screen, ++top);
        std::string out = renderer.render(screen);
        bytes += static_cast<double>(out.size());
        benchmark::DoNotOptimize(out);
        state.PauseTiming();
        floorBytes += static_cast<double>(cellUpdates.render(screen).size());
        state.ResumeTiming();
    }
    state.counters["bytes"] = benchmark::Counter(bytes, benchmark::Counter::kAvgIterations);
    state.counters["cell_update_bytes"] = benchmark::Counter(floorBytes, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = bytes / floorBytes;
}
BENCHMARK(BM_OneLineListScroll);

}  // namespace
