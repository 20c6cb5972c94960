/*
 * Turns the ring of price records into the date-ordered list the chart indexes by column, and
 * tells whether it holds a price.
 */
#include "graphics/chart_series.h"

#include <algorithm>

#include "kit/values/compact_date.h"

namespace th::graphics {

ChartSeries chartSeries(const select::PriceRing& ring) {
    ChartSeries series;
    series.reserve(static_cast<std::size_t>(ring.records()));
    // Goes from the highest age down to 0; the stable sort keeps this order among records of equal
    // date.
    for (int age = ring.records() - 1; age >= 0; --age) {
        const select::PriceRecord& record = ring.byAge(age);
        if (!kit::toDayOfYear(record.date())) continue;
        series.push_back({record.date(), record.price(), record.high(), record.low(), record.volume()});
    }
    std::stable_sort(series.begin(), series.end(),
                     [](const ChartPoint& a, const ChartPoint& b) { return a.date < b.date; });
    return series;
}

bool hasAnyPrice(const ChartSeries& series) {
    return std::ranges::any_of(series, [](const ChartPoint& point) { return point.hasPrice(); });
}

}  // namespace th::graphics
