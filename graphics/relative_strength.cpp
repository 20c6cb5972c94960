/*
 * Compares two securities date by date. The tagged closes are collected and sorted once, then each
 * priced record of the own series looks up its date by binary search.
 */
#include "graphics/relative_strength.h"

#include <algorithm>
#include <utility>

namespace th::graphics {

std::vector<std::optional<double>> relativeStrength(const ChartSeries& own, const ChartSeries& tagged) {
    std::vector<std::pair<double, double>> taggedCloses;  // date, close; in date order
    for (const ChartPoint& point : tagged)
        if (point.hasPrice()) taggedCloses.emplace_back(point.date, point.close);
    std::ranges::sort(taggedCloses);

    std::vector<std::optional<double>> strength(own.size());
    std::optional<double> base;
    for (std::size_t i = 0; i < own.size(); ++i) {
        if (!own[i].hasPrice()) continue;
        const auto found =
            std::ranges::lower_bound(taggedCloses, own[i].date, {}, &std::pair<double, double>::first);
        // lower_bound may stop at a later date, so the date itself must be compared.
        if (found == taggedCloses.end() || found->first != own[i].date) continue;
        const double ratio = own[i].close / found->second;
        if (!base) base = ratio;
        // Closes of 50 and 25 on the first shared date set the base to 2; 60 and 20 later give 3 /
        // 2 * 100 = 150.
        strength[i] = ratio / *base * 100;
    }
    return strength;
}

}  // namespace th::graphics
