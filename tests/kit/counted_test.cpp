/*
 * Checks that counted joins a number to its noun, with the singular for 1 and the plural for 0
 * too.
 */
#include "kit/values/counted.h"

#include <gtest/gtest.h>

namespace th::kit {
namespace {

TEST(Counted, TakesTheSingularForOneAlone) {
    const struct {
        long count;
        const char* text;
    } cases[] = {{0, "0 records"}, {1, "1 record"}, {2, "2 records"}};
    for (const auto& c : cases) EXPECT_EQ(counted(c.count, "record", "records"), c.text) << c.count;
}

}  // namespace
}  // namespace th::kit
