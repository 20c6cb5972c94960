// Series and screen cells for the chart tests, written out by hand.
#pragma once

#include <string>
#include <vector>

#include "graphics/chart_picture.h"
#include "kit/values/compact_date.h"

namespace th::graphics::testing {

// Closes on consecutive days of January 1985 (YR 65); -1 is a day
// without price. High and low a quarter either side, volume 100.
inline ChartSeries closes(const std::vector<double>& values) {
    ChartSeries series;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const double date = static_cast<double>(kit::compactDate(65, 1, 2 + static_cast<int>(i)));
        series.push_back({date, values[i], values[i] + 0.25, values[i] - 0.25, 100});
    }
    return series;
}

// The characters of a screen column from one row down to another.
inline std::string columnText(const ChartCells& cells, int column, int fromRow, int toRow) {
    std::string text;
    for (int row = fromRow; row <= toRow; ++row) text += static_cast<char>(cellAt(cells, row, column).ch);
    return text;
}

inline std::string rowText(const ChartCells& cells, int row, int fromColumn, int width) {
    std::string text;
    for (int column = fromColumn; column < fromColumn + width; ++column)
        text += static_cast<char>(cellAt(cells, row, column).ch);
    return text;
}

// PC block characters as they appear in the cells.
inline constexpr char kUpper = static_cast<char>(223);
inline constexpr char kLower = static_cast<char>(220);
inline constexpr char kFull = static_cast<char>(219);

}  // namespace th::graphics::testing
