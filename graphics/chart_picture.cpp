#include "graphics/chart_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "graphics/time_axis.h"
#include "graphics/value_scale.h"

namespace th::graphics {
namespace {

using platform::Cell;
using platform::makeAttribute;

// PC character set.
constexpr std::uint8_t kUpperHalf = 223;
constexpr std::uint8_t kLowerHalf = 220;
constexpr std::uint8_t kFullBlock = 219;
constexpr std::uint8_t kVertical = 179;
constexpr std::uint8_t kVerticalTick = 180;  // a scale label's place
constexpr std::uint8_t kHorizontal = 196;
constexpr std::uint8_t kHorizontalTick = 194;  // a month or quarter begins
constexpr std::uint8_t kCorner = 192;
constexpr std::uint8_t kCursorMark = 30;  // the triangle pointing up
constexpr std::uint8_t kAverageDot = 250;  // the average where it shares the close's colour

// Labels of the price scale and of the lower panel.
constexpr int kPriceLabels = 5;
constexpr int kStrengthLabels = 3;

constexpr int kNoColour = -1;
constexpr int kNoLevel = -1;

class Canvas {
public:
    Canvas(ChartCells& cells, const GraphColours& colours) : cells_(cells), colours_(colours) {}

    Cell& at(int row, int column) {
        return cells_[static_cast<std::size_t>((row - 1) * platform::kColumns + (column - 1))];
    }
    void put(int row, int column, std::uint8_t ch, int foreground, int background) {
        at(row, column) = {ch, makeAttribute(foreground, background)};
    }
    void text(int row, int column, std::string_view text) {
        for (const char c : text) {
            if (column > platform::kColumns) return;
            put(row, column++, static_cast<std::uint8_t>(c), colours_.text, colours_.background);
        }
    }
    // A glyph in the colour of the series it draws, where nothing else is.
    void putIfBlank(int row, int column, std::uint8_t ch, int foreground) {
        if (at(row, column).ch == ' ') put(row, column, ch, foreground, colours_.background);
    }
    // A label wider than the scale is left out: cut, it would be another number.
    void rightAligned(int row, int lastColumn, std::string_view label) {
        if (static_cast<int>(label.size()) > kScaleWidth) return;
        text(row, lastColumn - static_cast<int>(label.size()) + 1, label);
    }
    const GraphColours& colours() const { return colours_; }

private:
    ChartCells& cells_;
    const GraphColours& colours_;
};

// A panel of the plot columns in half rows: level 0 is the lower half of
// its bottom row. Each half row holds one colour or none.
class Panel {
public:
    Panel(int topRow, int rows)
        : topRow_(topRow), rows_(rows), dots_(static_cast<std::size_t>(kPlotWidth * rows * 2), kNoColour) {}

    int levels() const { return rows_ * 2; }
    int topRow() const { return topRow_; }
    // The screen row of a level.
    int rowOf(int level) const { return topRow_ + (levels() - 1 - level) / 2; }

    void set(int column, int level, int colour) {
        if (column < 0 || column >= kPlotWidth || level < 0 || level >= levels()) return;
        dots_[index(column, level)] = colour;
    }
    void span(int column, int from, int to, int colour) {
        for (int level = std::min(from, to); level <= std::max(from, to); ++level) set(column, level, colour);
    }
    // The levels from `level` towards the one before (kNoLevel after a
    // gap), so that two neighbouring columns join into one line.
    void joined(int column, int level, int before, int colour) {
        if (before == kNoLevel || before == level) return set(column, level, colour);
        span(column, level, before < level ? before + 1 : before - 1, colour);
    }
    void horizontal(int level, int colour) {
        for (int column = 0; column < kPlotWidth; ++column) set(column, level, colour);
    }

    // Two half rows to a cell: a half block in the colour of the one that
    // is set, a full block for two of one colour, and for two colours the
    // upper half block in the upper colour on the lower one.
    void paint(Canvas& canvas) const {
        const int background = canvas.colours().background;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < kPlotWidth; ++column) {
                const int upper = dots_[index(column, levels() - 1 - 2 * row)];
                const int lower = dots_[index(column, levels() - 2 - 2 * row)];
                const int screenRow = topRow_ + row;
                const int screenColumn = kPlotColumn + column;
                if (upper == kNoColour && lower == kNoColour) continue;
                if (lower == kNoColour)
                    canvas.put(screenRow, screenColumn, kUpperHalf, upper, background);
                else if (upper == kNoColour)
                    canvas.put(screenRow, screenColumn, kLowerHalf, lower, background);
                else if (upper == lower)
                    canvas.put(screenRow, screenColumn, kFullBlock, upper, background);
                else
                    canvas.put(screenRow, screenColumn, kUpperHalf, upper, lower);
            }
        }
    }

private:
    std::size_t index(int column, int level) const { return static_cast<std::size_t>(column * levels() + level); }

    int topRow_;
    int rows_;
    std::vector<int> dots_;
};

