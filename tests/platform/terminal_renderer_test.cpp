/*
 * Compares the exact bytes a Renderer returns for a ScreenBuffer. The Renderer remembers what it
 * showed last, so a render gives the difference from the one before, and the order of renders
 * within a test matters. The fixture starts with the blank screen already shown; tests that make
 * their own Renderer also see its first full drawing. The search for moved rows and the choice of
 * colour sequences are tested by themselves as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/band_move.h"
#include "platform/terminal/renderer.h"

namespace th::platform::terminal {
namespace {

// The monochrome white on black of a fresh screen, its border black.
const std::string kClear = "\x1b[0;37;40m\x1b[H\x1b[2J";
// Private mode 25 is the cursor: l hides it and h shows it.
const std::string kHide = "\x1b[?25l";
const std::string kShow = "\x1b[?25h";

// A renderer that has shown the blank monochrome screen.
struct RendererTest : ::testing::Test {
    Renderer renderer;
    ScreenBuffer screen;
    // The clear and the hidden cursor are used up here, so the tests expect what comes after them.
    void SetUp() override { ASSERT_EQ(renderer.render(screen), kClear + kHide); }
};

TEST_F(RendererTest, SingleChangedCellIsOneMoveAndItsGlyph) {
    screen.at(10, 20).ch = 'X';
    EXPECT_EQ(renderer.render(screen), "\x1b[10;20HX");
    EXPECT_EQ(renderer.render(screen), "");
}

TEST_F(RendererTest, CursorIsShownMovedAndHiddenOnlyWhenItChanges) {
    screen.cursorVisible = true;
    screen.cursorRow = 12;
    screen.cursorColumn = 1;
    // Column 1 is the terminal's default and is left out of the move.
    EXPECT_EQ(renderer.render(screen), "\x1b[12H" + kShow);
    screen.cursorColumn = 30;
    // Within the row a relative move is shorter: from column 1 to 30 is 29 to the right, five
    // bytes against eight for a full position.
    EXPECT_EQ(renderer.render(screen), "\x1b[29C");
    screen.cursorVisible = false;
    EXPECT_EQ(renderer.render(screen), kHide);
}

// Typing into an input block: the cursor stands on the cell being
// written, and writing moves it on.
TEST_F(RendererTest, KeyEchoAtTheCursorNeedsNoMoves) {
    screen.cursorVisible = true;
    screen.cursorRow = 24;
    screen.cursorColumn = 20;
    renderer.render(screen);
    screen.at(24, 20).ch = 'A';
    screen.cursorColumn = 21;
    EXPECT_EQ(renderer.render(screen), "A");
}

TEST_F(RendererTest, UnchangedCellsBetweenChangesAreRewrittenWhenThatIsShorter) {
    screen.at(5, 10).ch = 'A';
    screen.at(5, 11).ch = 'B';
    screen.at(5, 14).ch = 'C';
    // The two blanks in columns 12 and 13 cost two bytes, a move over them four.
    EXPECT_EQ(renderer.render(screen), "\x1b[5;10HAB  C");

    // Reverse-video cells in the gap would need two attribute changes.
    screen.at(6, 12).attr = screen.at(6, 13).attr = 0x70;
    // This render puts the reverse cells on the terminal, so that they are unchanged in the next
    // one. It also leaves the pen in reverse video, which is why D needs its colours set first.
    renderer.render(screen);
    screen.at(6, 11).ch = 'D';
    screen.at(6, 14).ch = 'E';
    EXPECT_EQ(renderer.render(screen), "\x1b[6;11H\x1b[37;40mD\x1b[2CE");
}

TEST_F(RendererTest, LastColumnAndBottomRowNeverScroll) {
    screen.at(24, 80).ch = 'X';
    screen.at(25, 1).ch = 'Y';
    // Carriage return and line feed reach the start of row 25 in two bytes, where a position would
    // take five.
    EXPECT_EQ(renderer.render(screen), "\x1b[24;80HX\r\nY");

    screen.at(25, 80).ch = 'Z';
    screen.cursorVisible = true;
    screen.cursorRow = 1;
    screen.cursorColumn = 1;
    const std::string out = renderer.render(screen);
    // After the Y the cursor is in column 2, and 78 to the right is column 80. No line feed may
    // follow the Z, as on the bottom row it would scroll the screen.
    EXPECT_EQ(out, "\x1b[78CZ\x1b[H" + kShow);
}

TEST_F(RendererTest, AttributeChangesAreMinimal) {
    screen.at(3, 1) = {'a', 0x0F};
    screen.at(3, 2) = {'b', 0x0F};
    screen.at(3, 3) = {'c', 0x07};
    // Attribute 0x0F is bright white, 97, and holds for both a and b. For c the foreground alone
    // changes back, as the background was black throughout.
    EXPECT_EQ(renderer.render(screen), "\x1b[3H\x1b[97mab\x1b[37mc");
}

TEST_F(RendererTest, FullRedrawAfterForgetOrColourSignalChange) {
    screen.colourSignal = true;
    screen.fill({' ', 0x17});
    // The clear leaves white on black, and 0x17 is white on blue, so the background is all that
    // has to change.
    std::string cells = "\x1b[44m";
    // The last row gets no line break, which would scroll.
    for (int row = 1; row <= kRows; ++row) cells += std::string(80, ' ') + (row < kRows ? "\r\n" : "");
    // The new colour signal redraws the cells, but the cursor is known to be hidden and is not
    // hidden again. After forget even that is unknown, so kHide returns below.
    EXPECT_EQ(renderer.render(screen), kClear + cells);

    renderer.forget();
    EXPECT_EQ(renderer.render(screen), kClear + kHide + cells);
}

// The clear paints in the border colour, and with it the rest of a window
// larger than 80x25; blanks in that colour need no bytes of their own.
TEST_F(RendererTest, ABorderChangeClearsInTheBorderColour) {
    screen.colourSignal = true;
    screen.fill({' ', 0x17});
    screen.border = 1;
    screen.at(1, 1).ch = 'A';
    // The clear has already painted the blue blanks and left the cursor at the top left, so A
    // needs neither a move nor a colour.
    EXPECT_EQ(renderer.render(screen), "\x1b[0;37;44m\x1b[H\x1b[2JA");

    screen.colourSignal = false;
    screen.fill({' ', 0x70});
    screen.border = 7;
    EXPECT_EQ(renderer.render(screen), "\x1b[0;30;47m\x1b[H\x1b[2J") << "black on white";
}

// Where the clear is in the terminal's own colours, blanks in the border
// colour fill the rest of a larger window.
TEST(Renderer, WithoutColourEraseBlanksPaintTheWindowOutsideTheScreen) {
    Renderer renderer(ColourDepth::Sixteen, false);
    // Two columns to the right of the 80 and one row below the 25 lie outside the screen.
    renderer.setTerminalSize(82, 26);
    ScreenBuffer screen;
    screen.colourSignal = true;
    screen.border = 1;
    std::string outside = "\x1b[37;44m";
    for (int row = 1; row <= kRows; ++row) outside += "\x1b[" + std::to_string(row) + ";81H  ";
    outside += "\x1b[26H" + std::string(82, ' ');
    const std::string expected = "\x1b[0m\x1b[H\x1b[2J" + outside;
    // The cells of the screen itself follow after this part and are not compared here.
    EXPECT_EQ(renderer.render(screen).substr(0, expected.size()), expected);
}

// A terminal that clears in its own default colours leaves no cell to the
// clear: every one is drawn.
TEST(Renderer, WithoutColourEraseEveryCellIsDrawn) {
    Renderer renderer(ColourDepth::Sixteen, false);
    ScreenBuffer screen;
    // After the plain reset the terminal has its own default colours, so white and black must both
    // be named.
    std::string cells = "\x1b[37;40m";
    for (int row = 1; row <= kRows; ++row) cells += std::string(80, ' ') + (row < kRows ? "\r\n" : "");
    EXPECT_EQ(renderer.render(screen), "\x1b[0m\x1b[H\x1b[2J" + kHide + cells);
}

// A list window on rows 5-17, a row of its own letter on each.
void fillList(ScreenBuffer& screen, char first) {
    // Row 5 shows the given letter and row 17 the twelfth after it, A to M for 'A'. Filling again
    // from 'B' therefore looks like the same list scrolled up by one.
    for (int row = 5; row <= 17; ++row)
        for (int column = 1; column <= 30; ++column)
            screen.at(row, column).ch = static_cast<std::uint8_t>(first + row - 5);
}

// The row that a scroll uncovers is expected in full, with the 50 blanks beside the list.
std::string listRow(char letter) { return std::string(30, letter) + std::string(50, ' '); }

TEST_F(RendererTest, AListScrolledByOneRowIsAScrollOfItsRegionAndTheNewRow) {
    fillList(screen, 'A');
    renderer.render(screen);
    ScreenBuffer up = screen;
    fillList(up, 'B');
    // A line feed on the bottom row of the region moves rows 5 to 17 up. Resetting the region
    // sends the cursor home, so row 17 is addressed again before the new row, whose letter is 'B'
    // + 12 = 'N'.
    EXPECT_EQ(renderer.render(up), "\x1b[5;17r\x1b[17H\n\x1b[r\x1b[17H" + listRow('N'));
    EXPECT_EQ(renderer.render(up), "");

    // Downwards it is a reverse line feed, ESC M, on the top row of the region, and the new row is
    // row 5.
    EXPECT_EQ(renderer.render(screen), "\x1b[5;17r\x1b[5H\x1bM\x1b[r\x1b[5H" + listRow('A'));
    EXPECT_EQ(renderer.render(screen), "");
}

TEST(Renderer, WithoutAScrollRegionMovedRowsAreSentAsCells) {
    Renderer renderer(ColourDepth::Sixteen, true, false);
    ScreenBuffer screen;
    fillList(screen, 'A');
    renderer.render(screen);
    fillList(screen, 'B');
    const std::string out = renderer.render(screen);
    // An 'r' ends the sequence that sets a region, and the screen holds no such letter, so finding
    // none means none was set.
    EXPECT_EQ(out.find('r'), std::string::npos) << "no scroll region set";
    // The 36 characters are the move with 4, the 30 letters and the line break with 2. The blanks
    // after the letters are unchanged and are not sent.
    EXPECT_EQ(out.substr(0, 36), "\x1b[5H" + std::string(30, 'B') + "\r\n");
}

TEST(BandMove, FindsRowsMovedTogether) {
    ScreenBuffer shown;
    fillList(shown, 'A');
    struct Case {
        const char* name;
        void (*change)(ScreenBuffer&);
        std::optional<BandMove> move;
    };
    // A BandMove holds the first row, the last row and the distance, positive for up. '>' lies
    // three before 'A', hence -3. A distance of four is already refused, and so is a single row
    // that matches another.
    const Case cases[] = {
        {"up by one", [](ScreenBuffer& s) { fillList(s, 'B'); }, BandMove{5, 17, 1}},
        {"down by three", [](ScreenBuffer& s) { fillList(s, '>'); }, BandMove{5, 17, -3}},
        {"up by four is too far", [](ScreenBuffer& s) { fillList(s, 'E'); }, std::nullopt},
        {"nothing moved", [](ScreenBuffer&) {}, std::nullopt},
        {"one row moved",
         [](ScreenBuffer& s) {
             for (int column = 1; column <= 30; ++column) s.at(20, column).ch = 'A';
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        ScreenBuffer next = shown;
        c.change(next);
        EXPECT_EQ(findBandMove(shown, next), c.move) << c.name;
    }
}

TEST(Pen, SgrFromAnUnknownStateForEachPresentation) {
    struct Case {
        std::uint8_t attribute;
        bool colourSignal;
        ColourDepth depth;
        std::string sgr;
    };
    const auto S = ColourDepth::Sixteen;
    // The PC counts blue as 1 and red as 4, ANSI the other way round, so foreground 1 gives 34. A
    // foreground of 16 or more blinks: 28 is 16 + 12, blinking bright red. With eight colours,
    // brightness is shown as bold, so 14 gives 1;33 instead of 93.
    const Case cases[] = {
        // PC colour order to ANSI order, bright foregrounds, blink.
        {makeAttribute(1, 0), true, S, "\x1b[0;34;40m"},
        {makeAttribute(2, 0), true, S, "\x1b[0;32;40m"},
        {makeAttribute(3, 0), true, S, "\x1b[0;36;40m"},
        {makeAttribute(4, 0), true, S, "\x1b[0;31;40m"},
        {makeAttribute(5, 0), true, S, "\x1b[0;35;40m"},
        {makeAttribute(6, 0), true, S, "\x1b[0;33;40m"},
        {makeAttribute(0, 3), true, S, "\x1b[0;30;46m"},
        {makeAttribute(7, 6), true, S, "\x1b[0;37;43m"},
        {makeAttribute(14, 1), true, S, "\x1b[0;93;44m"},
        {makeAttribute(14, 1), true, ColourDepth::Eight, "\x1b[0;1;33;44m"},
        {makeAttribute(28, 1), true, S, "\x1b[0;5;91;44m"},
        // Monochrome, as the monochrome adapter showed the attributes, in
        // explicit white and black.
        {makeAttribute(7, 0), false, S, "\x1b[0;37;40m"},
        {makeAttribute(15, 0), false, S, "\x1b[0;97;40m"},
        {makeAttribute(15, 0), false, ColourDepth::Eight, "\x1b[0;1;37;40m"},
        {makeAttribute(1, 0), false, S, "\x1b[0;4;37;40m"},
        {makeAttribute(9, 0), false, S, "\x1b[0;4;97;40m"},
        {makeAttribute(0, 7), false, S, "\x1b[0;30;47m"},
        {makeAttribute(8, 7), false, S, "\x1b[0;1;30;47m"},
        {makeAttribute(16, 7), false, S, "\x1b[0;5;30;47m"},
        {makeAttribute(31, 0), false, S, "\x1b[0;5;97;40m"},
    };
    // Without a known previous pen the sequence has to begin with a reset, the 0 in each expected
    // string.
    for (const Case& c : cases)
        EXPECT_EQ(sgrChange(std::nullopt, penFor(c.attribute, c.colourSignal, c.depth)), c.sgr)
            << int(c.attribute) << (c.colourSignal ? " colour" : " mono");
}

TEST(Pen, BorderShowsItsShadeOrWithoutColourBlackOrWhite) {
    const auto S = ColourDepth::Sixteen;
    EXPECT_EQ(sgrChange(std::nullopt, borderPen(1, true, S)), "\x1b[0;37;44m");
    EXPECT_EQ(sgrChange(std::nullopt, borderPen(0, false, S)), "\x1b[0;37;40m");
    EXPECT_EQ(sgrChange(std::nullopt, borderPen(7, false, S)), "\x1b[0;30;47m");
    // Without colour a border other than black becomes white, so shade 1 looks the same as 7.
    EXPECT_EQ(sgrChange(std::nullopt, borderPen(1, false, S)), "\x1b[0;30;47m");
}

TEST(Pen, SgrChangesOnlyWhatDiffersOrResetsWhenShorter) {
    const Pen plain;
    const Pen bold{.bold = true};
    // A Pen holds its colours in ANSI order, where 4 is blue, unlike the attributes above.
    const Pen boldBlue{.foreground = 4, .bold = true};
    const Pen brownOnBlue{.foreground = 3, .background = 4};
    const Pen brownOnRed{.foreground = 3, .background = 1};
    const Pen everything{.bold = true, .underline = true, .blink = true};
    EXPECT_EQ(sgrChange(bold, bold), "");
    // Bold is switched off alone, since a reset would lose the blue and have to set it again.
    EXPECT_EQ(sgrChange(boldBlue, Pen{.foreground = 4}), "\x1b[22m");
    // With nothing else to keep, the reset is one byte shorter than the 22 that ends bold.
    EXPECT_EQ(sgrChange(bold, plain), "\x1b[0m");
    EXPECT_EQ(sgrChange(brownOnBlue, brownOnRed), "\x1b[41m");
    EXPECT_EQ(sgrChange(plain, brownOnBlue), "\x1b[33;44m");
    // Ending bold, underline and blink one by one would take three codes, so one reset and the new
    // colour is shorter.
    EXPECT_EQ(sgrChange(everything, Pen{.foreground = 1}), "\x1b[0;31m");
}

}  // namespace
}  // namespace th::platform::terminal
