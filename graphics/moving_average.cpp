/*
 * Steps through the averaging periods and computes the average in one pass. A queue holds the
 * latest closes and a running sum follows it, so no record needs its whole period added up again.
 */
#include "graphics/moving_average.h"

#include <array>
#include <deque>

namespace th::graphics {

int nextAveragePeriod(int period) {
    constexpr std::array<int, 4> kPeriods{0, 10, 30, 50};
    for (std::size_t i = 0; i + 1 < kPeriods.size(); ++i)
        if (kPeriods[i] == period) return kPeriods[i + 1];
    // Both 50, the last period, and a number not in the list lead to off.
    return 0;
}

std::vector<std::optional<double>> movingAverage(const ChartSeries& series, int period) {
    std::vector<std::optional<double>> averages(series.size());
    if (period <= 0) return averages;
    std::deque<double> window;
    double sum = 0;
    for (std::size_t i = 0; i < series.size(); ++i) {
        if (!series[i].hasPrice()) continue;
        window.push_back(series[i].close);
        sum += series[i].close;
        // With period 10, the eleventh priced close pushes out the first.
        if (static_cast<int>(window.size()) > period) {
            sum -= window.front();
            window.pop_front();
        }
        if (static_cast<int>(window.size()) == period) averages[i] = sum / period;
    }
    return averages;
}

}  // namespace th::graphics
