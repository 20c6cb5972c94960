// The dates under the chart: month names for a daily chart, years and
// quarters for a weekly one, each where its first record stands.
#pragma once

#include <string>
#include <vector>

#include "graphics/chart_series.h"

namespace th::graphics {

struct DateLabel {
    int offset = 0;     // column of the record within the chart, from 0
    std::string text;   // "JAN" .. "DEC"; "1985" or "Q2" .. "Q4"
    bool tick = false;  // a new month or quarter begins here
};

// The labels of records first .. first + count - 1. A month (daily) or a
// quarter (weekly, interval 7 or more) gets a tick where it begins, and its
// label when it fits on the row, one blank from the label before and
// within `width` columns; the first column is labelled too when there is
// room before the next label.
std::vector<DateLabel> dateLabels(const ChartSeries& series, int first, int count, bool weekly, int width);

}  // namespace th::graphics
