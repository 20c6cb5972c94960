// Relative strength: how a security fared against the tagged one.
#pragma once

#include <optional>
#include <vector>

#include "graphics/chart_series.h"

namespace th::graphics {

// For every record of `own` whose date the tagged series also holds, both
// with a price: the ratio of the two closes, scaled so that the first such
// date gives 100. Nothing for the other records.
std::vector<std::optional<double>> relativeStrength(const ChartSeries& own, const ChartSeries& tagged);

}  // namespace th::graphics
