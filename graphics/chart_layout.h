// Where the chart screen puts its parts on the 80x25 screen.
#pragma once

namespace th::graphics {

inline constexpr int kTitleRow = 1;
// The prices: rows 2-16, two half rows each.
inline constexpr int kPriceTopRow = 2;
inline constexpr int kPriceRows = 15;
// The time axis and the dates under it.
inline constexpr int kAxisRow = 17;
inline constexpr int kDateRow = 18;
// The volume, or the relative strength in its place: rows 19-23.
inline constexpr int kLowerTopRow = 19;
inline constexpr int kLowerRows = 5;
// Rows 1-23 are the chart; row 24 lists the commands, row 25 shows the
// record under the cursor and the messages.
inline constexpr int kChartRows = 23;
inline constexpr int kCommandRow = 24;
inline constexpr int kRecordRow = 25;

// Columns 1-7 the scales, 8 the vertical axis, 9-73 one record each, 75-80
// the labels of the target and goal lines.
inline constexpr int kScaleWidth = 7;
inline constexpr int kAxisColumn = 8;
inline constexpr int kPlotColumn = 9;
inline constexpr int kPlotWidth = 65;
inline constexpr int kLineLabelColumn = 75;

}  // namespace th::graphics
