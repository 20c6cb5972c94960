/*
 * Checks the rounding to cents and thousandths, where a half goes towards the larger number:
 * -0.125 is -12.5 cents and becomes -12.
 */
#include "kit/values/rounding.h"

#include <gtest/gtest.h>

namespace th::kit {
namespace {

TEST(Rounding, HalvesRoundUpwards) {
    struct Case {
        double value, cents, thousandths;
    };
    const Case cases[] = {
        {0, 0, 0},
        {1.234567, 1.23, 1.235},
        {0.125, 0.13, 0.125},
        {0.0625, 0.06, 0.063},
        {-0.125, -0.12, -0.125},  // a half goes up, towards zero here
        {-0.0625, -0.06, -0.062},
        {-1.234567, -1.23, -1.235},
        {12345678.905, 12345678.91, 12345678.905},
    };
    for (const Case& c : cases) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, since amounts such as 12345678.91
        // have no exact double.
        EXPECT_DOUBLE_EQ(roundCents(c.value), c.cents) << c.value;
        EXPECT_DOUBLE_EQ(roundThousandths(c.value), c.thousandths) << c.value;
    }
}

}  // namespace
}  // namespace th::kit
