// The records of one price history file as the chart shows them: oldest
// first, one column each, with the values the price programs give them.
#pragma once

#include <vector>

#include "data/price_ring.h"

namespace th::graphics {

struct ChartPoint {
    double date = 0;
    double close = 0;
    double high = 0;
    double low = 0;
    double volume = 0;

    // A close of kNoPrice marks a day without price; a record the price
    // programs never filled holds zeros. Neither is drawn.
    bool hasPrice() const { return close > 0; }
};

using ChartSeries = std::vector<ChartPoint>;

// The ring's records in date order, oldest first; records whose date
// number is no date are left out, so every column stands where its date says.
ChartSeries chartSeries(const select::PriceRing& ring);

// Whether any record has a price.
bool hasAnyPrice(const ChartSeries& series);

}  // namespace th::graphics
