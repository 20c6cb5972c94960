// The chart as screen cells: prices, scales, dates, volume or relative
// strength, the target lines and the cursor mark, drawn with the block
// characters of the PC character set. No screen, no file: the same cells
// go to the screen and to the printer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "graphics/chart_layout.h"
#include "graphics/chart_series.h"
#include "graphics/graph_colours.h"
#include "platform/screen_buffer.h"

namespace th::graphics {

// A horizontal line across the prices, such as the buy target.
struct PriceLine {
    double value = 0;
    std::string label;  // at most 6 characters
};

struct ChartView {
    const ChartSeries& series;
    int first = 0;      // the record in the leftmost column
    int count = 0;      // records shown, at most kPlotWidth
    int cursor = 0;     // the record under the cursor
    bool bars = false;  // high-low bars with the close marked, else the close line
    bool weekly = false;
    std::string title{};  // row 1
    std::vector<PriceLine> lines{};
    // For every record, as long as the series; empty when not shown.
    std::vector<std::optional<double>> average{};
    // Relative strength in place of the volume when not empty.
    std::vector<std::optional<double>> strength{};
};

using ChartCells = std::array<platform::Cell, kChartRows * platform::kColumns>;

// Rows 1-23 of the chart screen.
ChartCells drawChart(const ChartView& view, const GraphColours& colours);

// The cell at a row (1-23) and column (1-80).
inline const platform::Cell& cellAt(const ChartCells& cells, int row, int column) {
    return cells[static_cast<std::size_t>((row - 1) * platform::kColumns + (column - 1))];
}

}  // namespace th::graphics
