/*
 * Checks how roundScale widens a price range to round limits with a round step, and how the scale
 * it returns turns values into levels. Each table row goes the whole way: limits, step, label
 * values with their texts, and the level of one sample value. With 30 half rows the levels run
 * from 0 at the bottom limit to 29 at the top.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/value_scale.h"

namespace th::graphics {
namespace {

// 30 half rows, about 5 labels: the price panel.
struct ScaleCase {
    std::string name;
    double low, high;
    double bottom, top, step;
    std::vector<std::string> labels;
    double value;  // and the level it maps to
    int level;
};

TEST(RoundScale, HoldsTheRangeOnRoundNumbers) {
    const std::vector<ScaleCase> cases{
        {"rising 1 to 10", 1, 10, 0, 10, 2.5, {"0.0", "2.5", "5.0", "7.5", "10.0"}, 1, 3},
        {"flat at 10, no division by zero", 10, 10, 9.8, 10.2, 0.2, {"9.8", "10.0", "10.2"}, 10, 15},
        {"flat at 0 stays above 0", 0, 0, 0, 0.2, 0.2, {"0.0", "0.2"}, 0, 0},
        {"0.5 to 5000", 0.5, 5000, 0, 5000, 1000, {"0", "1000", "2000", "3000", "4000", "5000"}, 5000, 29},
        {"cents", 1.02, 1.07, 1.02, 1.07, 0.01, {"1.02", "1.03", "1.04", "1.05", "1.06", "1.07"}, 1.07, 29},
        {"one label fewer is tighter", 20, 26.5, 20, 27.5, 2.5, {"20.0", "22.5", "25.0", "27.5"}, 26.5, 25},
    };
    for (const ScaleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ValueScale scale = roundScale(c.low, c.high, 30, 5);
        EXPECT_DOUBLE_EQ(scale.bottom, c.bottom);
        EXPECT_DOUBLE_EQ(scale.top, c.top);
        EXPECT_DOUBLE_EQ(scale.step, c.step);
        std::vector<std::string> labels;
        for (const double value : scale.labels()) labels.push_back(scale.labelText(value));
        EXPECT_EQ(labels, c.labels);
        // The nearest of 29 equal intervals counts: 1 on a scale of 0 to 10 is 1 / 10 * 29 = 2.9,
        // so level 3; 26.5 on 20 to 27.5 is 25.13, so level 25.
        EXPECT_EQ(scale.level(c.value), c.level);
    }
}

TEST(RoundScale, ValuesOutsideAreHeldAtTheEnds) {
    const ValueScale scale = roundScale(1, 10, 30, 5);
    EXPECT_EQ(scale.level(-5), 0);
    EXPECT_EQ(scale.level(10), 29);
    // Not held, 1e9 would come to 2.9e9, more than a 32-bit int can take, so the limit has to
    // apply before any conversion to int.
    EXPECT_EQ(scale.level(1e9), 29);
}

}  // namespace
}  // namespace th::graphics
