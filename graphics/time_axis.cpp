/*
 * Builds the date labels in two passes. The first notes the column where each month or quarter
 * starts, the second decides from left to right which of those starts have room for their text.
 * The second pass needs the complete list, because a label without a tick also depends on where
 * the next period starts.
 */
#include "graphics/time_axis.h"

#include <array>
#include <optional>
#include <string_view>

#include "kit/values/compact_date.h"

namespace th::graphics {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

struct Period {
    int yr = 0;
    int part = 0;  // month 1-12, or quarter 1-4
    bool operator==(const Period&) const = default;
};

std::optional<Period> periodOf(double date, bool weekly) {
    const std::optional<kit::MonthDay> day = kit::splitCompactDate(date);
    if (!day) return std::nullopt;
    // May gives (5 - 1) / 3 + 1 = 2, the second quarter.
    return Period{day->yr, weekly ? (day->month - 1) / 3 + 1 : day->month};
}

std::string labelOf(Period period, bool weekly) {
    if (!weekly) return std::string(kMonthNames[static_cast<std::size_t>(period.part - 1)]);
    // The first quarter shows the year in place of "Q1": yr 65 becomes "1985".
    if (period.part == 1) return std::to_string(period.yr + 1920);
    return "Q" + std::to_string(period.part);
}

}  // namespace

std::vector<DateLabel> dateLabels(const ChartSeries& series, int first, int count, bool weekly, int width) {
    std::vector<DateLabel> starts;  // every period's first column in the chart
    std::optional<Period> previous;
    for (int offset = 0; offset < count; ++offset) {
        const std::optional<Period> period =
            periodOf(series[static_cast<std::size_t>(first + offset)].date, weekly);
        // A record whose date cannot be split is passed over and leaves previous alone, so it does
        // not start a period anew.
        if (!period) continue;
        if (period != previous) starts.push_back({offset, labelOf(*period, weekly), offset > 0});
        previous = period;
    }

    std::vector<DateLabel> labels;
    int freeFrom = 0;  // the first column a label may take
    for (std::size_t i = 0; i < starts.size(); ++i) {
        DateLabel label = starts[i];
        const int end = label.offset + static_cast<int>(label.text.size());
        // end is the column just behind the text, so the strict comparison leaves a blank before
        // the next start.
        const bool beforeNext = i + 1 == starts.size() || end < starts[i + 1].offset;
        const bool fits = label.offset >= freeFrom && end <= width && (label.tick || beforeNext);
        // "JAN" at column 0 ends at 3, and the next label may start at 4. A label that does not
        // fit leaves freeFrom as it was.
        if (fits) freeFrom = end + 1;
        if (!fits) label.text.clear();
        // A period start without room keeps its tick with an empty text; the untitled first column
        // is dropped altogether.
        if (fits || label.tick) labels.push_back(std::move(label));
    }
    return labels;
}

}  // namespace th::graphics
