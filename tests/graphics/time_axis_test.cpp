#include <gtest/gtest.h>

#include <vector>

#include "graphics/time_axis.h"
#include "kit/values/compact_date.h"

namespace th::graphics {
namespace {

ChartSeries datedSeries(const std::vector<long>& dates) {
    ChartSeries series;
    for (const long date : dates) series.push_back({static_cast<double>(date), 1, 1, 1, 0});
    return series;
}

std::vector<std::pair<int, std::string>> shown(const std::vector<DateLabel>& labels) {
    std::vector<std::pair<int, std::string>> texts;
    for (const DateLabel& label : labels) texts.emplace_back(label.offset, label.text);
    return texts;
}

// Fridays from December 1984 into May 1985 (YR 64 and 65).
TEST(TimeAxis, WeeklyChartsShowYearsAndQuarters) {
    std::vector<long> fridays;
    for (int day = 340; day <= 364; day += 7) fridays.push_back(kit::compactDate(64, 1, day));
    for (int day = 4; day <= 130; day += 7) fridays.push_back(kit::compactDate(65, 1, day));
    const std::vector<DateLabel> labels =
        dateLabels(datedSeries(fridays), 0, static_cast<int>(fridays.size()), true, 72);
    // The first column names its quarter (Q4 of 1984) without a tick.
    const std::vector<std::pair<int, std::string>> expected{{0, "Q4"}, {4, "1985"}, {17, "Q2"}};
    EXPECT_EQ(shown(labels), expected);
    EXPECT_FALSE(labels[0].tick);
    EXPECT_TRUE(labels[1].tick);
}

TEST(TimeAxis, LabelsThatWouldTouchAreLeftOutButKeepTheirTicks) {
    // Two days of January, one of February, then March: January has no
    // room before February, and March none after it.
    const std::vector<long> days{kit::compactDate(65, 1, 30), kit::compactDate(65, 1, 31),
                                 kit::compactDate(65, 2, 1), kit::compactDate(65, 3, 1),
                                 kit::compactDate(65, 3, 4)};
    const std::vector<DateLabel> labels = dateLabels(datedSeries(days), 0, 5, false, 72);
    const std::vector<std::pair<int, std::string>> expected{{2, "FEB"}, {3, ""}};
    EXPECT_EQ(shown(labels), expected);
    EXPECT_TRUE(labels[1].tick) << "March still gets its tick";
}

// The first column is labelled only with a blank before the next label:
// a first month of three records has none, one of four has room.
TEST(TimeAxis, FirstMonthIsLabelledWhenItLeavesABlank) {
    for (const int januaryDays : {3, 4}) {
        SCOPED_TRACE(januaryDays);
        std::vector<long> days;
        for (int day = 32 - januaryDays; day <= 31; ++day) days.push_back(kit::compactDate(65, 1, day));
        for (int day = 1; day <= 8; ++day) days.push_back(kit::compactDate(65, 2, day));
        const std::vector<DateLabel> labels =
            dateLabels(datedSeries(days), 0, static_cast<int>(days.size()), false, 72);
        const std::vector<std::pair<int, std::string>> expected =
            januaryDays == 3 ? std::vector<std::pair<int, std::string>>{{3, "FEB"}}
                             : std::vector<std::pair<int, std::string>>{{0, "JAN"}, {4, "FEB"}};
        EXPECT_EQ(shown(labels), expected);
    }
}

}  // namespace
}  // namespace th::graphics
