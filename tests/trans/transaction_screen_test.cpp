/*
 * Runs the transactions program on the headless platform and checks its table of lots, its
 * movement keys and the ways out of it. A test stores a catalog and a portfolio, queues keys, and
 * only then calls run, which works through the keys from a fresh start of the program. Afterwards
 * it reads screen cells, the message line or the files on disk. A test that runs twice reuses the
 * files as the first run left them, but must queue its keys again.
 */
#include <gtest/gtest.h>

#include <string>

#include "kit/colours.h"
#include "tests/trans/trans_fixture.h"

namespace th::trans {
namespace {

using fixtures::FileBytes;
using fixtures::portfolioFile;
using fixtures::putLot;
using platform::script::kDown;
using platform::script::kEnd;
using platform::script::kEsc;
using platform::script::kHome;
using platform::script::kLeft;
using platform::script::kPgDn;
using platform::script::kPgUp;
using platform::script::kRight;
using platform::script::kUp;

// The colour checks compare cells with scheme 0, so they hold only while the program under test
// runs in that scheme too.
const kit::ColourRoles kColours = kit::colourScheme(0);

// Adds ready-made portfolios and screen readers to TransProgram. The store functions only write
// files; a test may still change the header through the portfolio member, and must queue its keys
// itself before run.
struct TransactionScreen : TransProgram {
    // A cash account, a priced stock and a closed lot of a security the
    // catalog lacks.
    void storeThreeKinds(int selectedLot = 1) {
        // XYZ has no lot and IGONE below has no entry here, so both kinds of mismatch between
        // catalog and portfolio are present.
        storeCatalog({{'A', "MMF"}, {'I', "ABC", 0, 12.5}, {'I', "XYZ"}});
        FileBytes file = portfolioFile(31, 3, 70300);
        // Byte 15 of the header holds the lot shown on the first table row, byte 17 the selected
        // lot.
        file.int16(1, 15, 1).int16(1, 17, static_cast<std::int16_t>(selectedLot));
        putLot(file, 1, {"AMMF", 0, 70100, 500.25});
        putLot(file, 2, {"IABC", 10, 70200, 100});
        putLot(file, 3, {"IGONE", 5, 70250, 80, 5, 71002, 60});
        storePortfolio(file);
    }

    // The zero padding keeps each symbol three characters long, which symbolOn relies on, and
    // keeps text order equal to number order. This holds up to 99.
    static std::string numbered(int i) { return (i < 10 ? "S0" : "S") + std::to_string(i); }

    // n lots of stock S01, S02, ...
    void storeNumberedLots(int n) {
        std::vector<Security> stocks;
        for (int i = 1; i <= n; ++i) stocks.push_back({'I', numbered(i)});
        storeCatalog(stocks);
        FileBytes file = portfolioFile(31, n, 70300);
        // Purchase dates rise with the lot number: lot i is bought on day i of 1990.
        for (int i = 1; i <= n; ++i) putLot(file, i, {"I" + numbered(i), 1, 70000.0 + i, 10});
        storePortfolio(file);
    }

