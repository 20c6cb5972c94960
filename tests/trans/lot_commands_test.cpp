/*
 * Plays keystrokes into the portfolio program and checks the screen, the stored portfolio and the
 * catalog for buying, correcting and wiping out lots. A test stores its lots, queues keys, then
 * runs the program. run() stops where the keys run out, with the screen up but nothing saved, so a
 * test that checks the file too types the commands again with a final x and calls runToLeaving().
 * Record 1 of a file is its header, so lot n or catalog entry n is in record n + 1.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/trans/trans_fixture.h"

namespace th::trans {
namespace {

using fixtures::FileBytes;
using fixtures::portfolioFile;
using fixtures::putLot;
using platform::script::kDown;
using platform::script::kEsc;
using platform::script::kLeft;
using platform::script::kRight;

// A date is stored as one number that grows with time: 010391 typed at a prompt becomes 71003 and
// 010191 becomes 71001, so dates compare as plain numbers.
constexpr double kJan3 = 71003;

struct LotCommands : TransProgram {
    LotCommands() {
        // The numbers after the symbol are the multiplier and the price. XYZ and SPLIT have no
        // price, so buying them ends with a price question that ABC does not get. The order
        // matters too: XYZ is entry 5, so its price is read from catalog record 6.
        storeCatalog({{'A', "MMF"},
                      {'D', "TBILL"},
                      {'I', "ABC", 0, 12.5},
                      {'I', "SPLIT", 1.5, 0},
                      {'I', "XYZ"},
                      {'N', "DJI"},
                      {'J', "WARR"}});
    }

    void storeLots(const std::vector<fixtures::LotFields>& lots, int capacity = 31) {
        FileBytes file = portfolioFile(capacity, static_cast<int>(lots.size()), 70300);
        // Header bytes 15 and 17 hold the first lot shown and the selected lot, both counted from
        // 1. They stay 0 when there are no lots.
        if (!lots.empty()) file.int16(1, 15, 1).int16(1, 17, 1);
        for (std::size_t i = 0; i < lots.size(); ++i) putLot(file, static_cast<int>(i) + 1, lots[i]);
        storePortfolio(file);
    }

    // The keys of each stored lot, in file order.
    std::vector<std::string> storedKeys() const {
        const FileBytes file = storedPortfolio();
        std::vector<std::string> keys;
        // The header's count ends the loop, not the file size, because records past the last lot
        // can still hold old data after a wipe-out.
        for (int i = 1; i <= file.int16At(1, 9); ++i) keys.push_back(file.textAt(i + 1, 1, 8));
        return keys;
    }
};

TEST_F(LotCommands, BuyStoresTheLotAndTheFirstPriceOfItsSecurity) {
    storeLots({{"IABC", 10, 70200, 100}});
    screen().type("b" + entered("xyz") + entered("010391") + entered("25") + entered("1000.555") +
                  entered("40.1234"));
    run();
    expectAt(6, 2, "XYZ     ");
    // The price is rounded to 40.123 first; 25 x 40.123 = 1003.075 shows as 1003.08, and less the
    // cost of 1000.56 that leaves a gain of 2.52.
    expectAt(6, 46, std::string("    40.123 ") + "    1003.08 " + "       2.52 ");
    screen().type("b" + entered("xyz") + entered("010391") + entered("25") + entered("1000.555") +
                  entered("40.1234") + "x");
    EXPECT_EQ(runToLeaving(), 'M');
    const FileBytes file = storedPortfolio();
    ASSERT_EQ(file.int16At(1, 9), 2);
    EXPECT_EQ(file.singleAt(1, 11), kToday);
    EXPECT_EQ(file.textAt(3, 1, 8), "IXYZ    ");
    EXPECT_EQ(file.doubleRealAt(3, 9), 25);
    EXPECT_EQ(file.singleAt(3, 17), kJan3);
    EXPECT_DOUBLE_EQ(file.doubleRealAt(3, 29), 1000.56);
    for (int at : {21, 37, 45, 49, 57}) EXPECT_EQ(file.byteAt(3, at), 0) << at;
    EXPECT_EQ(storedCatalog().singleAt(6, 53), static_cast<double>(40.123f));
}

TEST_F(LotCommands, EnterAloneBuysMoreOfTheSelectedSecurityEvenIfMissingFromTheCatalog) {
    storeLots({{"IGONE", 10, 70200, 100}});
    // Enter at the symbol question takes the key of the selected lot, so a security without a
    // catalog entry can still be bought.
    screen().type("b\r" + entered("010391") + entered("10") + entered("90") + "x");
    runToLeaving();
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"IGONE   ", "IGONE   "}));
    EXPECT_EQ(storedPortfolio().doubleRealAt(3, 9), 10) << "multiplier 1, and no price asked";
}

TEST_F(LotCommands, UnitsAreStoredDividedByTheMultiplierAndShownWithIt) {
    storeLots({{"IABC", 10, 70200, 100}});
    screen().type("b" + entered("split") + entered("010391") + entered("10") + entered("100") + "\r");
    run();
    expectAt(6, 10, std::string("   10.000 ") + " " + " JAN-03-91 " + "     100.00 ");
    screen().type("b" + entered("split") + entered("010391") + entered("10") + entered("100") + "\rx");
    runToLeaving();
    // 10 units at multiplier 1.5 are stored as 10 / 1.5 = 6.667, and the screen multiplies them
    // back to 10.000.
    EXPECT_DOUBLE_EQ(storedPortfolio().doubleRealAt(3, 9), 10000.0 / 1500.0);
}

TEST_F(LotCommands, QuestionsFollowTheSecurityType) {
    struct Case {
        const char* symbol;
        std::string answers;
        // The prompt on display once the answers are used up. Cash goes straight from the date to
        // the balance, with no units asked, and the last case reaches the price question because
        // XYZ has no price.
        const char* lastQuestion;
    };
    const Case cases[] = {
        {"mmf", entered("010391"), "Enter the account balance as of JAN-03-91:"},
        {"tbill", entered("010391"), "A unit = $100 face value. Enter the number of units (.001-39999.999):"},
        {"abc", entered("010391"), "Enter the number of shares (.001-39999.999):"},
        {"warr", entered("010391"), "Enter the number of units (.001-39999.999):"},
        {"abc", entered("010391") + entered("10"), "Enter the purchase cost basis, including any commission:"},
        {"xyz", entered("010391") + entered("10") + entered("5"),
         "Enter the current price per share (or other unit):"},
    };
    for (const Case& c : cases) {
        storeLots({{"IABC", 10, 70200, 100}});
        screen().type("b" + entered(c.symbol) + c.answers);
        run();
        EXPECT_TRUE(screen().rowContains(20, c.lastQuestion)) << c.symbol << ": " << screen().text();
    }
}

// An unknown symbol and an index are refused after the symbol is typed, and the question comes
// back. A full portfolio is refused before the symbol is asked.
TEST_F(LotCommands, BuyRefusals) {
    struct Case {
        const char* symbol;
        const char* message;
    };
    for (const Case& c : {Case{"nope", "Security is missing from the catalog."},
                          Case{"dji", "Cannot buy this type of security."}}) {
        storeLots({{"IABC", 10, 70200, 100}});
        screen().type("b" + entered(c.symbol));
        run();
        EXPECT_EQ(message(), testing::messageLine(c.message));
        EXPECT_TRUE(screen().rowContains(21, "Enter the ticker symbol")) << "the symbol is asked again";
    }
    std::vector<fixtures::LotFields> full(31, {"IABC", 1, 70200, 1});
    storeLots(full);
    screen().type("b");
    run();
    EXPECT_EQ(message(), testing::messageLine("Portfolio transaction file is full!"));
    EXPECT_TRUE(screen().rowContains(21, "=Add a new security")) << "the command rows stay";
}

TEST_F(LotCommands, CancellingAtAnyQuestionLeavesThePortfolioAsItWas) {
    // An empty answer or Esc asks whether to cancel, and y confirms. In "\x1by" the hex escape
    // ends before the y, which is not a hex digit, so the string is Esc and then y.
    for (const std::string& answers : {entered("010391") + "\ry", entered("010391") + entered("10") + "\x1by",
                                       entered("010391") + entered("10") + entered("100") + "\x1by"}) {
        storeLots({{"IABC", 10, 70200, 100}});
        screen().type("b" + entered("xyz") + answers + "x");
        runToLeaving();
        EXPECT_EQ(storedPortfolio().bytes(), portfolio.bytes()) << answers;
        EXPECT_EQ(storedCatalog().singleAt(6, 53), 0) << answers;
    }
}

TEST_F(LotCommands, NoToCancellingAsksAgain) {
    storeLots({{"IABC", 10, 70200, 100}});
    screen().type("b" + entered("xyz") + entered("010391") + "\rn");
    run();
    EXPECT_TRUE(screen().rowContains(20, "Enter the number of shares"));
}

// Lots are ordered by key and then by date, and on a tie the new lot goes behind the old one: 10
// units stay in record 2, the new 7 take record 3, and XYZ moves to record 4.
TEST_F(LotCommands, SameSymbolAndDateGoesAfterTheExistingLot) {
    storeLots({{"IABC", 10, kJan3, 100}, {"IXYZ", 1, 70000, 1}});
    screen().type("b" + entered("abc") + entered("010391") + entered("7") + entered("70") + "x");
    runToLeaving();
    const FileBytes file = storedPortfolio();
    EXPECT_EQ(file.doubleRealAt(2, 9), 10);
    EXPECT_EQ(file.doubleRealAt(3, 9), 7);
    EXPECT_EQ(file.textAt(4, 1, 4), "IXYZ");
}

TEST_F(LotCommands, HandOverOffersTheSecuritySelectedInStockSelect) {
    // The letter B in the control data, together with a selected catalog entry, here 2 for XYZ,
    // makes the program open with an offer to buy. The y replaces the symbol question, so the date
    // comes next.
    control.setCommandLetter('B');
    storeCatalog({{'I', "ABC", 0, 12.5}, {'I', "XYZ", 0, 3}}, "CAT2", 2);
    storeLots({{"IABC", 10, 70200, 100}});
    run();
    EXPECT_TRUE(screen().rowContains(20, "Do you want to buy XYZ"));
    screen().type("y" + entered("010391") + entered("5") + entered("10") + "x");
    runToLeaving();
    EXPECT_EQ(storedKeys(), (std::vector<std::string>{"IABC    ", "IXYZ    "}));

    // A full portfolio asks nothing.
    storeLots(std::vector<fixtures::LotFields>(31, {"IABC", 1, 70200, 1}));
    run();
    EXPECT_FALSE(screen().rowContains(20, "Do you want to buy"));
    EXPECT_TRUE(screen().rowContains(21, "=Add a new security"));
}

TEST_F(LotCommands, HandOverOfASecurityThatCannotBeBoughtAsksNothing) {
    control.setCommandLetter('B');
    for (const int selected : {3, 0, 4}) {  // an index, none, beyond the count
        // The last argument is the selected entry. Where it names nothing that can be bought, the
        // program opens on its command rows in spite of the letter B.
        storeCatalog({{'I', "ABC"}, {'I', "XYZ"}, {'N', "DJI"}}, "CAT2", selected);
        storeLots({{"IABC", 10, 70200, 100}});
        run();
        EXPECT_FALSE(screen().rowContains(20, "Do you want to buy")) << selected;
        EXPECT_TRUE(screen().rowContains(21, "=Add a new security")) << selected;
    }
}

TEST_F(LotCommands, LongSymbolsOfACat3CatalogAreBoughtAndShownWhole) {
    storeCatalog({{'E', "ABCDEFG"}, {'H', "PREF"}}, "CAT3");
    storeLots({{"HPREF", 1, 70001, 1}});
    screen().type("b" + entered("abcdefg") + entered("010391") + entered("3") + entered("300") + "\r");
    run();
    // A key is one type letter plus up to seven symbol characters, so ABCDEFG fills it. The new
    // lot comes out above PREF because its key starts with E and PREF's with H.
    expectAt(5, 1, std::string(" ") + "ABCDEFG " + "    3.000 ");
    expectAt(6, 1, std::string(" ") + "PREF    " + "    1.000 ");
}

TEST_F(LotCommands, CorrectingTheSymbolRenamesTheWholeGroupAndResorts) {
    storeCatalog({{'I', "AAA"}, {'I', "MMM"}, {'I', "ZZZ"}, {'H', "PREF"}});
    storeLots({{"IAAA", 1, 70001, 1},
               {"IAAA", 2, 70002, 2},
               {"IAAA", 3, 70003, 3},
               {"IAAA", 4, 70004, 4},
               {"IMMM", 5, 70005, 5}});
    // One correction renames all four AAA lots. ZZZ sorts behind MMM, so the group moves from lots
    // 1-4 to lots 2-5 and MMM becomes lot 1.
    screen().type("c" + entered("zzz") + "x");
    runToLeaving();
    EXPECT_EQ(storedKeys(),
              (std::vector<std::string>{"IMMM    ", "IZZZ    ", "IZZZ    ", "IZZZ    ", "IZZZ    "}));
    const FileBytes file = storedPortfolio();
    // Lot n now holds n - 1 units: lot 2 has the 1 unit of the earliest date, lot 5 has 4.
    for (int lot = 2; lot <= 5; ++lot) EXPECT_EQ(file.doubleRealAt(lot + 1, 9), lot - 1) << "date order kept";
    EXPECT_EQ(file.int16At(1, 17), 5) << "the last renamed lot is selected";

    struct Case {
        const char* symbol;
        const char* message;
    };
    // A new symbol must be in the catalog, have the same type letter and have no lots yet. The
    // last rule also turns away the lot's own symbol, aaa.
    for (const Case& c :
         {Case{"nope", "Security is missing from the catalog."}, Case{"pref", "The security types do not match."},
          Case{"mmm", "Symbol already exists in portfolio."},
          Case{"aaa", "Symbol already exists in portfolio."}}) {
        storeLots({{"IAAA", 1, 70001, 1}, {"IMMM", 5, 70005, 5}});
        screen().type("c" + entered(c.symbol));
        run();
        EXPECT_EQ(message(), testing::messageLine(c.message)) << c.symbol;
    }
}

TEST_F(LotCommands, CorrectedPurchaseDatesStayInOrder) {
    struct Case {
        const char* date;
        const char* refusal;  // empty: accepted
    };
    const Case cases[] = {
        {"010291", ""},                                  // between its neighbours
        {"010191", ""},                                  // equal to the one before
        {"123190", "Dates must be in ascending order"},  // before the one before
        {"010491", "Dates must be in ascending order"},  // after the one after
    };
    // The middle lot sits between 71001 and 71003. Its new date may equal the one before it but
    // not pass either neighbour, or the lots would no longer be in date order.
    for (const Case& c : cases) {
        storeLots({{"IABC", 1, 71001, 1}, {"IABC", 2, 71001, 2}, {"IABC", 3, 71003, 3}});
        screen().press(kDown).press({kRight, kRight});
        screen().type("c" + entered(c.date));
        if (*c.refusal == '\0') screen().type("x");
        if (*c.refusal == '\0') {
            runToLeaving();
            EXPECT_EQ(storedPortfolio().singleAt(3, 17), static_cast<double>(70000 + 1000 + (c.date[3] - '0')))
                << c.date;
        } else {
            run();
            EXPECT_EQ(message(), testing::messageLine(c.refusal)) << c.date;
        }
    }
}

TEST_F(LotCommands, ItemsThatCannotBeCorrected) {
    struct Case {
        const char* what;
        fixtures::LotFields lot;
        std::vector<platform::Key> keys;
        const char* message;
    };
    const Case cases[] = {
        {"cash units", {"AMMF", 0, 70200, 100}, {kRight}, "Data not applicable to security type."},
        {"cash price", {"AMMF", 0, 70200, 100}, {kLeft, kLeft}, "Data not applicable to security type."},
        {"cash value", {"AMMF", 0, 70200, 100}, {kLeft}, "Market value is computed by the program."},
        {"open value", {"IABC", 1, 70200, 100}, {kLeft}, "Market value is computed by the program."},
        {"price of a lot missing from the catalog",
         {"IGONE", 1, 70200, 100},
         {kLeft, kLeft},
         "Security is missing from the catalog."},
    };
    for (const Case& c : cases) {
        storeLots({c.lot});
        // The columns run symbol, units, purchase date, cost, price, market value, and Left from
        // the symbol wraps round to the market value. One Left is therefore the value and two are
        // the price.
        for (const platform::Key& key : c.keys) screen().press(key);
        screen().type("c");
        run();
        EXPECT_EQ(message(), testing::messageLine(c.message)) << c.what;
    }
    storePortfolio(portfolioFile(31, 0));
    // With no lots the program opens in a buy, so Esc must get out of the symbol question before c
    // is read as a command.
    screen().press(kEsc).type("c");
    run();
    EXPECT_EQ(message(), testing::messageLine("Portfolio does not have any data."));
}

TEST_F(LotCommands, CorrectingAClosedLot) {
    // A closed lot has its sale date and proceeds in the last two columns, where an open lot has
    // price and market value, and both can be corrected.
    storeLots({{"IABC", 4, 70200, 100, 4, 70300, 120}});
    screen().press(kRight).type("c" + entered("5"));                         // units, also unitsSold
    screen().press({kRight, kRight, kRight}).type("c" + entered("010191"));  // sale date
    screen().press(kRight).type("c" + entered("150.555") + "x");             // proceeds
    runToLeaving();
    const FileBytes file = storedPortfolio();
    EXPECT_EQ(file.doubleRealAt(2, 9), 5);
    EXPECT_EQ(file.doubleRealAt(2, 37), 5);
    EXPECT_EQ(file.singleAt(2, 45), 71001);
    EXPECT_DOUBLE_EQ(file.doubleRealAt(2, 57), 150.56);

    storeLots({{"IABC", 4, 70200, 100, 4, 70300, 120}});
    screen().press({kLeft, kLeft}).type("c" + entered("010190"));
    run();
    EXPECT_EQ(message(), testing::messageLine("Sale can not be earlier than purchase"));
}

TEST_F(LotCommands, WipeOutClosesTheWindowUp) {
    storeLots({{"IABC", 1, 70001, 1}, {"IABC", 2, 70002, 2}, {"IXYZ", 3, 70003, 3}});
    screen().press(kDown).type("wy");
    run();
    expectAt(6, 2, "XYZ");
    expectAt(7, 1, std::string(80, ' '));
    screen().press(kDown).type("wyx");
    runToLeaving();
    const FileBytes file = storedPortfolio();
    // The third lot moves to record 3 and the count drops to 2, so record 4 keeps its old bytes
    // but is outside the portfolio.
    EXPECT_EQ(file.int16At(1, 9), 2);
    EXPECT_EQ(file.doubleRealAt(3, 9), 3);
    EXPECT_EQ(file.record(4), portfolio.record(4)) << "the old record beyond the lots stays";
}

TEST_F(LotCommands, WipeOutInAScrolledWindowClosesTowardsTheNearerEnd) {
    // Rows 5 to 15 show eleven lots. With lot 10 on top and lot 12 wiped, the two rows above move
    // down, lot 9 comes in at row 5 and row 15 keeps its 20 units; the top is now 9 and the
    // selection 11. With lot 18 wiped, the rows below move up, lot 21 comes in at row 15, and 10
    // and 18 stay. With lot 1 on top, nothing can come in from above.
    struct Case {
        const char* what;
        int windowTop, selected;
        int row5Units, row15Units;  // lot i holds i units
        int wantTop, wantSelected;
    };
    const Case cases[] = {
        {"the last lot shown: the lot before the window comes in", 20, 30, 19, 29, 19, 29},
        {"nearer the top: the rows above move down", 10, 12, 9, 20, 9, 11},
        {"nearer the bottom: the rows below move up", 10, 18, 10, 21, 10, 18},
        {"from lot 1: the rows below move up", 1, 2, 1, 12, 1, 2},
    };
    for (const Case& c : cases) {
        std::vector<fixtures::LotFields> lots;
        for (int i = 1; i <= 30; ++i) lots.push_back({"IABC", static_cast<double>(i), 70000.0 + i, 1});
        storeLots(lots);
        FileBytes file = portfolio;
        file.int16(1, 15, static_cast<std::int16_t>(c.windowTop))
            .int16(1, 17, static_cast<std::int16_t>(c.selected));
        storePortfolio(file);
        screen().type("wy");
        run();
        // The units column of a row: "   19.000 ".
        const auto unitsColumn = [](int units) {
            const std::string text = std::to_string(units) + ".000 ";
            return std::string(10 - text.size(), ' ') + text;
        };
        EXPECT_EQ(text(5, 10, 10), unitsColumn(c.row5Units)) << c.what;
        EXPECT_EQ(text(15, 10, 10), unitsColumn(c.row15Units)) << c.what;
        screen().type("wyx");  // again from the stored file, and leave
        runToLeaving();
        EXPECT_EQ(storedPortfolio().int16At(1, 15), c.wantTop) << c.what;
        EXPECT_EQ(storedPortfolio().int16At(1, 17), c.wantSelected) << c.what;
    }
}

TEST_F(LotCommands, WipingTheOnlyLotStartsTheBuy) {
    storeLots({{"IABC", 1, 70001, 1}});
    screen().type("wy");
    run();
    EXPECT_TRUE(screen().rowContains(20, "Enter the ticker symbol"));
    // The run above saved nothing, so the lot is still in the file.
    screen().type("wn");
    run();
    EXPECT_TRUE(screen().rowContains(21, "=Add a new security")) << "No keeps the lot";
}

}  // namespace
}  // namespace th::trans
