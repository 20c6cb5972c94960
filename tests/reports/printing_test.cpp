#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/reports_fixture.h"

namespace th::reports::fixtures {
namespace {

struct Printing : ReportsProgram {
    Printing() {
        remember({"GROWTH"});
        storeCatalog({security('G', "ABC", "ABC CORP"), security('H', "ABC", "ABC CORP"),
                      security('I', "ABC", "ABC CORP")});
    }
    // Lots of ABC, of the types in turn.
    void storeLots(int count, const std::string& beginDate = "", std::string_view types = "H") {
        std::vector<trans::LotRecord> lots;
        lots.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i)
            lots.push_back(lot(types[static_cast<std::size_t>(i) % types.size()] + std::string("ABC"), 10, 100,
                               date(1989, 1, 2) + i));
        storePortfolio("GROWTH", lots);
        storePrices("DABC.QXP", {{date(1990, 12, 31), 12}});
        typeSelection(beginDate, typedDate(1990, 12, 31));
    }
    // The printout from `from` on cut at its form feeds.
    std::vector<std::string> pages(std::size_t from = 0) const {
        std::vector<std::string> result{""};
        for (char c : h.platform.printed().substr(from)) {
            if (c == '\f')
                result.emplace_back();
            else
                result.back() += c;
        }
        return result;
    }
    static int count(const std::string& text, std::string_view what) {
        int n = 0;
        for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(Printing, FortyLotsFillPagesOfEighteenWithTheTotalsOnTheThird) {
    storeLots(40);
    h.platform.type("PN");
    run();
    const std::vector<std::string> printed = pages();
    ASSERT_EQ(printed.size(), 4u);  // three pages and what follows the last form feed
    EXPECT_EQ(count(printed[0], "ABC CORP"), 18);
    EXPECT_EQ(count(printed[1], "ABC CORP"), 18);
    EXPECT_EQ(count(printed[2], "ABC CORP"), 4);
    EXPECT_EQ(printed[3], "");
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(
            printed[static_cast<std::size_t>(page)].rfind("PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT", 0),
            0u);
    EXPECT_EQ(count(printed[2], "TOTALS   "), 1);
    // Headings (4 lines), 18 lots of 2 lines, an empty line between lots.
    EXPECT_EQ(count(printed[0], "\r\n"), 4 + 18 * 3);
    // The totals follow two empty lines and a rule.
    EXPECT_NE(printed[2].find("\r\n\r\n\r\n" + std::string(79, '-') + "\r\n"), std::string::npos);
    expectAt(24, 1, "Press appropriate key for required function:");
}

TEST_F(Printing, TotalsThatDoNotFitStartAPageWithTheTitleOnly) {
    storeLots(18);  // the page is full: 5 + 18 x 3 lines
    h.platform.type("PN");
    run();
    const std::vector<std::string> printed = pages();
    ASSERT_EQ(printed.size(), 3u);
    // The title, then headings, rule, one type, rule, totals, an empty line,
    // rule and the warning.
    EXPECT_EQ(count(printed[1], "\r\n"), 1 + 9);
    EXPECT_EQ(printed[1].rfind("PORTFOLIO GAINS/LOSSES", 0), 0u);
    EXPECT_EQ(printed[1].find("NAME OF SECURITY"), std::string::npos);
}

// The totals stay on the last page of lots when their lines fit in its 57
// (a title, 8 lines and the warning in the gains format, a title and 10
// lines in the period report, and a line for each type), and start a page
// of their own otherwise.
TEST_F(Printing, TotalsStartANewPageOnlyWhenTheyDoNotFit) {
    const struct {
        const char* name;
        bool periodReport;
        int lots;
        const char* types;
        std::size_t totalsPage;
    } cases[] = {
        {"GainsFillThePageExactly", false, 14, "H", 0},
        {"GainsOfTwoTypesOneLineTooMany", false, 14, "GH", 1},
        {"PeriodOfThreeTypesFillsThePageExactly", true, 13, "GHI", 0},
        {"PeriodBelowThirteenLots", true, 13, "H", 0},
        {"PeriodBelowFourteenLotsStartsPageTwo", true, 14, "H", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        storeLots(c.lots, c.periodReport ? typedDate(1990, 1, 1) : "", c.types);
        const std::size_t before = h.platform.printed().size();
        h.platform.type("PN");
        run();
        const std::vector<std::string> printed = pages(before);
        ASSERT_GT(printed.size(), c.totalsPage);
        EXPECT_EQ(count(printed[c.totalsPage], "TOTALS   "), 1);
        EXPECT_EQ(count(printed[0], "ABC CORP"), c.lots);
    }
}

TEST_F(Printing, PausingWaitsForEnterBeforeEachPage) {
    storeLots(20);
    h.platform.type("PY\r");
    run();
    EXPECT_TRUE(screen().rowContains(24, "Get printer ready and press Enter to continue."));
    EXPECT_EQ(count(h.platform.printed(), "ABC CORP"), 18);
}

TEST_F(Printing, FailingPrinterShowsAFaultAndTheReportStaysUsable) {
    storeLots(12);
    h.platform.failPrinter(25);
    h.platform.type("PN");
    run();
    EXPECT_EQ(h.platform.printed(), "");
    EXPECT_EQ(message(), testing::messageLine("Printer fault"));
    EXPECT_TRUE(screen().rowContains(24, "Press appropriate key for required function:"));

    runAfter({platform::Key::plain('P'), platform::Key::plain('N'), platform::script::kHome});
    EXPECT_EQ(text(6, 27, 9), "JAN-02-89") << "Home moved to the first lot";
}

}  // namespace
}  // namespace th::reports::fixtures
