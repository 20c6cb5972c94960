/*
 * Runs the select program against a catalog in the sandbox and checks the screen it leaves. A test
 * stores a catalog, queues keys and calls run, which plays them until they are used up or the
 * program leaves for another one; the text, colours and message are then read from the screen. The
 * control settings and sandbox files last through a test, so a later run starts from what an
 * earlier one stored. Running out of keys is not the same as leaving with X, which is what writes
 * the changed catalog header in these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/select/select_fixture.h"
#include "tests/support/case_name.h"

namespace th::select {
namespace {

using th::testing::PrintTo;
using platform::Key;
using platform::script::kDown;
using platform::script::kEnd;
using platform::script::kEsc;
using platform::script::kHome;
using platform::script::kPgDn;
using platform::script::kPgUp;
using platform::script::kUp;
using testing::Outcome;

constexpr int kKeyFg = 15;  // scheme 0

// Fills the text with blanks to the width; a longer text would be cut to it.
std::string padded(std::string text, std::size_t width = 80) {
    text.resize(width, ' ');
    return text;
}

using StockSelectScreen = SelectProgram;

TEST_F(StockSelectScreen, DrawsTheWholeScreen) {
    std::vector<SecurityRecord> entries = numberedStocks(12);
    // Only the first entry gets a category and an exchange, so its row shows these columns filled.
    entries[0].setCategory("OIL");
    entries[0].setExchange("NY");
    storeCatalog(entries);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);

    EXPECT_EQ(text(1, 1, 41), "STOCK SELECT SCREEN - RELEASE 3.11       ");
    EXPECT_EQ(text(1, 42, 39), "THIS SCREEN LAST UPDATED ON:" + std::string(11, ' '));
    EXPECT_EQ(text(2, 54, 26), "CATEG.OR    CHART CAPACITY");
    EXPECT_EQ(text(3, 1, 80), padded(" TYPE           SYMBOL   EX   NAME OF SECURITY    "
                                     "   MATURITY     DAYS   WEEKS "));
    EXPECT_EQ(text(4, 1, 80), std::string(80, '-'));
    EXPECT_EQ(screen().foreground(4, 1), kKeyFg);
    EXPECT_EQ(text(5, 1, 80), padded(" COMMON STOCK   S01      NY   NAME OF S01            OIL"
                                     "            50       0"));
    // The list begins in row 5, so the twelfth entry is in row 16. Row 17, the thirteenth and last
    // list row, must be blank.
    EXPECT_EQ(text(16, 1, 24), " COMMON STOCK   S12     ");
    EXPECT_EQ(text(17, 1, 80), std::string(80, ' '));
    EXPECT_EQ(text(18, 1, 80), std::string(80, '-'));
    EXPECT_EQ(text(19, 1, 80),
              padded("The  \x18  \x19  PgUp PgDn  Home End  keys are used to select an individual security."));
    // Column 6 is the up arrow and column 30 the last letter of End, both in the key colour.
    // Column 33 begins the word "keys", in the normal colour 7.
    EXPECT_EQ(screen().foreground(19, 6), kKeyFg);
    EXPECT_EQ(screen().foreground(19, 30), kKeyFg);
    EXPECT_EQ(screen().foreground(19, 33), 7);
    EXPECT_EQ(text(20, 1, 80), padded("Press Tab key to select the chart interval for data Entry or Graphics:"
                                      "   Daily "));
    EXPECT_TRUE(highlighted(20, 71));
    EXPECT_EQ(text(21, 1, 80),
              padded("A=Add a new security     D=Delete this security    E=Enter/imp. historical data"));
    EXPECT_EQ(text(22, 1, 80),
              padded("C=Change the above data  T=Tag for rel.strength    Esc or X=eXit to Master Menu"));
    // Esc begins in column 52 and X is in column 59; the blank after Esc, column 55, keeps the
    // normal colour.
    EXPECT_EQ(screen().foreground(22, 52), kKeyFg);
    EXPECT_EQ(screen().foreground(22, 55), 7);
    EXPECT_EQ(screen().foreground(22, 59), kKeyFg);
    EXPECT_EQ(text(23, 1, 80), padded("B=Buy/sell this security in portfolio GROWTH" + std::string(14, ' ') +
                                      "G=do Graphic analysis"));
    // The name GROWTH covers columns 39 to 44, but the highlighted field reaches from 38 to 47, so
    // it is wider than this name.
    EXPECT_TRUE(highlighted(23, 38));
    EXPECT_TRUE(highlighted(23, 47));
    EXPECT_FALSE(highlighted(23, 48));
    EXPECT_EQ(text(24, 1, 80),
              padded("Press appropriate key for required function:              H=Help screen display"));
    // The first 26 columns are the field for the tagged security, blank while nothing is tagged.
    // The count behind it is the entries against the 127 that storeCatalog allows by default.
    EXPECT_EQ(text(25, 41, 40), padded(std::string(26, ' ') + "  12/127 full", 40));
    // The prompt ends in column 44, so the cursor waits right behind its colon.
    EXPECT_EQ(screen().screen().cursorRow, 24);
    EXPECT_EQ(screen().screen().cursorColumn, 45);
    // The selector block is on the first entry's symbol field.
    EXPECT_TRUE(highlighted(5, 16));
    // The block is wider than the symbol, which starts in column 17: it runs from 16 to 24.
    EXPECT_TRUE(highlighted(5, 24));
    EXPECT_FALSE(highlighted(5, 25));
}

TEST_F(StockSelectScreen, WithoutPortfolioFunctionsOnlyGraphicsIsOfferedAndBIsAWrongKey) {
    control.setFeatureFlags(0);
    storeCatalog(numberedStocks(3));
    screen().type("b");
    run();
    // The 58 blanks stand where the offer to buy or sell was, so the graphics offer keeps its
    // column.
    EXPECT_EQ(text(23, 1, 79), std::string(58, ' ') + "G=do Graphic analysis");
    EXPECT_EQ(message(), messageLine("Wrong key pressed, try again."));
    // The message alone would not show that the key had no effect; no other program may have been
    // started either.
    EXPECT_TRUE(screen().startedPrograms().empty());
}

TEST_F(StockSelectScreen, ADataPathWithADriveWarnsAgainstSwitchingDiskettes) {
    h.sandbox.makeDirectory("DATA");
    h.platform.settings().mapDrive('B', h.sandbox.root() + "/DATA");
    control.setDataPath("B:");
    storeCatalog(numberedStocks(2));
    // The fixture writes the catalog to the sandbox root, but drive B is mapped to DATA, so the
    // program needs a copy there.
    h.sandbox.write("DATA/CATALOG.POR", h.sandbox.read("CATALOG.POR"));
    // The count is taken before the run because the warning must appear without a beep.
    const int beepsBefore = screen().beeps();
    run();
    EXPECT_EQ(message(), messageLine("WARNING: DON'T SWITCH DATA DISKETTES NOW"));
    EXPECT_EQ(screen().beeps(), beepsBefore);
}

// Where the selector ends after a run of keys, with the rows shown.
struct Scroll {
    const char* name;
    int entries;
    // Entry numbers count from 1. The values may be out of range, to stand for a damaged header.
    int top, selected;  // stored before the run
    std::vector<Key> keys;
    int firstShown, selectedAfter;
    const char* message;
};

class Scrolling : public SelectProgram, public ::testing::WithParamInterface<Scroll> {};

// Checks the window and the selector together: the first and last rows shown, the entry in the
// selected row, and that no other list row is highlighted.
TEST_P(Scrolling, MovesTheSelectorAndTheWindow) {
    const Scroll& scroll = GetParam();
    header.topIndex = scroll.top;
    header.selectedIndex = scroll.selected;
    storeCatalog(numberedStocks(scroll.entries));
    for (Key key : scroll.keys) screen().press(key);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);

    const auto symbol = [](int index) { return (index < 10 ? "S0" : "S") + std::to_string(index); };
    EXPECT_EQ(symbolOnRow(5), symbol(scroll.firstShown));
    // Thirteen rows fit. With 28 shown first the last is entry 40, in row 17; a list of 10 ends
    // earlier, in row 14.
    const int last = std::min(scroll.firstShown + 12, scroll.entries);
    EXPECT_EQ(symbolOnRow(5 + last - scroll.firstShown), symbol(last));
    const int selectedRow = 5 + scroll.selectedAfter - scroll.firstShown;
    EXPECT_EQ(symbolOnRow(selectedRow), symbol(scroll.selectedAfter));
    for (int row = 5; row <= 17; ++row) EXPECT_EQ(highlighted(row, 17), row == selectedRow) << "row " << row;
    EXPECT_EQ(message(), messageLine(scroll.message));
}

// With 40 entries the last window starts at 40 - 12 = 28. A page moves the window by twelve: PgDn
// twice from the top goes 1, 13, 25 and selects the bottom row, 37, while PgUp selects the top
// row. A page key that can't move the window still moves the selector to the end of the list, and
// only a further press gives the message. The digits 7, 9, 1, 3 and 2 act as Home, PgUp, End, PgDn
// and down.
INSTANTIATE_TEST_SUITE_P(
    StockSelectScreen, Scrolling,
    ::testing::Values(
        Scroll{"EndShowsTheLastThirteen", 40, 1, 1, {kEnd}, 28, 40, ""},
        Scroll{"ThenPgUpGoesBackTwelve", 40, 1, 1, {kEnd, kPgUp}, 16, 16, ""},
        Scroll{"ThenHomeShowsTheFirst", 40, 1, 1, {kEnd, kPgUp, Key::plain('7')}, 1, 1, ""},
        Scroll{"UpOnTheTopRowScrolls", 40, 7, 7, {kUp}, 6, 6, ""},
        Scroll{"DownOnTheBottomRowScrolls", 40, 1, 13, {Key::plain('2')}, 2, 14, ""},
        Scroll{"DownWithinTheWindow", 40, 1, 1, {kDown, kDown}, 1, 3, ""},
        Scroll{"PgDnGoesOnTwelve", 40, 1, 1, {kPgDn, Key::plain('3')}, 25, 37, ""},
        Scroll{"PgDnOnTheLastPageSelectsTheLast", 40, 28, 30, {kPgDn}, 28, 40, ""},
        Scroll{"PgDnOnTheLastEntry", 40, 28, 40, {kPgDn}, 28, 40, "Selector block is at end of data."},
        Scroll{"PgUpOnTheFirstPageSelectsTheFirst", 40, 1, 5, {Key::plain('9')}, 1, 1, ""},
        Scroll{"UpOnTheFirstEntry", 40, 1, 1, {kUp}, 1, 1, "Selector block is at beginning of data."},
        Scroll{"HomeOnTheFirstEntry", 40, 1, 1, {kHome}, 1, 1, "Selector block is at beginning of data."},
        Scroll{"EndOnTheLastEntry", 40, 1, 1, {kEnd, Key::plain('1')}, 28, 40, "Selector block is at end of data."},
        Scroll{"ShortListNeverScrolls", 13, 1, 13, {kDown}, 1, 13, "Selector block is at end of data."},
        Scroll{"StoredTopBeyondTheEndIsLimited", 40, 35, 36, {}, 28, 36, ""},
        // Damaged headers: a selection above the window, or beyond the end.
        Scroll{"SelectionAboveTheWindowIsMovedIntoIt", 40, 20, 3, {}, 20, 20, ""},
        Scroll{"SelectionBeyondTheEndIsMovedIntoIt", 10, 1, 12, {kUp}, 1, 9, ""},
        Scroll{"NoSelectionTakesTheTopEntry", 10, -4, -2, {kDown}, 1, 2, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StockSelectScreen, ADamagedDataPathLeavesForTheMenuAsAnUnusablePath) {
    // The three paths fail for different reasons: a star in a name, a step to the parent
    // directory, and a directory name of eleven characters.
    for (const std::string path : {"A*B\\", "\\STOCKS\\..\\", "C:\\TOOLONGNAME\\"}) {
        control.setDataPath(path);
        const Outcome outcome = run();
        EXPECT_EQ(outcome.end, Outcome::End::Started) << path;
        EXPECT_EQ(outcome.started, "QXMMENU3") << path;
        // The control file still carries the command letter that the fixture set, so the menu is
        // started without a new command.
        EXPECT_EQ(controlOnDisk().commandLetter(), 'S') << path;
        // Leaving for the menu has to be an orderly exit, not the report of a crash.
        EXPECT_FALSE(screen().text().find("ENDED ABNORMALLY") != std::string::npos) << path;
    }
}

TEST_F(StockSelectScreen, AnEmptyCatalogRefusesEveryMove) {
    storeCatalog({});
    screen().press(kEsc);  // leaves the add sequence that starts at once
    screen().press(kDown);
    run();
    EXPECT_EQ(text(1, 1, 34), "STOCK SELECT SCREEN - RELEASE 3.11");
    EXPECT_EQ(message(), messageLine("Catalog does not have any data."));
    EXPECT_EQ(text(25, 67, 13), "   0/127 full");
}

TEST_F(StockSelectScreen, TabSwitchesTheChartIntervalWhichTheNextStartShows) {
    storeCatalog(numberedStocks(2));
    screen().press(Key::plain(9));
    run();
    EXPECT_EQ(text(20, 71, 9), "  Weekly ");
    EXPECT_TRUE(highlighted(20, 79));

    // The first run ended without X, so the weekly interval was not stored and this one starts
    // from daily again. One Tab and X then store 7; had the first run saved it, the Tab would have
    // gone back to daily.
    screen().press(Key::plain(9)).type("x");
    run();
    EXPECT_EQ(stored().header.chartInterval, 7);
    run();
    EXPECT_EQ(text(20, 71, 9), "  Weekly ");
    screen().press(Key::plain(9));
    run();
    EXPECT_EQ(text(20, 71, 9), "   Daily ");
}

TEST_F(StockSelectScreen, TagsOneSecurityAtATime) {
    std::vector<SecurityRecord> entries = numberedStocks(3);
    // The numbered stocks come with a daily capacity, so S02 is left with no history at all and
    // S03 only with the weekly one set below.
    entries[1].setDailyCapacity(0);  // S02 has no price history
    entries[2].setDailyCapacity(0);
    entries[2].setWeeklyCapacity(60);
    storeCatalog(entries);

    screen().type("t");
    run();
    EXPECT_EQ(text(25, 41, 26), " S01     for rel.strength ");
    EXPECT_TRUE(highlighted(25, 41));
    EXPECT_TRUE(highlighted(25, 49));
    EXPECT_FALSE(highlighted(25, 50));

    // The second t on the same entry takes the tag off again. S02 is then refused, which leaves
    // the field blank.
    screen().type("tt").press(kDown).type("T");
    run();
    EXPECT_EQ(text(25, 41, 26), std::string(26, ' '));
    EXPECT_EQ(message(), messageLine("Cannot tag this item for rel. strength."));

    // Tagging S03 moves the tag away from S01, as the header holds a single entry number. The
    // weekly capacity of 60 is enough to qualify, and x stores the 3.
    screen().type("t").press(kDown).press(kDown).type("tx");
    run();
    EXPECT_EQ(text(25, 41, 26), " S03     for rel.strength ");
    EXPECT_EQ(stored().header.rsTagIndex, 3);
}

TEST_F(StockSelectScreen, AnMHistoryQualifiesForTheTagOnlyWithFeatureBit2) {
    std::vector<SecurityRecord> entries = numberedStocks(1);
    entries[0].setDailyCapacity(0);
    entries[0].setMCapacity(80);
    storeCatalog(entries);
    screen().type("t");
    run();
    EXPECT_EQ(message(), messageLine("Cannot tag this item for rel. strength."));

    // The value 4 is bit 2, counted from 0. The catalog is unchanged, so the flags alone turn the
    // refusal into a tag.
    control.setFeatureFlags(1 | 4);
    screen().type("t");
    run();
    EXPECT_EQ(text(25, 41, 9), " S01     ");
}

TEST_F(StockSelectScreen, HelpRedrawsTheWholeScreenAfterItsPages) {
    storeCatalog(numberedStocks(2));
    h.sandbox.writeProgramFile("QXADDEL3.HLP", "SELECT HELP\n");
    screen().type("h");
    run();
    // The keys run out while the help page is up, so the page itself can be checked. The next run
    // presses Esc to get back to the list.
    EXPECT_EQ(text(1, 1, 11), "SELECT HELP");
    screen().type("H").press(kEsc);
    run();
    EXPECT_EQ(text(1, 1, 34), "STOCK SELECT SCREEN - RELEASE 3.11");
    // The selector has to be drawn again too, since the help pages covered the list.
    EXPECT_TRUE(highlighted(5, 17));
}

TEST_F(StockSelectScreen, AMissingHelpFileOnlyRedrawsTheCommandRows) {
    storeCatalog(numberedStocks(2));
    screen().type("h");
    run();
    EXPECT_EQ(message(), messageLine("Help screen not available."));
    // The command rows must be back although no help page was shown, and the selector must still
    // stand on the first entry.
    EXPECT_EQ(text(21, 1, 20), "A=Add a new security");
    EXPECT_TRUE(highlighted(5, 17));
}

}  // namespace
}  // namespace th::select