// The least and the greatest of the values taken.
struct Range {
    double low = 0;
    double high = 0;
    bool any = false;

    void take(double value) {
        low = any ? std::min(low, value) : value;
        high = any ? std::max(high, value) : value;
        any = true;
    }
};

const ChartPoint& pointAt(const ChartView& view, int offset) {
    return view.series[static_cast<std::size_t>(view.first + offset)];
}

// A bar's ends: the high and low where the record holds them, never
// leaving out the close.
std::pair<double, double> barRange(const ChartPoint& point) {
    double low = point.low > 0 ? std::min(point.low, point.close) : point.close;
    double high = point.high > 0 ? std::max(point.high, point.close) : point.close;
    return {low, high};
}

// The price scale holds every close (or bar) and average of the records
// shown; a page without any price takes the scale of the whole file.
ValueScale priceScale(const ChartView& view, int levels) {
    Range range;
    for (int offset = 0; offset < view.count; ++offset) {
        const ChartPoint& point = pointAt(view, offset);
        if (!point.hasPrice()) continue;
        const auto [barLow, barHigh] = view.bars ? barRange(point) : std::pair{point.close, point.close};
        range.take(barLow);
        range.take(barHigh);
        if (!view.average.empty()) {
            if (const std::optional<double> average = view.average[static_cast<std::size_t>(view.first + offset)])
                range.take(*average);
        }
    }
    if (!range.any) {
        for (const ChartPoint& point : view.series)
            if (point.hasPrice()) range.take(point.close);
    }
    return roundScale(range.low, range.high, levels, kPriceLabels);
}

void drawAxisColumn(Canvas& canvas, const Panel& panel) {
    for (int row = panel.topRow(); row < panel.topRow() + panel.levels() / 2; ++row)
        canvas.put(row, kAxisColumn, kVertical, canvas.colours().text, canvas.colours().background);
}

void drawScaleLabels(Canvas& canvas, const Panel& panel, const ValueScale& scale) {
    drawAxisColumn(canvas, panel);
    for (const double value : scale.labels()) {
        const int row = panel.rowOf(scale.level(value));
        canvas.rightAligned(row, kScaleWidth, scale.labelText(value));
        canvas.put(row, kAxisColumn, kVerticalTick, canvas.colours().text, canvas.colours().background);
    }
}

// Values of the records shown (the average, the strength) as one line,
// broken where a record has none.
void drawValueLine(Panel& panel, const ChartView& view, const std::vector<std::optional<double>>& values,
                   const ValueScale& scale, int colour) {
    int before = kNoLevel;
    for (int offset = 0; offset < view.count; ++offset) {
        const std::optional<double> value = values[static_cast<std::size_t>(view.first + offset)];
        if (!value) {
            before = kNoLevel;
            continue;
        }
        const int level = scale.level(*value);
        panel.joined(offset, level, before, colour);
        before = level;
    }
}

// A scheme that draws the average or the target lines in the close's
// colour (monochrome) tells them apart by their glyphs instead: the close
// in blocks, the average in dots and the targets in thin lines, each in
// the cells the close leaves free.
void drawInGlyphs(Canvas& canvas, const Panel& panel, const ChartView& view, const ValueScale& scale,
                  const std::vector<int>& lineLevels) {
    const GraphColours& colours = canvas.colours();
    if (colours.targets == colours.price)
        for (const int level : lineLevels)
            for (int column = 0; column < kPlotWidth; ++column)
                canvas.putIfBlank(panel.rowOf(level), kPlotColumn + column, kHorizontal, colours.targets);
    if (colours.average != colours.price || view.average.empty()) return;
    for (int offset = 0; offset < view.count; ++offset)
        if (const std::optional<double> value = view.average[static_cast<std::size_t>(view.first + offset)])
            canvas.putIfBlank(panel.rowOf(scale.level(*value)), kPlotColumn + offset, kAverageDot,
                              colours.average);
}

void drawPrices(Canvas& canvas, const ChartView& view) {
    Panel panel(kPriceTopRow, kPriceRows);
    const ValueScale scale = priceScale(view, panel.levels());
    const GraphColours& colours = canvas.colours();

    std::vector<int> lineLevels;
    for (const PriceLine& line : view.lines) {
        if (line.value <= 0 || line.value < scale.bottom || line.value > scale.top) continue;
        const int level = scale.level(line.value);
        lineLevels.push_back(level);
        if (colours.targets != colours.price) panel.horizontal(level, colours.targets);
        canvas.text(panel.rowOf(level), kLineLabelColumn, line.label);
    }

    if (!view.average.empty() && colours.average != colours.price)
        drawValueLine(panel, view, view.average, scale, colours.average);

    int before = kNoLevel;
    for (int offset = 0; offset < view.count; ++offset) {
        const ChartPoint& point = pointAt(view, offset);
        if (!point.hasPrice()) {
            before = kNoLevel;
            continue;
        }
        const int close = scale.level(point.close);
        if (view.bars) {
            const auto [low, high] = barRange(point);
            const int lowLevel = scale.level(low);
            const int highLevel = scale.level(high);
            panel.span(offset, lowLevel, highLevel, colours.price);
            if (highLevel > lowLevel) panel.set(offset, close, colours.closeMark);
        } else {
            panel.joined(offset, close, before, colours.price);
        }
        before = close;
    }
    panel.paint(canvas);
    drawInGlyphs(canvas, panel, view, scale, lineLevels);
    drawScaleLabels(canvas, panel, scale);
}

