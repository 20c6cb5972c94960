/*
 * Tests deleting a security with scripted keys, from the questions on the screen to the files left
 * in the sandbox. The questions come in a fixed order: the daily file, the weekly file, then the
 * catalog entry; a file is asked about only if the entry has a capacity for it. Once an entry is
 * gone, the list closes the gap and selects a neighbour, which a table of window positions checks.
 * Each run starts the program anew from the stored catalog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/price_series.h"
#include "tests/select/select_fixture.h"
#include "tests/support/case_name.h"

namespace th::select {
namespace {

using th::testing::PrintTo;
using platform::script::kDown;
using platform::script::kEsc;
using testing::Outcome;

struct DeleteSecurity : SelectProgram {
    // An empty price history file of the given records.
    void storePriceFile(const std::string& name, int records) {
        const std::optional<PriceSeries> series = emptySeries(71003, name[0] == 'W' ? 7 : 1);
        ASSERT_TRUE(series);
        h.sandbox.write(name, priceFileImage(*series, records));
    }
};

TEST_F(DeleteSecurity, WarnsAboutOpenPositionsAndAsksForTheEntryAlone) {
    // No capacities are given, so no question about a price file comes before the one about the
    // entry.
    storeCatalog({security('H', "ABC"), security('H', "DEF")});
    screen().type("d");
    run();
    EXPECT_EQ(text(19, 1, 80), "*** WARNING *** This function does not check for the presence of open positions ");
    EXPECT_EQ(screen().foreground(19, 1), 15);
    EXPECT_EQ(screen().foreground(19, 17), 7);
    EXPECT_EQ(text(20, 1, 79), "still existing in the selected security. If open positions still exist, reports");
    EXPECT_EQ(text(21, 1, 79), "may have data items such as security name and current prices omitted from them.");
    EXPECT_EQ(text(24, 1, 53), "Delete security data from the catalog (Y=Yes, N=No)? ");

    screen().type("dy");
    run();
    EXPECT_EQ(storedSymbols(), std::vector<std::string>{"DEF"});
    EXPECT_EQ(symbolOnRow(5), "DEF");
    EXPECT_EQ(symbolOnRow(6), "");
    EXPECT_TRUE(highlighted(5, 17));
    EXPECT_EQ(text(25, 67, 13), "   1/127 full");
    EXPECT_EQ(text(21, 1, 20), "A=Add a new security");
}

TEST_F(DeleteSecurity, ACompositeIndexHasNoWarning) {
    storeCatalog({security('N', "DOW")});
    screen().type("d");
    run();
    EXPECT_EQ(text(19, 1, 80), std::string(80, ' '));
    EXPECT_EQ(text(24, 1, 37), "Delete security data from the catalog");
}

TEST_F(DeleteSecurity, EveryTypeUpToPreciousMetalsIsWarnedAbout) {
    // M and N are the two sides of the limit: of the types tried, M is the last with a warning.
    const std::pair<char, bool> cases[] = {{'A', true}, {'L', true}, {'M', true}, {'N', false}, {'O', false}};
    for (const auto& [type, warned] : cases) {
        storeCatalog({security(type, "ABC")});
        screen().type("d");
        run();
        EXPECT_EQ(text(19, 1, 15) == "*** WARNING ***", warned) << type;
        EXPECT_EQ(text(24, 1, 37), "Delete security data from the catalog") << type;
    }
}

TEST_F(DeleteSecurity, EachFileIsAskedForAndRemovedOnItsOwn) {
    storeCatalog({security('H', "ABC", 40, 50)});
    storePriceFile("DABC.QXP", 40);
    storePriceFile("WABC.QXP", 50);
    screen().type("d");
    run();
    EXPECT_EQ(text(24, 1, 48), "Delete  daily  price history file (Y=Yes, N=No)?");

    screen().type("dy");
    run();
    EXPECT_EQ(text(24, 1, 48), "Delete  weekly price history file (Y=Yes, N=No)?");
    EXPECT_EQ(text(5, 66, 14), "    0      50 ");

    // The run before stopped at the weekly question without storing the catalog, so the daily
    // question comes again. The answers are y for the daily file, n for the weekly one and n for
    // the entry.
    screen().type("dynn");
    run();
    EXPECT_FALSE(h.sandbox.exists("DABC.QXP"));
    EXPECT_TRUE(h.sandbox.exists("WABC.QXP"));
    ASSERT_EQ(stored().entries.size(), 1u);
    EXPECT_EQ(stored().entries[0].dailyCapacity(), 0);
    EXPECT_EQ(stored().entries[0].weeklyCapacity(), 50);
}

TEST_F(DeleteSecurity, EscAtTheDailyQuestionChangesNothing) {
    storeCatalog({security('H', "ABC", 40, 50)});
    storePriceFile("DABC.QXP", 40);
    screen().type("d").press(kEsc).type("x");
    run();
    EXPECT_TRUE(h.sandbox.exists("DABC.QXP"));
    EXPECT_EQ(stored().entries[0].dailyCapacity(), 40);
}

TEST_F(DeleteSecurity, EscAtTheWeeklyQuestionStillStoresTheRemovedDailyFile) {
    storeCatalog({security('H', "ABC", 40, 50)});
    storePriceFile("DABC.QXP", 40);
    storePriceFile("WABC.QXP", 50);
    // Esc ends the sequence but does not undo the yes given before it. The daily file is gone, so
    // its capacity must be stored as 0, or the catalog would still claim a history for it.
    screen().type("dy").press(kEsc);
    run();
    EXPECT_FALSE(h.sandbox.exists("DABC.QXP"));
    EXPECT_TRUE(h.sandbox.exists("WABC.QXP"));
    EXPECT_EQ(stored().entries[0].dailyCapacity(), 0);
    EXPECT_EQ(stored().entries[0].weeklyCapacity(), 50);
}

TEST_F(DeleteSecurity, TheTagGoesWithTheSecurity) {
    storeCatalog(numberedStocks(3));
    screen().type("t");
    run();
    EXPECT_EQ(text(25, 41, 4), " S01");
    // These stocks have one file question: n keeps the file, then y removes the entry that t has
    // just tagged.
    screen().type("tdny");
    run();
    EXPECT_EQ(text(25, 41, 26), std::string(26, ' '));
    EXPECT_EQ(stored().header.rsTagIndex, 0);
}

TEST_F(DeleteSecurity, TheOnlyEntryLeavesAnEmptyList) {
    storeCatalog(numberedStocks(1));
    screen().type("dny");
    run();
    EXPECT_EQ(stored().header.entryCount, 0);
    EXPECT_EQ(text(5, 1, 80), std::string(80, ' '));
    EXPECT_EQ(text(25, 67, 13), "   0/127 full");
    screen().type("d");
    run();  // the add sequence runs first on an empty catalog
    EXPECT_EQ(text(1, 21, 37), "VIEW SCREEN FOR INDIVIDUAL SECURITIES");
}

struct CloseUp {
    const char* name;
    int entries, top, selected;
    std::vector<std::string> shown;  // rows 5 on, after the delete
    std::string selectedAfter;
};

class ClosingUp : public DeleteSecurity, public ::testing::WithParamInterface<CloseUp> {};

TEST_P(ClosingUp, ClosesTheGapAndSelectsANeighbour) {
    const CloseUp& closeUp = GetParam();
    // Set before storeCatalog, so that the program starts with this window and selection.
    header.topIndex = closeUp.top;
    header.selectedIndex = closeUp.selected;
    std::vector<SecurityRecord> entries = numberedStocks(closeUp.entries);
    // Without a capacity there is no file question, so the y in the script answers the one about
    // the entry.
    for (SecurityRecord& entry : entries) entry.setDailyCapacity(0);
    storeCatalog(entries);
    screen().type("dy");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    for (std::size_t i = 0; i < 13; ++i) {
        const std::string expected = i < closeUp.shown.size() ? closeUp.shown[i] : "";
        EXPECT_EQ(symbolOnRow(5 + static_cast<int>(i)), expected) << "row " << 5 + i;
    }
    // Comparing for equality checks both that the selected row is highlighted and that no other
    // row is.
    for (int row = 5; row <= 17; ++row)
        EXPECT_EQ(highlighted(row, 17), symbolOnRow(row) == closeUp.selectedAfter) << "row " << row;
    EXPECT_EQ(stored().header.entryCount, closeUp.entries - 1);
}

// Entries are numbered from 1, so the default skip of 0 leaves nothing out. symbols(4, 17, 5)
// gives S04 and S06 to S17, 13 names for 13 rows.
std::vector<std::string> symbols(int first, int last, int skip = 0) {
    std::vector<std::string> result;
    for (int i = first; i <= last; ++i)
        if (i != skip) result.push_back((i < 10 ? "S0" : "S") + std::to_string(i));
    return result;
}

// With top 5 the window shows 5 to 17, and entry 11 is its middle row. Deleting 11 brings S04 in
// at the top and selects S10; deleting 14 brings S18 in at the bottom and selects S15. The ends of
// the list override this: a window starting at 1 has nothing above it and fills from below, while
// one that shows the last entry, such as 28 to 40, fills from above.
INSTANTIATE_TEST_SUITE_P(
    DeleteSecurity, ClosingUp,
    ::testing::Values(CloseUp{"LastOfTwentyMovesTheWindowDown", 20, 8, 20, symbols(7, 19), "S19"},
                      CloseUp{"TopRowOfTheUpperHalfBringsTheEntryAbove", 40, 5, 5, symbols(4, 17, 5), "S04"},
                      CloseUp{"LowerHalfBringsTheNextEntryUp", 40, 1, 10, symbols(1, 14, 10), "S11"},
                      CloseUp{"FirstPageAlwaysMovesUp", 40, 1, 1, symbols(2, 14), "S02"},
                      CloseUp{"ShortListLosesItsLastRow", 5, 1, 5, symbols(1, 4), "S04"},
                      CloseUp{"ShortListMiddle", 5, 1, 3, symbols(1, 5, 3), "S04"},
                      CloseUp{"ExactMiddleRowCountsAsUpperHalf", 40, 5, 11, symbols(4, 17, 11), "S10"},
                      CloseUp{"LowerHalfOfALaterWindowBringsTheNextEntryUp", 40, 5, 14, symbols(5, 18, 14), "S15"},
                      CloseUp{"WindowEndingBeforeTheLastEntryMovesUp", 40, 27, 36, symbols(27, 40, 36), "S37"},
                      CloseUp{"WindowShowingTheLastEntryMovesDown", 40, 28, 37, symbols(27, 40, 37), "S36"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace th::select
