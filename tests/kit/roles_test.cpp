/*
 * Checks which colours reach the screen for each role and scheme. A scheme digit in the control
 * record becomes the module's colours through applyColourScheme; printInRole takes the colours of
 * a role from there, prints, and goes back to the normal ones. The tests therefore print plain
 * text after a role and read the colours of single cells. Foreground values of 16 and above are a
 * colour plus 16 for blinking.
 */
#include "kit/roles.h"

#include <gtest/gtest.h>

#include "kit/control_file.h"
#include "kit/prompts.h"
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
        // Changes the module's colours but not the console's, so the 7 on 1 found behind the text
        // must come from printInRole putting the normal colours of the scheme in place.
        h.module.colours = colourScheme(2);
        printInRole(h.module, c.role, 3, 5, "ab");
        // Continues at the cursor in column 7, with whatever colours printInRole has left behind.
        h.module.console.print("c");
        EXPECT_EQ(h.platform.row(3).substr(4, 3), "abc");
        EXPECT_EQ(h.platform.foreground(3, 5), c.foreground) << static_cast<int>(c.role);
        EXPECT_EQ(h.platform.background(3, 6), c.background) << static_cast<int>(c.role);
        EXPECT_EQ(h.platform.foreground(3, 7), 7) << "normal colours after the role";
        EXPECT_EQ(h.platform.background(3, 7), 1);
    }
}

TEST(ClearToPlainScreen, WhiteOnBlackWhateverTheScheme) {
    Harness h;
    h.module.colours = colourScheme(2);  // white on blue
    // Brings the console itself to white on blue; together with the border, the colour signal and
    // the text below, it gives the clearing something to undo in each respect.
    useRole(h.module, Role::Normal);
    h.module.console.setBorder(1);
    h.module.console.setColourSignal(true);
    h.module.console.printAt(10, 10, "left over");
    clearToPlainScreen(h.module);
    // One character shows two things: that the cursor went home to row 1, column 1, and that new
    // text is white on black.
    h.module.console.print("x");
    const platform::ScreenBuffer& screen = h.module.console.screen();
    EXPECT_EQ(h.platform.row(10), std::string(80, ' '));
    EXPECT_EQ(h.platform.row(1).substr(0, 1), "x");
    EXPECT_EQ(h.platform.foreground(1, 1), 7);
    EXPECT_EQ(h.platform.background(1, 1), 0);
    // The last cell of the screen, to show that the clearing reaches the message row too.
    EXPECT_EQ(h.platform.background(25, 80), 0);
    EXPECT_EQ(screen.border, 0);
    EXPECT_FALSE(screen.colourSignal);
    EXPECT_EQ(h.module.colours.normalBg, 1) << "the scheme in use stays";
}

// The ten schemes as the display options describe them; a message is
// shown with its beep, a key name in the key colour.
TEST(ColourSchemes, MessagesAndKeysInEachSchemesColours) {
    struct Scheme {
        char digit;
        int normalBg, normalFg, highlightBg, highlightFg, keyFg, messageFg;
    };
    // The message column holds the blinking value: 28 in scheme 2 is light red 12 plus 16, and 16
    // in scheme 1 is black 0 plus 16.
    const Scheme schemes[] = {
        {'0', 0, 7, 7, 0, 15, 31}, {'1', 7, 0, 0, 7, 0, 16},   {'2', 1, 7, 2, 0, 14, 28}, {'3', 7, 1, 2, 0, 14, 20},
        {'4', 4, 7, 2, 0, 14, 17}, {'5', 7, 4, 2, 0, 14, 17},  {'6', 3, 0, 5, 15, 14, 20}, {'7', 0, 3, 5, 15, 14, 28},
        {'8', 2, 0, 1, 15, 14, 20}, {'9', 0, 2, 1, 15, 14, 28},
    };
    for (const Scheme& s : schemes) {
        SCOPED_TRACE(std::string("scheme ") + s.digit);
        Harness h;
        h.module.control.setTextScheme(s.digit);
        applyColourScheme(h.module);
        showMessage(h.module, "Wrong key pressed, try again.");
        printInRole(h.module, Role::Key, 24, 7, "Enter");
        printInRole(h.module, Role::Highlight, 5, 1, "X");
        // Printed last and without a role, so it also shows that the message, key and highlight
        // colours were all put back.
        h.module.console.printAt(6, 1, "text");
        EXPECT_EQ(h.platform.foreground(25, 1), s.messageFg);
        EXPECT_EQ(h.platform.background(25, 1), s.normalBg);
        EXPECT_EQ(h.platform.foreground(24, 7), s.keyFg);
        EXPECT_EQ(h.platform.background(24, 7), s.normalBg);
        EXPECT_EQ(h.platform.foreground(5, 1), s.highlightFg);
        EXPECT_EQ(h.platform.background(5, 1), s.highlightBg);
        EXPECT_EQ(h.platform.foreground(6, 1), s.normalFg);
        EXPECT_EQ(h.platform.background(6, 1), s.normalBg);
        EXPECT_EQ(h.platform.beeps(), 1);
    }
}

}  // namespace
}  // namespace th::kit
