// The chart of a 319-record daily file with a moving average and the
// relative strength against a second 319-record file: the records taken
// from the two files' bytes, the average and the strength computed and the
// chart's cells drawn, against the floor of reading the two files once in
// the same run (bench/floor_ratio.h). A screen refresh of the terminal
// takes milliseconds; the chart must take a small part of that.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/floor_ratio.h"
#include "bench/seconds_since.h"
#include "data/price_ring.h"
#include "data/price_series.h"
#include "graphics/chart_picture.h"
#include "graphics/moving_average.h"
#include "graphics/relative_strength.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"

namespace {

using Clock = std::chrono::steady_clock;
using th::platform::Place;
using namespace th::graphics;

constexpr double kThu3Jan1991 = 71003;

// 319 records, the closes swinging between 0.5 and 5000.
std::vector<std::uint8_t> priceFile(double phase) {
    th::select::PriceSeries series = th::select::emptySeries(kThu3Jan1991, 1).value();
    for (int n = 1; n <= th::select::kSeriesLength; ++n) {
        const double close = 2500.25 + 2499.75 * std::sin(n / 20.0 + phase);
        series.slot(n).setPrices(close, close * 1.01, close * 0.99, 1000.0 * n);
    }
    return th::select::priceFileImage(series, th::select::kSeriesLength);
}

void BM_ChartOf319RecordsWithRelativeStrength(benchmark::State& state) {
    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
    sandbox.write("DOWN.QXP", priceFile(0));
    sandbox.write("DTAGGED.QXP", priceFile(1));
    std::vector<std::uint8_t> own;
    std::vector<std::uint8_t> tagged;
    if (platform.files().readFile(Place::Data, "DOWN.QXP", own) != 0 ||
        platform.files().readFile(Place::Data, "DTAGGED.QXP", tagged) != 0) {
        state.SkipWithError("the price files cannot be read");
        return;
    }
    const GraphColours colours = graphColours(3);
    bench::timeAgainstFloor(
        state,
        [&] {
            const auto start = Clock::now();
            const ChartSeries series = chartSeries(th::select::PriceRing::fromFile(own).value());
            const ChartSeries against = chartSeries(th::select::PriceRing::fromFile(tagged).value());
            ChartView view{.series = series, .first = 254, .count = 65, .cursor = 318, .bars = true};
            view.average = movingAverage(series, 50);
            view.strength = relativeStrength(series, against);
            view.lines = {{1000, "Buy"}, {4000, "Sell"}};
            const ChartCells cells = drawChart(view, colours);
            benchmark::DoNotOptimize(cells.data());
            return bench::secondsSince(start);
        },
        [&] {
            const auto start = Clock::now();
            std::vector<std::uint8_t> bytes;
            if (platform.files().readFile(Place::Data, "DOWN.QXP", bytes) != 0) return -1.0;
            if (platform.files().readFile(Place::Data, "DTAGGED.QXP", bytes) != 0) return -1.0;
            return bench::secondsSince(start);
        },
        "read_two_files");
}
BENCHMARK(BM_ChartOf319RecordsWithRelativeStrength)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