void drawTimeAxis(Canvas& canvas, const ChartView& view) {
    const GraphColours& colours = canvas.colours();
    canvas.put(kAxisRow, kAxisColumn, kCorner, colours.text, colours.background);
    for (int offset = 0; offset < kPlotWidth; ++offset)
        canvas.put(kAxisRow, kPlotColumn + offset, kHorizontal, colours.text, colours.background);
    const int labelWidth = platform::kColumns - kPlotColumn + 1;
    for (const DateLabel& label : dateLabels(view.series, view.first, view.count, view.weekly, labelWidth)) {
        if (label.tick)
            canvas.put(kAxisRow, kPlotColumn + label.offset, kHorizontalTick, colours.text, colours.background);
        canvas.text(kDateRow, kPlotColumn + label.offset, label.text);
    }
    // The cursor mark stands out in the background colour on the text colour.
    const int cursor = view.cursor - view.first;
    if (cursor >= 0 && cursor < view.count)
        canvas.put(kAxisRow, kPlotColumn + cursor, kCursorMark, colours.background, colours.text);
}

// Whole numbers of up to 7 digits; above, thousands or millions, so that
// the text fits the scale's 7 columns.
std::string volumeText(double volume) {
    if (volume < 9999999.5) return std::to_string(std::lround(volume));
    if (volume < 999999.5e3) return std::to_string(std::lround(volume / 1e3)) + "K";
    return std::to_string(std::lround(volume / 1e6)) + "M";
}

void drawVolume(Canvas& canvas, const ChartView& view) {
    Panel panel(kLowerTopRow, kLowerRows);
    double largest = 0;
    for (int offset = 0; offset < view.count; ++offset) largest = std::max(largest, pointAt(view, offset).volume);
    drawAxisColumn(canvas, panel);
    canvas.rightAligned(kLowerTopRow + kLowerRows - 1, kScaleWidth, "Volume");
    if (largest <= 0) return;
    canvas.rightAligned(kLowerTopRow, kScaleWidth, volumeText(largest));
    canvas.put(kLowerTopRow, kAxisColumn, kVerticalTick, canvas.colours().text, canvas.colours().background);
    for (int offset = 0; offset < view.count; ++offset) {
        const double volume = pointAt(view, offset).volume;
        if (volume <= 0) continue;
        // Any volume shows at least one half row.
        const long height = std::max(1L, std::lround(volume / largest * panel.levels()));
        panel.span(offset, 0, static_cast<int>(height) - 1, canvas.colours().price);
    }
    panel.paint(canvas);
}

void drawStrength(Canvas& canvas, const ChartView& view) {
    Panel panel(kLowerTopRow, kLowerRows);
    Range range;
    for (int offset = 0; offset < view.count; ++offset)
        if (const std::optional<double> value = view.strength[static_cast<std::size_t>(view.first + offset)])
            range.take(*value);
    if (!range.any) {
        drawAxisColumn(canvas, panel);
        canvas.text(kLowerTopRow + 2, kPlotColumn + 1, "No dates in common with the tagged security");
        return;
    }
    const ValueScale scale = roundScale(range.low, range.high, panel.levels(), kStrengthLabels);
    drawValueLine(panel, view, view.strength, scale, canvas.colours().strength);
    panel.paint(canvas);
    drawScaleLabels(canvas, panel, scale);
    // Named as the volume pane is, on the lowest row its scale leaves free.
    std::vector<int> labelled;
    for (const double value : scale.labels()) labelled.push_back(panel.rowOf(scale.level(value)));
    for (int row = kLowerTopRow + kLowerRows - 1; row >= kLowerTopRow; --row) {
        if (std::find(labelled.begin(), labelled.end(), row) != labelled.end()) continue;
        canvas.rightAligned(row, kScaleWidth, "Rel.str");
        break;
    }
}

}  // namespace

ChartCells drawChart(const ChartView& view, const GraphColours& colours) {
    ChartCells cells;
    cells.fill({' ', makeAttribute(colours.text, colours.background)});
    Canvas canvas(cells, colours);
    canvas.text(kTitleRow, 1, view.title);
    drawPrices(canvas, view);
    drawTimeAxis(canvas, view);
    if (view.strength.empty())
        drawVolume(canvas, view);
    else
        drawStrength(canvas, view);
    return cells;
}

}  // namespace th::graphics
