/*
 * Drives the program with scripted keys to test the screen that shows one security and changes its
 * items. A test stores a catalog and, where needed, price files in the sandbox, queues keys, calls
 * run, and then reads the screen, the message line or the files. Every run starts the program anew
 * from what the sandbox holds, so a mark or selection that was not stored is gone. The outcome
 * tells whether the script ran out, which leaves the last screen to look at, or the program ended
 * by starting another one.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "data/price_series.h"
#include "tests/select/select_fixture.h"
#include "tests/support/case_name.h"

namespace th::select {
namespace {

using th::testing::PrintTo;
using platform::script::kBackspace;
using platform::script::kEnd;
using platform::script::kEsc;
using platform::script::kHome;
using platform::script::kLeft;
using platform::script::kPgDn;
using platform::script::kPgUp;
using platform::script::kRight;
using testing::Outcome;

std::string padded(std::string text) {
    text.resize(80, ' ');
    return text;
}

struct ViewAndChange : SelectProgram {
    // The name's first letter picks the interval: 7 for W, 1 for anything else, M included.
    // ASSERT_TRUE needs a void function, and a failure leaves only this helper, not the test.
    void storePriceFile(const std::string& name, int records) {
        const std::optional<PriceSeries> series = emptySeries(71003, name[0] == 'W' ? 7 : 1);
        ASSERT_TRUE(series);
        h.sandbox.write(name, priceFileImage(*series, records));
    }
    // Records are 32 bytes and the file has one more than it has prices: 40 prices make 41 x 32 =
    // 1312 bytes, and 1312 / 32 - 1 = 40. The file must not be empty, because the unsigned result
    // cannot go below 0.
    std::size_t priceRecords(const std::string& name) const { return h.sandbox.read(name).size() / 32 - 1; }
    // Marks item 2 + steps (the screen starts at item 2).
    void markItem(int item) {
        // Item 4 takes two presses. This counts on the starting mark, so call it right after the
        // screen is first opened in a run.
        for (int i = 2; i < item; ++i) screen().press(kRight);
    }
};

TEST_F(ViewAndChange, ShowsTheSecurityWithItsKeyHelp) {
    SecurityRecord stock = security('H', "ABC", 100, 52);
    stock.setExchange("NY");
    stock.setCategory("OIL");
    stock.setRank("A+");
    // Beta is held in hundredths: 125 appears as 1.25 in row 15.
    stock.setBeta(125);
    stock.setEarnings(3.5);
    stock.setIncome(CatalogVariant::cat2, 1.2);
    stock.setLowGoal(40);
    stock.setHighGoal(60);
    stock.setBuyTarget(35.5);
    stock.setSellTarget(65);
    storeCatalog({stock});
    screen().type("c");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);

    EXPECT_EQ(text(1, 21, 37), "VIEW SCREEN FOR INDIVIDUAL SECURITIES");
    EXPECT_EQ(text(8, 1, 80), " COMMON STOCK   ABC      NY   NAME OF ABC            OIL           100      52  ");
    EXPECT_EQ(text(12, 20, 60), "ANNUAL    ANNUAL      3-5 YR.PRICE GOAL       BUY      SELL ");
    EXPECT_EQ(text(13, 1, 80), " RANK    BETA     EARNINGS  DIVIDEND        LOW      HIGH      TARGET    TARGET ");
    EXPECT_EQ(text(15, 1, 80), padded(" A+      1.25       3.50      1.200       40.000    60.000"
                                      "     35.500    65.000"));
    EXPECT_EQ(text(19, 1, 80),
              padded("Use left- or right-arrow keys to select the individual data item to be changed."));
    EXPECT_EQ(screen().foreground(19, 5), 15);
    EXPECT_EQ(screen().foreground(19, 9), 7);
    EXPECT_EQ(text(20, 1, 80),
              padded("PgUp = go back to the previous security         Home = go to the first security"));
    EXPECT_EQ(text(21, 1, 80),
              padded("PgDn = go forward to the  next security          End = go to the  last security"));
    EXPECT_EQ(text(22, 1, 80),
              padded("C=make Change to the selected data item          E=Enter/import historical data"));
    EXPECT_EQ(text(23, 1, 80),
              padded("Esc or X=eXit to the stock select screen         G=Graphic analysis      H=Help"));
    EXPECT_EQ(text(24, 1, 80), "Press appropriate key for required function:" + std::string(36, ' '));
    EXPECT_EQ(screen().screen().cursorColumn, 45);
    // A cell's highlight starts at the blank before its value: the symbol begins in column 17 but
    // its cell in 16, and the exchange cell in 25.
    EXPECT_TRUE(highlighted(8, 16));  // item 2, the symbol
    EXPECT_FALSE(highlighted(8, 25));
}

// The mark runs round items 2 to 15: left from 2 goes to 15, and right from 15 goes back to 2.
// Leaving with x and returning with c keeps it within a run, while a new run starts at 2 again.
TEST_F(ViewAndChange, TheMarkWrapsAroundAndIsKeptBetweenVisits) {
    storeCatalog(numberedStocks(2));
    screen().type("c").press(kLeft);
    run();
    EXPECT_TRUE(highlighted(15, 71));  // item 15
    EXPECT_FALSE(highlighted(8, 16));

    screen().type("c").press(kLeft).press(kRight);
    run();
    EXPECT_TRUE(highlighted(8, 16));
    EXPECT_FALSE(highlighted(15, 71));

    screen().type("c").press(kLeft).press(kLeft).type("xc");
    run();
    EXPECT_TRUE(highlighted(15, 61));  // item 14, still marked
}

TEST_F(ViewAndChange, StepsBetweenSecuritiesAndTheListFollows) {
    storeCatalog(numberedStocks(40));
    screen().type("c").press(kPgUp);
    run();
    EXPECT_EQ(message(), messageLine("Selector block is at beginning of data."));

    screen().type("c").press(kEnd);
    run();
    EXPECT_EQ(symbolOnRow(8), "S40");
    EXPECT_TRUE(highlighted(8, 16));

    screen().type("c").press(kEnd).press(kPgDn);
    run();
    EXPECT_EQ(message(), messageLine("Selector block is at end of data."));

    // The two steps from S01 reach S03. List rows start at row 5, so with S01 on top S03 is in row
    // 7.
    screen().type("c").press(kEnd).press(kHome).press(kPgDn).press(kPgDn).type("x");
    run();
    EXPECT_EQ(text(1, 1, 34), "STOCK SELECT SCREEN - RELEASE 3.11");
    EXPECT_EQ(symbolOnRow(5), "S01");
    EXPECT_TRUE(highlighted(7, 17));

    // Two steps back from S40 give S38. The list has 13 rows, so its last window begins at 40 - 13
    // + 1 = 28, and S38 is ten rows below that, in row 15.
    screen().type("c").press(kEnd).press(kPgUp).press(kPgUp).press(kEsc);
    run();
    EXPECT_EQ(symbolOnRow(5), "S28");
    EXPECT_TRUE(highlighted(15, 17));

    screen().type("c");
    // Nineteen steps from S01 reach S20, so the runs before this one did not store their
    // selection. The entry is centred in row 11, six below the top, which puts entry 20 - 6 = 14
    // in row 5.
    for (int i = 0; i < 19; ++i) screen().press(kPgDn);
    screen().type("x");
    run();
    EXPECT_EQ(symbolOnRow(5), "S14");  // S20 on the middle row
    EXPECT_TRUE(highlighted(11, 17));
}

// With one security it is both the first and the last: each key names the
// end it was heading for.
TEST_F(ViewAndChange, WithOneSecurityEachStepNamesItsOwnEnd) {
    storeCatalog(numberedStocks(1));
    const std::vector<std::pair<platform::Key, std::string>> steps{
        {kEnd, "Selector block is at end of data."},
        {kPgDn, "Selector block is at end of data."},
        {kHome, "Selector block is at beginning of data."},
        {kPgUp, "Selector block is at beginning of data."},
    };
    for (const auto& [key, expected] : steps) {
        screen().type("c").press(key);
        run();
        EXPECT_EQ(message(), messageLine(expected));
    }
}

struct Applicable {
    const char* name;
    char type;
    int item;
    const char* prompt;  // empty: not applicable
};

class Changing : public ViewAndChange, public ::testing::WithParamInterface<Applicable> {};

TEST_P(Changing, AsksTheItemsQuestionOrRefuses) {
    const Applicable& applicable = GetParam();
    storeCatalog({security(applicable.type, "ABC")});
    screen().type("c");
    markItem(applicable.item);
    screen().type("c");
    run();
    if (applicable.prompt[0] == '\0') {
        EXPECT_EQ(message(), messageLine("Data not applicable to security type."));
        EXPECT_EQ(text(19, 1, 4), "Use ");
    } else {
        // Only as many columns as the expected text has are compared, so the start of a long
        // prompt is enough.
        EXPECT_EQ(text(19, 1, std::string_view(applicable.prompt).size()), applicable.prompt);
    }
}

// The same item can ask different things by type: item 5 wants a category for H but a maturity for
// F, and item 11 takes an interest rate for E but is refused for J. The lambda makes the first
// field the test's name, so it must be unique and use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    ViewAndChange, Changing,
    ::testing::Values(Applicable{"CategoryOfACommonStock", 'H', 5, "Enter the industry or other category:"},
                      Applicable{"MaturityOfABond", 'F', 5, "At this point you can enter an optional "},
                      Applicable{"ExchangeOfAMutualFund", 'I', 3, ""},
                      Applicable{"LowGoalOfATBill", 'D', 12, "Enter the low 3-5 yr. price goal:"},
                      Applicable{"BetaOfACashAccount", 'A', 9, "Enter the Beta (0 to 2.55):"},
                      Applicable{"CapacityOfACashAccount", 'A', 6, ""},
                      Applicable{"EarningsOfAPreferredStock", 'G', 10, ""},
                      Applicable{"IncomeOfAWarrant", 'J', 11, ""},
                      Applicable{"InterestOfAMunicipalBond", 'E', 11,
                                 "Enter the annual interest rate percentage (0 to 29.999):"},
                      Applicable{"RankOfAPreferredStock", 'G', 8, "Enter the S & P (or other) quality rank:"},
                      Applicable{"NameOfAnUndefinedType", 'O', 4, "Enter name of security:"},
                      Applicable{"TargetOfAnUndefinedType", 'O', 14, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewAndChange, AnAcceptedChangeIsShownAndReachesTheCatalog) {
    storeCatalog({security('H', "ABC"), security('H', "DEF")});
    screen().type("c");
    markItem(4);
    screen().type("cNEW NAME\r");
    run();
    EXPECT_EQ(text(8, 30, 22), " NEW NAME             ");
    EXPECT_TRUE(highlighted(8, 30));
    EXPECT_EQ(text(19, 1, 4), "Use ");

    screen().type("c");
    markItem(4);
    // The first x goes back to the list and the second ends the program. The stored name comes
    // back padded to 20 characters.
    screen().type("cNEW NAME\rxx");
    EXPECT_EQ(run().end, Outcome::End::Started);
    EXPECT_EQ(stored().entries[0].name(), "NEW NAME            ");
}

TEST_F(ViewAndChange, AHighGoalEqualToTheStoredLowGoalIsAccepted) {
    SecurityRecord stock = security('H', "ABC");
    // 20.1 has no exact binary form. Rounded to single precision it is about 20.1000004, slightly
    // above the double 20.1, so comparing the typed number in double precision would take an equal
    // high goal for a lower one.
    stock.setLowGoal(20.1);
    stock.setHighGoal(30);
    storeCatalog({stock});
    screen().type("c");
    markItem(13);
    screen().type("c20.1\r");
    run();
    EXPECT_EQ(text(19, 1, 4), "Use ") << message();
    EXPECT_EQ(text(15, 40, 20), "   20.100    20.100 ");
}

// Items 8-15 changed one after another reach their bytes of the entry
// record, written out by hand (MBF singles as their bytes).
TEST_F(ViewAndChange, ChangedItemsReachTheirBytePositions) {
    storeCatalog({security('H', "ABC")});
    screen().type("c");
    markItem(8);
    // For each of the eight answers, c opens the question, Enter accepts, and the right arrow
    // marks the next item, ready for the next answer.
    for (const char* answer : {"b+", "1.15", "-2.5", "0.75", "20", "25", "18.5", "30"})
        screen().type("c").type(answer).type("\r").press(kRight);
    screen().type("xx");
    EXPECT_EQ(run().end, Outcome::End::Started);
    const std::vector<std::uint8_t> bytes = h.sandbox.read("CATALOG.POR");
    // Turns a position counted from 1 into a file offset: position 57 of entry 1 is at 128 + 57 -
    // 1 = 184.
    const auto at = [&](int position, int width) {
        const auto first = bytes.begin() + 128 + position - 1;  // entry 1 is record 2
        return std::vector<std::uint8_t>(first, first + width);
    };
    using Bytes = std::vector<std::uint8_t>;
    EXPECT_EQ(at(30, 4), (Bytes{'B', '+', ' ', ' '}));
    EXPECT_EQ(at(45, 4), (Bytes{0x2C, 0x01, 0, 0}));          // 0.75 x 400 = 300
    // An MBF single ends with its exponent, biased by 0x80, and has the sign in place of the top
    // mantissa bit. Here 0x85 means 2^5, and 0x14 with the hidden bit is 0x94, so 148 / 256 x 32 =
    // 18.5.
    EXPECT_EQ(at(57, 4), (Bytes{0x00, 0x00, 0x14, 0x85}));    // 18.5
    EXPECT_EQ(at(61, 4), (Bytes{0x00, 0x00, 0x70, 0x85}));    // 30
    EXPECT_EQ(at(71, 2), (Bytes{115, 0}));
    EXPECT_EQ(at(73, 4), (Bytes{0x00, 0x00, 0xA0, 0x82}));    // -2.5
    EXPECT_EQ(at(77, 4), (Bytes{0x00, 0x00, 0x20, 0x85}));    // 20
    EXPECT_EQ(at(81, 4), (Bytes{0x00, 0x00, 0x48, 0x85}));    // 25
}

TEST_F(ViewAndChange, EnterAloneOrEscKeepsTheItem) {
    storeCatalog({security('H', "ABC")});
    screen().type("c");
    markItem(4);
    screen().type("c\rc").press(kEsc).type("xx");
    run();
    EXPECT_EQ(stored().entries[0].name(), "NAME OF ABC         ");
}

TEST_F(ViewAndChange, AChangedSymbolRenamesTheFilesAndMovesTheEntryWithItsTag) {
    SecurityRecord abc = security('H', "ABC", 40, 50);
    abc.setMCapacity(60);
    storeCatalog({security('H', "AAA"), abc, security('H', "MMM")});
    storePriceFile("DABC.QXP", 40);
    storePriceFile("WABC.QXP", 50);
    storePriceFile("MABC.QXP", 60);
    // Down selects ABC, t tags it, and c opens the view with the symbol already marked. The
    // entry's own present symbol counts as taken, and small letters make no difference.
    screen().press(platform::script::kDown).type("tc").type("cabc\r");
    run();
    EXPECT_EQ(message(), messageLine("Symbol already exists in catalog"));

    screen().press(platform::script::kDown).type("tc").type("cabc\r");
    // The refused text stays in the input field, so three backspaces clear it before the new
    // symbol is typed.
    screen().press(kBackspace).press(kBackspace).press(kBackspace).type("zzz\r");
    run();
    EXPECT_EQ(symbolOnRow(8), "ZZZ");
    EXPECT_FALSE(h.sandbox.exists("DABC.QXP"));
    EXPECT_EQ(priceRecords("DZZZ.QXP"), 40u);
    EXPECT_EQ(priceRecords("WZZZ.QXP"), 50u);
    EXPECT_EQ(priceRecords("MZZZ.QXP"), 60u);
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"AAA", "MMM", "ZZZ"}));
    // ZZZ sorts after MMM, so the entry moved from 2 to 3, and both the selection and the tag must
    // follow it there.
    EXPECT_EQ(stored().header.selectedIndex, 3);
    EXPECT_EQ(stored().header.rsTagIndex, 3);

    run();  // the next start shows the list as it was left
    EXPECT_EQ(text(25, 41, 9), " ZZZ     ");
    EXPECT_TRUE(highlighted(7, 17));
}

TEST_F(ViewAndChange, ShrinkingACapacityWarnsFirst) {
    storeCatalog({security('H', "ABC", 200)});
    storePriceFile("DABC.QXP", 200);
    const auto changeDaily = [&](std::string_view typed) {
        screen().type("c");
        markItem(6);
        screen().type("c").type(typed);
    };
    changeDaily("100\r");
    run();
    EXPECT_EQ(message(), messageLine("WARNING: Some data may be lost!"));

    changeDaily("100\r");
    screen().press(kEsc);
    run();
    EXPECT_EQ(priceRecords("DABC.QXP"), 200u);
    EXPECT_EQ(text(8, 66, 6), "  200 ");

    // The second Enter confirms the warning. The file is cut and the catalog stored without
    // leaving the screen, so the two agree on the capacity even if the run stops here.
    changeDaily("100\r\r");
    run();
    EXPECT_EQ(priceRecords("DABC.QXP"), 100u);
    EXPECT_EQ(text(8, 66, 6), "  100 ");
    EXPECT_EQ(stored().entries[0].dailyCapacity(), 100);
}

TEST_F(ViewAndChange, ACapacityOf0LeavesTheFileAndANewCapacityCreatesOne) {
    storeCatalog({security('H', "ABC", 200)});
    storePriceFile("DABC.QXP", 200);
    screen().type("c");
    markItem(6);
    // Zero is taken without a confirming second Enter, and only the catalog's number changes; the
    // file keeps its 200 records.
    screen().type("c0\rxx");
    run();
    EXPECT_EQ(priceRecords("DABC.QXP"), 200u);
    EXPECT_EQ(stored().entries[0].dailyCapacity(), 0);

    screen().type("c");
    markItem(7);
    screen().type("c31\r");
    run();
    EXPECT_EQ(priceRecords("WABC.QXP"), 31u);
    EXPECT_EQ(stored().entries[0].weeklyCapacity(), 31);
    EXPECT_EQ(text(8, 74, 6), "   31 ");
}

TEST_F(ViewAndChange, AnEmptyCatalogHasNothingToChange) {
    storeCatalog({});
    // Esc leaves the add sequence that an empty catalog starts with; the first c opens the view
    // and the second asks for a change.
    screen().press(kEsc).type("cc");
    run();
    EXPECT_EQ(text(1, 21, 37), "VIEW SCREEN FOR INDIVIDUAL SECURITIES");
    EXPECT_EQ(message(), messageLine("Catalog does not have any data."));
    screen().press(kEsc).type("c").press(kPgDn);
    run();
    EXPECT_EQ(message(), messageLine("Catalog does not have any data."));
}

TEST_F(ViewAndChange, GraphicsStartsFromHere) {
    storeCatalog(numberedStocks(3));
    // The step to the second stock makes the stored selection differ from the starting one, so the
    // check below proves it was saved.
    screen().type("c").press(kPgDn).type("g");
    const Outcome outcome = run();
    EXPECT_EQ(outcome.end, Outcome::End::Started);
    EXPECT_EQ(outcome.started, "QXGRAPH3");
    EXPECT_EQ(stored().header.selectedIndex, 2);
}

TEST_F(ViewAndChange, AMissingHelpFileRedrawsTheKeyHelp) {
    storeCatalog(numberedStocks(1));
    screen().type("ch");
    run();
    EXPECT_EQ(message(), messageLine("Help screen not available."));
    EXPECT_EQ(text(19, 1, 4), "Use ");
    EXPECT_TRUE(highlighted(8, 16));
}

}  // namespace
}  // namespace th::select
