/*
 * Drives the list of lots with queued keys and checks what the screen then shows: scrolling,
 * finding a symbol, help, the two formats, the totals, the colours and leaving the program. The
 * tests store portfolio, catalog and prices first, then queue the selection and the keys, and then
 * run the program. Symbols are numbered in list order, so the names that page() reads back tell
 * which part of the list is visible. The list opens at its end, with the newest entries on the
 * page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/type_names.h"
#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

using namespace platform::script;
constexpr platform::Key kTab = platform::Key::plain(9);

// Common stocks S01, S02, ... bought a day apart in 1989, each with a
// price of 10.000 at the end of 1990.
struct ReportList : ReportsProgram {
    ReportList() { remember({"GROWTH"}); }

    // Symbol order and purchase order agree, so S01 is first in the list and the highest number
    // last. The padding zero keeps S09 before S10. Each lot of 10 units cost 100 and is worth 10 x
    // 10.000, so it shows neither gain nor loss.
    void storeStocks(int count) {
        std::vector<trans::LotRecord> lots;
        std::vector<select::SecurityRecord> entries;
        for (int i = 1; i <= count; ++i) {
            const std::string symbol = (i < 10 ? "S0" : "S") + std::to_string(i);
            lots.push_back(lot("H" + symbol, 10, 100, date(1989, 1, 1) + i));
            entries.push_back(security('H', symbol, "STOCK " + symbol));
            storePrices("D" + symbol + ".QXP", {{date(1990, 12, 31), 10}});
        }
        storePortfolio("GROWTH", lots);
        storeCatalog(entries);
    }
    // The empty beginning date selects the gains since purchase; with a date the program opens the
    // period report instead.
    void openGainsReport() { typeSelection("", typedDate(1990, 12, 31)); }
    // The symbols on the page, from the second lines at rows 6, 9, ...
    std::vector<std::string> page() const {
        std::vector<std::string> symbols;
        // A page has five entries, three rows apart. Entries without a lot are blank and are left
        // out, so a list of three lots gives three symbols.
        for (int row = 6; row <= 18; row += 3) {
            std::string symbol = text(row, 17, 7);
            // For a field of blanks only, find_last_not_of returns npos; adding 1 wraps to 0, and
            // the whole string is erased.
            symbol.erase(symbol.find_last_not_of(' ') + 1);
            if (!symbol.empty()) symbols.push_back(symbol);
        }
        return symbols;
    }
};

using Symbols = std::vector<std::string>;

TEST_F(ReportList, ThreeLotsFillThreeEntriesAndEveryScrollKeyMeetsAnEnd) {
    storeStocks(3);
    openGainsReport();
    run();
    EXPECT_EQ(page(), (Symbols{"S01", "S02", "S03"}));
    const std::vector<std::pair<platform::Key, std::string_view>> presses{
        {kUp, "Display is already at beginning of data"},   {kDown, "Display is already at end of data."},
        {kHome, "Display is already at beginning of data"}, {kPgUp, "Display is already at beginning of data"},
        {kEnd, "Display is already at end of data."},       {kPgDn, "Display is already at end of data."}};
    for (const auto& [pressed, expected] : presses) {
        // Each key is sent in a run of its own, so that its message is read before another key can
        // replace it.
        runAfter({pressed});
        EXPECT_EQ(message(), testing::messageLine(expected));
    }
}

TEST_F(ReportList, TwelveLotsOpenOnTheLastPageAndPageBackByFour) {
    storeStocks(12);
    openGainsReport();
    run();
    // The page holds five lots but moves by four, so one lot stays in view: S08 goes from the top
    // to the bottom.
    EXPECT_EQ(page(), (Symbols{"S08", "S09", "S10", "S11", "S12"}));
    runAfter({kPgUp});
    EXPECT_EQ(page(), (Symbols{"S04", "S05", "S06", "S07", "S08"}));
    runAfter({kPgUp, kPgUp});
    // A full step of four up from S04 would pass the start of the list, so the page stops at S01.
    EXPECT_EQ(page(), (Symbols{"S01", "S02", "S03", "S04", "S05"}));
    runAfter({kPgUp, kPgUp, kHome});
    EXPECT_EQ(message(), testing::messageLine("Display is already at beginning of data"));
}

TEST_F(ReportList, ArrowsScrollByOneLotAndTheKeypadDigitsToo) {
    storeStocks(12);
    openGainsReport();
    // The arrow and the digit 8 each move up one lot, which takes the top of the page from S08 to
    // S06.
    h.platform.press(kUp).type("8");
    run();
    EXPECT_EQ(page(), (Symbols{"S06", "S07", "S08", "S09", "S10"}));
    expectAt(5, 1, "STOCK S06");
    // The digits follow the keypad: 8 is Up and 3 is PgDn, which ends on the last page here.
    runAfter("883");
    EXPECT_EQ(page(), (Symbols{"S08", "S09", "S10", "S11", "S12"}));
    // 7 is Home and 1 is End.
    runAfter("71");
    EXPECT_EQ(page(), (Symbols{"S08", "S09", "S10", "S11", "S12"}));
    // 2 is Down, one lot on from the first page.
    runAfter("72");
    EXPECT_EQ(page(), (Symbols{"S02", "S03", "S04", "S05", "S06"}));
}

TEST_F(ReportList, FindPutsTheSymbolsLatestLotAtTheBottom) {
    storeStocks(12);
    // Three lots of S02 among them: the latest is the one found.
    std::vector<trans::LotRecord> lots;
    for (int i = 1; i <= 12; ++i)
        lots.push_back(
            lot("HS" + std::string(i < 10 ? "0" : "") + std::to_string(i), 10, 100, date(1989, 1, 1) + i));
    // The extra lots go in right after the first S02, which keeps the portfolio in order of symbol
    // and then of purchase date.
    lots.insert(lots.begin() + 2, {lot("HS02", 1, 10, date(1989, 5, 1)), lot("HS02", 1, 10, date(1989, 6, 1))});
    storePortfolio("GROWTH", lots);
    openGainsReport();
    // The symbol is typed in small letters and still finds S02.
    h.platform.type("Fs02\r");
    run();
    // The lot found is only the fourth in the list. The page cannot begin before S01, so the lot
    // stands in the fourth entry, on row 15, and S03 fills the last one.
    EXPECT_EQ(page(), (Symbols{"S01", "S02", "S02", "S02", "S03"}));
    EXPECT_EQ(text(15, 27, 9), "JUN-01-89");

    // The second search finds the symbol on the page already and gives a message.
    runAfter("Fs02\rFs02\r");
    EXPECT_EQ(message(), testing::messageLine("That symbol is already on your screen."));
    runAfter("Fzzz\r");
    EXPECT_EQ(message(), testing::messageLine("That symbol is not in the selected data."));
}

TEST_F(ReportList, HelpPagesGiveWayToTheWholeReportAgain) {
    storeStocks(12);
    // The help text must exist in the program's directory before H is pressed.
    h.sandbox.writeProgramFile("QXPFRET3.HLP", "WHAT THE COLUMNS MEAN\n");
    openGainsReport();
    h.platform.press(kPgUp).type("H").press(kEsc);
    run();
    expectAt(1, 1, "PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT");
    // Leaving the help brings back the page reached with PgUp, not the last page on which the list
    // opened.
    EXPECT_EQ(page(), (Symbols{"S04", "S05", "S06", "S07", "S08"}));
    EXPECT_TRUE(screen().rowContains(24, " 12/999 full"));
}

TEST_F(ReportList, TabNeedsABeginningDate) {
    storeStocks(1);
    openGainsReport();
    // Tab would lead to the performance format, which compares with the beginning of a period, and
    // none was given.
    runAfter({kTab});
    EXPECT_EQ(message(), testing::messageLine("Wrong key pressed, try again."));
}

TEST_F(ReportList, TabSwitchesFormatsKeepingTheTopLot) {
    storeStocks(12);
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 12, 31));
    // The period report opens first because both dates are given. PgUp puts S04 at the top, and
    // Tab must keep it there; row 21 then offers the way back.
    h.platform.press(kPgUp).press(kTab);
    run();
    expectAt(1, 1, "PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT");
    EXPECT_EQ(page(), (Symbols{"S04", "S05", "S06", "S07", "S08"}));
    EXPECT_TRUE(screen().rowContains(21, "Portfolio Performance Report screen format."));
}

// A lot of every type A to M: the performance totals fill the screen to
// the row above the prompts and keep every line of the table.
TEST_F(ReportList, PerformanceTotalsOfEveryTypeStayClearOfThePrompts) {
    std::vector<trans::LotRecord> lots;
    std::vector<select::SecurityRecord> entries;
    for (char type = 'A'; type <= 'M'; ++type) {
        // The symbols run from TA to TM, one for each type. No prices are stored for them.
        const std::string symbol = std::string("T") + type;
        lots.push_back(lot(std::string(1, type) + symbol, 10, 100, date(1989, 6, 1)));
        entries.push_back(security(type, symbol, "SECURITY " + symbol));
    }
    storePortfolio("GROWTH", lots);
    storeCatalog(entries);
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 12, 31));
    h.platform.type("T");
    run();
    // The heading stands on row 2, one higher than in a table of few types, to make room for all
    // thirteen.
    expectAt(2, 1, "TYPE OF           BEGINNING OF PERIOD");
    // The types fill rows 5 to 17, the totals and their rule rows 19 and 20, and the two closing
    // lines rows 21 and 22, directly above the prompts.
    EXPECT_TRUE(screen().rowContains(5, "CASH EQUIV."));
    EXPECT_TRUE(screen().rowContains(17, "PREC. METALS"));
    EXPECT_TRUE(screen().rowContains(19, "TOTALS"));
    EXPECT_TRUE(screen().rowContains(20, "====="));
    EXPECT_TRUE(screen().rowContains(21, "REALIZED ON SECURITIES SOLD DURING THE PERIOD"));
    EXPECT_TRUE(screen().rowContains(22, "ON SECURITIES THAT ARE STILL OWNED"));
    expectAt(23, 1, "Press the Tab key to switch to the Gains/Losses Since Purchase screen format.");
    expectAt(24, 1, "Press the Esc key when finished viewing.");
}

// The gains totals end above their warning on row 21, however many types
// are held, and the printout ends with the same lines.
TEST_F(ReportList, GainsTotalsKeepTheirTotalsAndRuleAboveTheWarning) {
    const struct {
        char lastType;
        int totalsRow;
    } cases[] = {{'K', 18}, {'L', 18}, {'M', 19}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastType);
        std::vector<trans::LotRecord> lots;
        std::vector<select::SecurityRecord> entries;
        for (char type = 'A'; type <= c.lastType; ++type) {
            const std::string symbol = std::string("T") + type;
            lots.push_back(lot(std::string(1, type) + symbol, 10, 100, date(1989, 6, 1)));
            entries.push_back(security(type, symbol, "SECURITY " + symbol));
        }
        storePortfolio("GROWTH", lots);
        storeCatalog(entries);
        openGainsReport();
        h.platform.type("T");
        run();
        // The character before 'A' is '@', so the subtraction numbers the types from 1: 'K' gives
        // 11. The last type must still be visible two rows above the totals.
        EXPECT_TRUE(screen().rowContains(c.totalsRow - 2, std::string(securityTypeName(c.lastType - '@'))));
        expectAt(c.totalsRow, 1, "TOTALS");
        EXPECT_TRUE(screen().rowContains(20, "====="));
        expectAt(21, 1, "*** WARNING *** Items sold on or before the ending report date are not included.");
    }
    openGainsReport();
    // Esc leaves the totals so that P can print from the list.
    h.platform.type("T\x1bPN");
    run();
    const std::string printed = h.platform.printed();
    const std::size_t totals = printed.rfind("TOTALS");
    const std::size_t rule = printed.rfind("=====");
    const std::size_t warning = printed.rfind("*** WARNING ***");
    // Once the warning is known to be found, the two comparisons also prove that the totals and
    // the rule are there, since npos is greater than any position.
    ASSERT_NE(warning, std::string::npos);
    EXPECT_LT(totals, rule);
    EXPECT_LT(rule, warning);
}

TEST_F(ReportList, LotSoldInThePeriodShowsItemSoldInBothFormats) {
    storeStocks(1);
    // This gives S01 a price for the beginning of the period, so the gain is 130 - 90 = 40, not
    // the 30 over its cost of 100.
    storePrices("DS01.QXP", {{date(1989, 12, 29), 9}, {date(1990, 12, 31), 10}});
    storePortfolio("GROWTH", {lot("HS01", 10, 100, date(1989, 1, 2), date(1990, 6, 1), 130)});
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 12, 31));
    run();
    // Sold for 130.00 after a beginning value of 90.00.
    expectAt(5, 49, "        90.00");
    expectAt(5, 64, "        40.00(G)");
    expectAt(6, 28, "    10.000");
    // No ending value; the rate over the five months it was held in the period.
    expectAt(6, 39, " item sold" + std::string(15, ' ') + "141.70%  141.70%");

    // The gains format still lists the lot but leaves its value and gain columns blank.
    runAfter({kTab});
    expectAt(5, 23, "             ");
    expectAt(5, 37, "    10.000" + std::string(34, ' '));
    expectAt(6, 27, "JAN-02-89  item sold" + std::string(34, ' '));
}

TEST_F(ReportList, QuitLeavesWithoutRewritingTheControlFile) {
    storeStocks(1);
    // The remembered names are blanked so that GROWTH comes only from the keys typed below.
    control.setActivePortfolio("");
    control.setReportPortfolio(0, "");
    h.platform.type("GROWTH\r\r\r").type(typedDate(1990, 12, 31)).type("YQ");
    const testing::Outcome outcome = run();
    EXPECT_EQ(outcome.end, testing::Outcome::End::Exited);
    // The name is still eight blanks on disk, so quitting has not saved the one typed.
    EXPECT_EQ(controlOnDisk().reportPortfolio(0), "        ");
}

TEST_F(ReportList, LossesAndMissingPricesShowInTheSteadyMessageColour) {
    storeStocks(1);
    // 10.000 x 10 is 100.00 against a cost of 100.004: no gain or loss shown.
    storePortfolio("GROWTH", {lot("HS01", 10, 100.004, date(1989, 1, 2)), lot("HS01", 10, 150, date(1989, 1, 3)),
                              lot("HXX", 1, 10, date(1989, 1, 3))});
    typeSelection(typedDate(1990, 1, 1), typedDate(1990, 12, 31));
    run();
    // S01 has no price at the beginning: valued at cost, "missing".
    expectAt(5, 64, "         0.00   ");
    // The second S01 lot, valued at its cost of 150.00, has lost 50.00.
    expectAt(8, 42, "missing");
    expectAt(8, 64, "        50.00(L)");
    expectAt(11, 1, "**not found in catalog**");
    // The steady colour is the message colour without its blink bit.
    const int steady = h.module.colours.messageFg & ~kit::kBlink;
    EXPECT_EQ(screen().foreground(8, 42), steady);
    // The amount ends in column 76, so column 77 is the start of the (L) mark.
    EXPECT_EQ(screen().foreground(8, 77), steady);
    // A difference that rounds to 0.00 has no mark and keeps the normal colour.
    EXPECT_EQ(screen().foreground(5, 73), h.module.colours.normalFg);
    EXPECT_EQ(screen().foreground(11, 1), steady);
    EXPECT_EQ(screen().foreground(2, 74), steady) << "(L)OSS in the headings";
}

}  // namespace
}  // namespace th::reports::fixtures