    // Column 1 is left out because it holds the asterisk of a security missing from the catalog.
    std::string symbolOn(int row) const { return text(row, 2, 3); }
    // Both colours must match; a cell that shares just one of them with the highlight does not
    // count.
    bool highlighted(int row, int column) const {
        return h.platform.background(row, column) == kColours.highlightBg &&
               h.platform.foreground(row, column) == kColours.highlightFg;
    }
};

TEST_F(TransactionScreen, RowsTotalsAndFillFollowTheColumnLayout) {
    // Lot 3 is selected because it is the one the catalog lacks, which brings up the note checked
    // at the end.
    storeThreeKinds(3);
    run();
    // The stored date 70300 is day 300 of 1990, hence October 27.
    expectAt(1, 1, " ADD/DELETE TRANSACTIONS - QX3.11        THIS SCREEN LAST UPDATED ON: OCT-27-90");
    //           1 2-9      10-19     20 21-31       32-43       44 46-56      57-68       69-80
    expectAt(5, 1,
             std::string(" MMF     ") + "          " + " " + " APR-10-90 " + "     500.25 " + "  " +
                 "           " + "     500.25 " + "       0.00 ");
    // 10 units at 12.5 are worth 125.00, and less the cost of 100.00 the gain is 25.00.
    expectAt(6, 1,
             std::string(" ABC     ") + "   10.000 " + " " + " JUL-19-90 " + "     100.00 " + "  " +
                 "    12.500 " + "     125.00 " + "      25.00 ");
    // A closed lot shows its sale date in the price column and its proceeds in the value column:
    // 60 - 80 gives the loss of 20.
    expectAt(7, 1,
             std::string("*GONE    ") + "    5.000 " + " " + " SEP-07-90 " + "      80.00 " + "  " +
                 " JAN-02-91 " + "      60.00 " + "     -20.00 ");
    EXPECT_EQ(screen().foreground(7, 79), kColours.messageFg & ~kit::kBlink) << "a loss without the blink";
    EXPECT_EQ(screen().foreground(5, 79), kColours.normalFg) << "a zero gain in normal colours";
    // Cost is 500.25 + 100 and value 500.25 + 125; the closed lot is left to the next row.
    expectAt(17, 1, "POSITIONS CURRENTLY OPEN           600.25                    625.25       25.00 ");
    expectAt(18, 1, "POSITIONS CLOSED THIS YR.           80.00                     60.00      -20.00 ");
    expectAt(24, 1, "Press appropriate key for required function:          GROWTH    is   3/ 31 full");
    // The selected lot is missing from the catalog: its symbol is highlighted and the note shown.
    EXPECT_TRUE(highlighted(7, 2));
    // The symbol item is eight cells wide, columns 2 to 9, so column 10 already belongs to the
    // units and stays normal.
    EXPECT_TRUE(highlighted(7, 9));
    EXPECT_FALSE(highlighted(7, 10));
    EXPECT_EQ(message(), testing::messageLine("* security missing from catalog"));
    EXPECT_EQ(screen().foreground(25, 1), kColours.messageFg & ~kit::kBlink);
}

TEST_F(TransactionScreen, ValuesTooWideForTheirColumnsKeepTheRowsColumns) {
    storeCatalog({{'I', "ABC", 4000, 999.999}});
    FileBytes file = portfolioFile(31, 1, 70300);
    putLot(file, 1, {"IABC", 30000, 70200, 1e9});
    storePortfolio(file);
    run();
    // Asterisks fill the place of a number that does not fit, so the date and the price after it
    // keep their columns.
    expectAt(5, 1,
             std::string(" ABC     ") + "********* " + " " + " JUL-19-90 " + "*********** " + "  " +
                 "   999.999 " + "*********** " + "*********** ");
}

TEST_F(TransactionScreen, ItemSelectionWrapsAcrossTheSixColumns) {
    storeThreeKinds(2);
    screen().press({kLeft});
    run();
    // 69 - 12 is 57, where the value column starts. The gain column, from 69 on, is passed over by
    // the wrap.
    EXPECT_TRUE(highlighted(6, 69 - 12)) << "Left from the symbol goes to the value";
    EXPECT_FALSE(highlighted(6, 2));
    // This run begins at the symbol again, so the keys go to the value, back to the symbol and on
    // to the units at column 10.
    screen().press({kLeft, kRight, kRight});
    run();
    EXPECT_TRUE(highlighted(6, 10)) << "Right from the value wraps to the symbol, then on";
}

// One starting position, the keys pressed from there and the position wanted. windowTop and
// wantTop are the numbers of the lot on screen row 5; an empty wantMessage means the message line
// must be blank.
struct Moving {
    const char* what;
    int lots, windowTop, selectedLot;
    std::vector<platform::Key> keys;
    int wantTop, wantSelected;  // after the keys
    std::string wantMessage;
};

// The table shows 11 lots, on rows 5 to 15, so the last possible top is n - 10. A page moves by 10
// and keeps one lot in view: from top 1, PgDn gives top 11 and selects lot 21 on row 15. From top
// 15 of 30 lots it stops at 20.
TEST_F(TransactionScreen, NavigationKeysMoveScrollAndStopAtTheEnds) {
    const Moving cases[] = {
        {"Up at lot 1", 5, 1, 1, {kUp}, 1, 1, "Selector block is at begining of data."},
        {"Down at the last lot", 5, 1, 5, {kDown}, 1, 5, "Selector block is at end of data."},
        {"digit 2 is Down", 5, 1, 1, {platform::Key::plain('2')}, 1, 2, ""},
        {"11 lots never scroll", 11, 1, 11, {kDown}, 1, 11, "Selector block is at end of data."},
        {"Down at row 15 scrolls", 13, 1, 11, {kDown}, 2, 12, ""},
        {"Up at row 5 scrolls", 13, 3, 3, {kUp}, 2, 2, ""},
        {"PgUp on the first page selects lot 1", 13, 1, 4, {kPgUp}, 1, 1, ""},
        {"then the message", 13, 1, 4, {kPgUp, kPgUp}, 1, 1, "Selector block is at begining of data."},
        {"PgDn pages on to the last page", 30, 1, 1, {kPgDn}, 11, 21, ""},
        {"PgDn stops at n - 10", 30, 15, 15, {kPgDn}, 20, 30, ""},
        {"End", 30, 1, 1, {kEnd}, 20, 30, ""},
        {"Home", 30, 15, 20, {kHome}, 1, 1, ""},
        {"PgUp pages back", 30, 15, 20, {kPgUp}, 5, 5, ""},
    };
    for (const Moving& c : cases) {
        storeNumberedLots(c.lots);
        FileBytes file = portfolio;
        // The helper has just stored a default header, so the starting position is written into a
        // copy and the file stored a second time.
        file.int16(1, 15, static_cast<std::int16_t>(c.windowTop))
            .int16(1, 17, static_cast<std::int16_t>(c.selectedLot));
        storePortfolio(file);
        for (const platform::Key& key : c.keys) screen().press(key);
        run();
        EXPECT_EQ(symbolOn(5), numbered(c.wantTop)) << c.what;
        // The row follows from the distance to the top lot: lot 21 under top 11 is on row 15.
        EXPECT_TRUE(highlighted(5 + c.wantSelected - c.wantTop, 2)) << c.what;
        EXPECT_EQ(message(), testing::messageLine(c.wantMessage)) << c.what;
    }
}

TEST_F(TransactionScreen, ScrollingByOneLineShowsTheNextLotOnRow15) {
    storeNumberedLots(13);
    // End puts lot 13 on the last row, so the top is 13 - 10 = 3.
    screen().press({kEnd});
    run();
    EXPECT_EQ(symbolOn(5), "S03");
    EXPECT_EQ(symbolOn(15), "S13");
    // Ten Downs from lot 1 reach row 15 with lot 11; the eleventh selects lot 12 and scrolls the
    // top to 2.
    screen().press({kHome, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown});
    run();
    EXPECT_EQ(symbolOn(5), "S02");
    EXPECT_EQ(symbolOn(15), "S12");
    EXPECT_TRUE(highlighted(15, 2));
}

TEST_F(TransactionScreen, EmptyPortfolioRefusesMovementAndBuysAtOnce) {
    storeCatalog({{'I', "ABC"}});
    storePortfolio(portfolioFile(31, 0));
    run();
    EXPECT_TRUE(screen().rowContains(20, "Enter the ticker symbol")) << "the buy starts by itself";
    // The buy starts by itself in this run too, so Esc has to end it before Down can reach the
    // empty table.
    screen().press({kEsc, kDown});
    run();
    EXPECT_EQ(message(), testing::messageLine("Can't move out of the input block."));
    expectAt(5, 1, std::string(80, ' '));
}

TEST_F(TransactionScreen, UnknownKeyIsRefused) {
    storeThreeKinds();
    screen().type("q");
    run();
    EXPECT_EQ(message(), testing::messageLine("Wrong key pressed, try again."));
}

TEST_F(TransactionScreen, LeavingWithoutChangesRewritesOnlyTheHeader) {
    storeThreeKinds();
    screen().press({kDown});
    screen().type("x");
    EXPECT_EQ(runToLeaving(), 'M');
    const FileBytes saved = storedPortfolio();
    FileBytes expected = portfolio;
    // Down moved the selection from lot 1 to lot 2. This is the one difference allowed; comparing
    // all bytes also shows that the date of the last update stays.
    expected.int16(1, 17, 2);
    EXPECT_EQ(saved.bytes(), expected.bytes());
}

TEST_F(TransactionScreen, EscLeavesLikeXAndALeavesForStockSelect) {
    storeThreeKinds();
    screen().press({kEsc});
    EXPECT_EQ(runToLeaving(), 'M');
    // No file is stored again: this run uses the portfolio the first one saved on leaving.
    screen().type("a");
    EXPECT_EQ(runToLeaving("QXADDEL3"), 'A');
}

TEST_F(TransactionScreen, NoUsableDataPathOrPortfolioLeavesAtOnce) {
    for (const char* name : {" ", "A/B", "A..B"}) {
        control.setActivePortfolio(name);
        EXPECT_EQ(runToLeaving(), 'C') << name;
    }
    // The test stores no files, so this one could exist only if the program had created it.
    EXPECT_FALSE(h.sandbox.exists("GROWTH.POR"));
}

TEST_F(TransactionScreen, PortfolioNamedWithADigitIsUsed) {
    storeCatalog({{'I', "ABC"}});
    control.setActivePortfolio("1990");
    FileBytes file = portfolioFile(31, 1);
    putLot(file, 1, {"IABC", 1, 70000, 10});
    // Written directly, because storePortfolio writes to GROWTH.POR whatever the active portfolio
    // is.
    h.sandbox.write("1990.POR", file.bytes());
    run();
    EXPECT_TRUE(screen().rowContains(24, " 1990      is   1/ 31 full"));
}

}  // namespace
}  // namespace th::trans
