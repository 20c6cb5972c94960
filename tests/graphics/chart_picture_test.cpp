#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "graphics/chart_picture.h"
#include "graphics/relative_strength.h"
#include "tests/graphics/chart_fixture.h"

namespace th::graphics {
namespace {

using testing::closes;
using testing::columnText;
using testing::kFull;
using testing::kLower;
using testing::kUpper;
using testing::rowText;

const GraphColours kColours = graphColours(1);

ChartCells draw(const ChartSeries& series, std::vector<PriceLine> lines = {}) {
    ChartView view{.series = series,
                   .first = 0,
                   .count = static_cast<int>(series.size()),
                   .cursor = static_cast<int>(series.size()) - 1};
    view.lines = std::move(lines);
    return drawChart(view, kColours);
}

// Rows 2-16, one character each.
std::string priceColumn(const ChartCells& cells, int column) { return columnText(cells, column, 2, 16); }
std::string blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// The scale runs 1.0 to 3.0 over 30 half rows: 1 is the lower half of
// row 16, 2 the upper half of row 9, 3 the upper half of row 2. Each
// column joins its close to the one before.
TEST(ChartPicture, RisingClosesJoinIntoOneLine) {
    const ChartCells cells = draw(closes({1, 2, 3}));
    EXPECT_EQ(priceColumn(cells, 9), blanks(14) + kLower);
    EXPECT_EQ(priceColumn(cells, 10), blanks(7) + std::string(7, kFull) + kUpper);
    EXPECT_EQ(priceColumn(cells, 11), std::string(7, kFull) + blanks(8));
    EXPECT_EQ(rowText(cells, 2, 1, 8), "    3.0" + std::string(1, static_cast<char>(180)));
    EXPECT_EQ(rowText(cells, 16, 1, 7), "    1.0");
}

TEST(ChartPicture, FlatCloseLiesMidwayAndGapsStayEmpty) {
    const ChartCells cells = draw(closes({2, -1, 2, 0}));
    const std::string midway = blanks(7) + kUpper + blanks(7);
    EXPECT_EQ(priceColumn(cells, 9), midway);
    EXPECT_EQ(priceColumn(cells, 10), blanks(15)) << "no price is a gap, never 0";
    EXPECT_EQ(priceColumn(cells, 11), midway) << "no line across the gap";
    EXPECT_EQ(priceColumn(cells, 12), blanks(15)) << "an unfilled record is a gap too";
    EXPECT_EQ(columnText(cells, 10, 19, 23), std::string(5, kFull)) << "the volume of the day stays";
}

// The largest volume of the records shown labels the top of the panel.
TEST(ChartPicture, VolumeScaleFitsItsColumns) {
    struct Case {
        double volume;
        std::string label;
    };
    for (const Case& c : {Case{9999999, "9999999"}, Case{10000000, " 10000K"}, Case{2.5e9, "  2500M"}}) {
        ChartSeries series = closes({1});
        series[0].volume = c.volume;
        EXPECT_EQ(rowText(draw(series), 19, 1, 7), c.label);
    }
}

TEST(ChartPicture, OneRecord) {
    const ChartCells cells = draw(closes({5}));
    EXPECT_EQ(priceColumn(cells, 9), blanks(7) + kUpper + blanks(7));
    EXPECT_EQ(priceColumn(cells, 10), blanks(15));
}

// 319 records alternating 0.5 and 5000: the scale 0 to 5000 holds both
// on every page without leaving the price rows.
TEST(ChartPicture, WideRangeStaysInsideThePriceRows) {
    std::vector<double> values;
    for (int i = 0; i < 319; ++i) values.push_back(i % 2 == 0 ? 0.5 : 5000);
    const ChartSeries series = closes(values);
    ChartView view{.series = series, .first = 254, .count = 65, .cursor = 318};
    const ChartCells cells = drawChart(view, kColours);
    EXPECT_EQ(rowText(cells, 2, 1, 7), "   5000");
    EXPECT_EQ(rowText(cells, 5, 1, 7), "   4000");
    EXPECT_EQ(rowText(cells, 8, 1, 7), "   3000");
    EXPECT_EQ(rowText(cells, 10, 1, 7), "   2000");
    EXPECT_EQ(rowText(cells, 13, 1, 7), "   1000");
    EXPECT_EQ(rowText(cells, 16, 1, 7), "      0");
    EXPECT_EQ(priceColumn(cells, 9), blanks(14) + kLower) << "0.5, the first column";
    EXPECT_EQ(priceColumn(cells, 10), std::string(14, kFull) + kUpper)
        << "from 5000 at the top down to the 0.5 before";
    EXPECT_EQ(cellAt(cells, 17, 73).ch, 30) << "the cursor on the newest record";
}

TEST(ChartPicture, TargetLinesInRangeAreDrawnAndLabelled) {
    const ChartCells cells = draw(closes({1, 2, 3}), {{2, "Buy"}, {9, "Sell"}, {0, "GoalLo"}});
    EXPECT_EQ(rowText(cells, 9, 12, 5), std::string(5, kUpper));
    EXPECT_EQ(rowText(cells, 9, 75, 6), "Buy   ");
    EXPECT_EQ(cellAt(cells, 9, 12).attr, platform::makeAttribute(kColours.targets, kColours.background));
    for (int row = 2; row <= 16; ++row) EXPECT_EQ(rowText(cells, row, 75, 4).find("Sell"), std::string::npos);
}

// Closes of 1, an average of 3 and a buy target of 2: in colour each series
// has a colour of its own; in monochrome, where all share one, the close
// is drawn in blocks, the average in dots and the target in a thin line.
TEST(ChartPicture, EachSeriesIsToldApartInEveryScheme) {
    const ChartSeries series = closes({1, 1, 1});
    ChartView view{.series = series, .first = 0, .count = 3, .cursor = 2};
    view.lines = {{2, "Buy"}};
    view.average = {std::nullopt, 3, 3};
    for (int scheme = 0; scheme <= 4; ++scheme) {
        SCOPED_TRACE(scheme);
        const GraphColours colours = graphColours(scheme);
        const ChartCells cells = drawChart(view, colours);
        int averageDots = 0, buyRow = 0;
        for (int row = 2; row <= 16; ++row) {
            if (rowText(cells, row, 75, 3) == "Buy") buyRow = row;
            for (int column = 9; column <= 80; ++column) averageDots += cellAt(cells, row, column).ch == 250;
        }
        ASSERT_NE(buyRow, 0);
        if (scheme == 0) {
            EXPECT_EQ(averageDots, 2);
            EXPECT_EQ(rowText(cells, buyRow, 12, 5), std::string(5, static_cast<char>(196)));
        } else {
            EXPECT_EQ(averageDots, 0);
            EXPECT_NE(colours.average, colours.price);
            EXPECT_NE(colours.targets, colours.price);
            EXPECT_EQ(cellAt(cells, buyRow, 12).attr & 0x0f, colours.targets);
        }
    }
}

// The close of a bar is the upper half of a cell whose lower half is the
// bar: 2 on the scale 0.5-3.5, between its low of 1.75 and high of 2.25.
TEST(ChartPicture, BarsMarkTheClose) {
    const ChartSeries series = closes({1, 2, 3});
    ChartView view{.series = series, .first = 0, .count = 3, .cursor = 2, .bars = true};
    const ChartCells cells = drawChart(view, kColours);
    EXPECT_EQ(priceColumn(cells, 10), blanks(6) + kFull + kUpper + kFull + blanks(6));
    EXPECT_EQ(cellAt(cells, 9, 10).attr, platform::makeAttribute(kColours.closeMark, kColours.price));
    EXPECT_EQ(cellAt(cells, 10, 10).attr, platform::makeAttribute(kColours.price, kColours.background));
}

// A bar whose high and low are its close has no separate close mark: it
// is one dot in the bar's colour.
TEST(ChartPicture, FlatBarIsInTheBarsColour) {
    ChartSeries series = closes({1, 2, 3});
    series[1].high = series[1].low = 2;
    ChartView view{.series = series, .first = 0, .count = 3, .cursor = 2, .bars = true};
    const ChartCells cells = drawChart(view, kColours);
    int dots = 0;
    for (int row = 2; row <= 16; ++row) {
        if (cellAt(cells, row, 10).ch == ' ') continue;
        ++dots;
        EXPECT_EQ(cellAt(cells, row, 10).attr, platform::makeAttribute(kColours.price, kColours.background))
            << "row " << row;
    }
    EXPECT_EQ(dots, 1);
}

TEST(ChartPicture, DatesUnderTheAxis) {
    ChartSeries series;
    for (int day = 28; day <= 31; ++day)
        series.push_back({static_cast<double>(kit::compactDate(65, 1, day)), 1, 1, 1, 0});
    for (int day = 1; day <= 8; ++day)
        series.push_back({static_cast<double>(kit::compactDate(65, 2, day)), 1, 1, 1, 0});
    const ChartCells cells = draw(series);
    EXPECT_EQ(rowText(cells, 18, 9, 12), "JAN FEB     ");
    EXPECT_EQ(cellAt(cells, 17, 13).ch, 194) << "a tick where February begins";
}

TEST(RelativeStrength, RatioOnCommonDatesStartsAt100) {
    // Own: days 2-6 of January; tagged lacks day 5 and has no price on day 4.
    const ChartSeries own = closes({10, -1, 12, 15, 20});
    ChartSeries tagged = closes({5, 5, -1, 0, 8});
    tagged.erase(tagged.begin() + 3);
    const std::vector<std::optional<double>> strength = relativeStrength(own, tagged);
    ASSERT_EQ(strength.size(), 5U);
    EXPECT_EQ(strength[0], 100.0);
    EXPECT_FALSE(strength[1]) << "own has no price";
    EXPECT_FALSE(strength[2]) << "tagged has no price";
    EXPECT_FALSE(strength[3]) << "tagged has no such date";
    EXPECT_EQ(strength[4], 125.0);
}

TEST(RelativeStrength, StartsAtTheFirstCommonDate) {
    const ChartSeries own = closes({-1, 8, 12});
    const ChartSeries tagged = closes({3, 4, 4});
    const std::vector<std::optional<double>> strength = relativeStrength(own, tagged);
    EXPECT_FALSE(strength[0]);
    EXPECT_EQ(strength[1], 100.0);
    EXPECT_EQ(strength[2], 150.0);
}

}  // namespace
}  // namespace th::graphics
