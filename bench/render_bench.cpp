// The bytes and time it takes to bring a frame to the terminal: a key
// echoed in an input block (one cell and the cursor) and a full redraw.
#include <benchmark/benchmark.h>

#include "platform/screen_buffer.h"
#include "platform/terminal/renderer.h"

namespace {

using th::platform::makeAttribute;
using th::platform::ScreenBuffer;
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

}  // namespace
