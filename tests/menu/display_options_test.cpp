/*
 * Drives the display options of the master menu with scripted keys: O opens the text colour
 * screen, Enter leads on to the graphics colour screen and then to the date format screen, and Esc
 * goes back to the menu. A run starts afresh from the fixture's control record, so a test that
 * runs twice types its keys again from the menu on. Checks on the screen let the script run out
 * while a screen is open; checks on stored options return to the menu and read the record written
 * at the hand-over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/values/date_format_table.h"
#include "tests/menu/menu_fixture.h"

namespace th::menu {
namespace {

using platform::Key;
using platform::script::kDown;
using platform::script::kEnter;
using platform::script::kEsc;
using platform::script::kLeft;
using platform::script::kUp;
using testing::Outcome;

// After the options, D hands over to the price input program, which puts
// the record in memory on disk.
struct DisplayOptions : MenuProgram {
    // The keys queued before this call must lead back to the menu, since the D added here is meant
    // for the menu and not for a screen that is still open. The end Started confirms that it was
    // taken there.
    kit::ControlRecord afterHandOver() {
        screen().type("d");
        EXPECT_EQ(run().end, Outcome::End::Started);
        return controlOnDisk();
    }
};

TEST_F(DisplayOptions, TextColourScreenShowsEachSchemeInItsOwnColours) {
    screen().type("o");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(2, 15, "T E X T   C O L O R   D I S P L A Y   O P T I O N S");
    EXPECT_EQ(screen().background(3, 80), 7) << "the title band";
    struct Sample {
        int row, column, foreground, background;
        const char* label;
    };
    // Even schemes stand in the left half and their reverse, the next odd number, in the right
    // half, with the pairs three rows apart. Scheme 7 is on row 5 + 3 * 3 = 14 from column 41, and
    // its 3 on 0 reverses the 0 on 3 of scheme 6.
    for (Sample s : {Sample{5, 1, 7, 0, "       0 = white on black               "},
                     Sample{5, 41, 0, 7, "       1 = black on white               "},
                     Sample{8, 1, 7, 1, "       2 = white on blue                "},
                     Sample{8, 41, 1, 7, "       3 = blue on white                "},
                     Sample{11, 1, 7, 4, "       4 = white on red                 "},
                     Sample{11, 41, 4, 7, "       5 = red on white                 "},
                     Sample{14, 1, 0, 3, "       6 = black on pale blue           "},
                     Sample{14, 41, 3, 0, "       7 = pale blue on black           "},
                     Sample{17, 1, 0, 2, "       8 = black on green               "},
                     Sample{17, 41, 2, 0, "       9 = green on black               "}}) {
        SCOPED_TRACE(s.label);
        EXPECT_EQ(text(s.row, s.column, 40), s.label);
        // A sample is a block of three rows by 40 columns around its label. Scheme 9 has its label
        // on row 17 from column 41, so rows 16 to 18 are checked at column 49 for the foreground
        // and at column 80, the last of the block, for the background.
        for (int row = s.row - 1; row <= s.row + 1; ++row) {
            EXPECT_EQ(screen().foreground(row, s.column + 8), s.foreground);
            EXPECT_EQ(screen().background(row, s.column + 39), s.background);
        }
    }
    expectAt(21, 1, "Select a color scheme for text display (enter a number from 0 to 9):");
    expectAt(22, 1, "The currently selected color scheme is number 0.   For best results,");
    expectAt(23, 1, "use 0 or 1 on a monochrome monitor.  Odd nos. are for reverse video.");
    expectAt(24, 1, "Press Enter alone to leave the color scheme as is, or Esc to cancel.");
}

// Scheme 0 shows its screens without the colour signal, in which the
// samples would be shades of grey: both colour screens turn it on.
TEST_F(DisplayOptions, SamplesShowInTrueColoursUnderSchemeZero) {
    control.setTextScheme('0');
    screen().type("o");
    run();
    EXPECT_TRUE(screen().screen().colourSignal) << "text colour screen";
    screen().type("o").press(kEnter);
    run();
    EXPECT_TRUE(screen().screen().colourSignal) << "graphics colour screen";
    screen().type("o").press(kEsc);
    run();
    EXPECT_FALSE(screen().screen().colourSignal) << "the menu back in scheme 0";
}

// 12 is above the highest scheme, 9, so the entry is refused and the screen stays open with a
// message. That message is in 28 and not in the 20 of scheme 6, and the entry field at column 70,
// one blank past the 68-character prompt, is 0 on 7 and not 15 on 5.
TEST_F(DisplayOptions, ColourScreensUseTheirOwnRolesWhateverTheScheme) {
    control.setTextScheme('6');  // highlight 15 on 5, messages 20
    screen().type("o12");
    screen().press(kEnter);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine("Too big or too small"));
    EXPECT_EQ(screen().foreground(25, 1), 28);
    EXPECT_EQ(screen().foreground(21, 70), 0);
    EXPECT_EQ(screen().background(21, 70), 7);
    EXPECT_EQ(screen().foreground(22, 1), 7);
    EXPECT_EQ(screen().background(22, 1), 0);
    expectAt(22, 47, "6");
}

// The character ':' comes right after '9', so it is the nearest code above the range. The menu
// falls back to 7 on 0 without the colour signal, yet the option screens print the stored
// character itself, at column 47 before the full stop.
TEST_F(DisplayOptions, SchemeBytesOutOfRangeAreShownAsStoredAndUsedAsSchemeZero) {
    control.setTextScheme(':');
    control.setGraphicsScheme('Z');
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(screen().foreground(2, 1), 7);
    EXPECT_EQ(screen().background(2, 1), 0);
    EXPECT_FALSE(screen().screen().colourSignal);

    screen().type("o");
    run();
    expectAt(22, 47, ":.");
    screen().type("o");
    screen().press(kEnter);
    run();
    expectAt(21, 47, "Z.");
}

TEST_F(DisplayOptions, GraphicsColourScreen) {
    control.setGraphicsScheme('3');
    screen().type("o");
    screen().press(kEnter);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(2, 6, "G R A P H I C S   C O L O R   D I S P L A Y   O P T I O N S");
    expectAt(5, 11, "0 = white on black (higher resolution monochrome)");
    expectAt(8, 11, "1 = palette 1 (cyan, magenta and white) on black");
    EXPECT_EQ(screen().foreground(8, 26), 3);
    EXPECT_EQ(screen().foreground(8, 32), 5);
    EXPECT_EQ(screen().foreground(8, 40), 7);
    expectAt(11, 11, "2 = palette 0  (green, red and brown)   on black");
    EXPECT_EQ(screen().foreground(11, 11), 6);
    EXPECT_EQ(screen().foreground(11, 27), 2);
    EXPECT_EQ(screen().foreground(11, 34), 4);
    expectAt(14, 11, "3 = palette 1 (cyan, magenta and white) on blue");
    expectAt(17, 11, "4 = palette 0  (green, red and brown)   on blue");
    // Options 3 and 4 share one blue block, rows 13 to 18, and row 19 below it is black again.
    for (int row = 13; row <= 18; ++row) EXPECT_EQ(screen().background(row, 1), 1);
    EXPECT_EQ(screen().background(19, 1), 0);
    EXPECT_EQ(screen().background(17, 27), 1);
    EXPECT_EQ(screen().foreground(17, 27), 2);
    expectAt(20, 1, "Select the color scheme for bar graphs (enter a number from 0 to 4):");
    expectAt(21, 1, "The currently selected color scheme is number 3.   For best results,");
    expectAt(22, 1, "use 0 for most monochrome or laptop monitors.  This will also result");
    expectAt(23, 1, "in a higher resolution graphic display with smaller text characters.");
    expectAt(24, 1, "Press Enter by itself to leave color scheme as is, or Esc to cancel.");
}

TEST_F(DisplayOptions, EscInEitherColourScreenChangesNothing) {
    // With "o5" Enter accepts scheme 5 and Esc is pressed in the graphics screen, so the text
    // scheme already entered must be dropped. With "o53" Enter is refused, 53 being above 9, and
    // Esc is pressed in the text screen.
    for (const char* keys : {"o5", "o53"}) {
        SCOPED_TRACE(keys);
        screen().type(keys);
        screen().press({kEnter, kEsc});
        EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
        EXPECT_EQ(text(2, 1, 9), "TALLYHORN") << "straight back to the menu, no date screen";
        EXPECT_EQ(screen().foreground(2, 1), 7);
        EXPECT_EQ(screen().background(2, 1), 0);

        screen().type(keys);
        screen().press({kEnter, kEsc});
        const kit::ControlRecord stored = afterHandOver();
        EXPECT_EQ(stored.textScheme(), '0');
        EXPECT_EQ(stored.graphicsScheme(), '0');
    }
}

// The last Esc is pressed in the date screen. It gives up the date choice alone: the schemes
// entered before it are kept, and the menu is drawn in scheme 5, which is 4 on 7.
TEST_F(DisplayOptions, ChosenSchemesAreStoredAndTheMenuComesBackInThem) {
    screen().type("o5");
    screen().press(kEnter);
    screen().type("3");
    screen().press({kEnter, kEsc});
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(screen().foreground(2, 1), 4);
    EXPECT_EQ(screen().background(2, 1), 7);

    screen().type("o5");
    screen().press(kEnter);
    screen().type("3");
    screen().press({kEnter, kEsc});
    const kit::ControlRecord stored = afterHandOver();
    EXPECT_EQ(stored.textScheme(), '5');
    EXPECT_EQ(stored.graphicsScheme(), '3');
}

TEST_F(DisplayOptions, EnterAloneKeepsBothSchemesAndTheDateScreenFollows) {
    control.setTextScheme('2');
    control.setGraphicsScheme('4');
    screen().type("o");
    screen().press({kEnter, kEnter});
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(1, 28, "DATE FORMAT OPTION SCREEN");
    EXPECT_EQ(screen().background(1, 1), 1) << "in the scheme's colours";

    screen().type("o");
    screen().press({kEnter, kEnter, kEnter});
    const kit::ControlRecord stored = afterHandOver();
    EXPECT_EQ(stored.textScheme(), '2');
    EXPECT_EQ(stored.graphicsScheme(), '4');
}

TEST_F(DisplayOptions, DateFormatScreenLayout) {
    control.setDateCode('D', '/');
    screen().type("o");
    screen().press({kEnter, kEnter});
    run();
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(text(k + 4, 36, 9), std::string(kit::dateFormatSample(k)));
    EXPECT_EQ(text(24, 1, 78),
              "Use the  \x18 \x19  keys to choose a format, then press Enter. (Press Esc to cancel)");
    EXPECT_EQ(screen().foreground(24, 10), 15);
    EXPECT_EQ(screen().foreground(24, 13), 7);
    // Format k stands on row k + 4, so D with a slash, on row 10, is format 6. The marker is 11
    // columns wide, 35 to 45: the 9-character sample with a blank on both sides.
    expectAt(10, 35, " 27/JUL/90 ");
    EXPECT_EQ(screen().background(10, 35), 7);
    EXPECT_EQ(screen().background(10, 45), 7);
    EXPECT_EQ(screen().background(9, 36), 0);
    EXPECT_EQ(screen().screen().cursorRow, 24);
    EXPECT_EQ(screen().screen().cursorColumn, 79);
}

TEST_F(DisplayOptions, DateFormatKeys) {
    struct Case {
        const char* stored;
        std::vector<Key> keys;
        const char* chosen;
    };
    // The list begins M-, M/, M. and ends with B,. The plain digits 2 and 8 move down and up like
    // the arrows, so two 2s lead from M- to M. and one 8 leads from M. to M/. In the last case the
    // other keys leave the choice where it is, and Enter stores M- again.
    const Case cases[] = {
        {"M-", {kUp, kEnter}, "B,"},                  // wraps from the first to the last
        {"B,", {kDown, kEnter}, "M-"},                // and back
        {"M-", {Key::plain('2'), Key::plain('2'), kEnter}, "M."},
        {"M.", {Key::plain('8'), kEnter}, "M/"},
        {"D-", {kDown, kDown, kEsc}, "D-"},           // Esc keeps the stored code
        {"XX", {kEsc}, "M-"},                         // an unknown code becomes the first
        {"M-", {Key::plain('5'), kLeft, Key::plain('x'), Key::extended(59), kEnter}, "M-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        control.setDateCode(c.stored[0], c.stored[1]);
        screen().type("o");
        screen().press({kEnter, kEnter});
        for (Key key : c.keys) screen().press(key);
        const kit::ControlRecord stored = afterHandOver();
        EXPECT_EQ(stored.dateCode(), c.chosen);
    }
}

// A wrong key brings a message but neither closes the screen nor moves the marker, which stays on
// the first format in row 5.
TEST_F(DisplayOptions, OtherKeysInTheDateScreenAreWrongKeys) {
    screen().type("o");
    screen().press({kEnter, kEnter, Key::plain('5')});
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine("Wrong key pressed, try again."));
    expectAt(5, 35, " JUL-27-90 ");
    EXPECT_EQ(screen().background(5, 35), 7);
}

}  // namespace
}  // namespace th::menu
