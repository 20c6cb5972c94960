// The moving average of the closes: key M cycles off, 10, 30 and 50 records.
#pragma once

#include <optional>
#include <vector>

#include "graphics/chart_series.h"

namespace th::graphics {

// Records averaged: 0 (off), 10, 30, 50, then off again.
int nextAveragePeriod(int period);

// For every record with a price, the mean of the closes of the `period`
// latest records with a price up to it; nothing before `period` such
// records, for records without price, and for a period of 0.
std::vector<std::optional<double>> movingAverage(const ChartSeries& series, int period);

}  // namespace th::graphics
