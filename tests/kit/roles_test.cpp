#include "kit/roles.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace th::kit {
namespace {

using testing::Harness;

TEST(PrintInRole, EachRoleInItsColoursThenNormalAgain) {
    // Scheme 2: white on blue, black on green highlights, yellow keys,
    // blinking light red messages.
    struct Case {
        Role role;
        int foreground, background;
    };
    const Case cases[] = {{Role::Normal, 7, 1},         {Role::Key, 14, 1},          {Role::Highlight, 0, 2},
                          {Role::Message, 12 + 16, 1}, {Role::SteadyMessage, 12, 1}};
    for (const Case& c : cases) {
        Harness h;
        h.module.colours = colourScheme(2);
        printInRole(h.module, c.role, 3, 5, "ab");
        h.module.console.print("c");
        EXPECT_EQ(h.platform.row(3).substr(4, 3), "abc");
        EXPECT_EQ(h.platform.foreground(3, 5), c.foreground) << static_cast<int>(c.role);
        EXPECT_EQ(h.platform.background(3, 6), c.background) << static_cast<int>(c.role);
        EXPECT_EQ(h.platform.foreground(3, 7), 7) << "normal colours after the role";
        EXPECT_EQ(h.platform.background(3, 7), 1);
    }
}

}  // namespace
}  // namespace th::kit
