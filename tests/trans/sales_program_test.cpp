// Sales, splits and distributions through the whole program, checked in
// the bytes it leaves in the portfolio and the catalog.
#include <gtest/gtest.h>

#include <string>

#include "kit/colours.h"
#include "tests/support/case_name.h"
#include "tests/trans/trans_fixture.h"

namespace th::trans {
namespace {

using fixtures::FileBytes;
using fixtures::portfolioFile;
using fixtures::putLot;
using th::testing::PrintTo;

constexpr double kBought = 70100;  // April 10, 1990
constexpr double kSold = 70335;    // December 1, 1990, typed 120190

// The keys of a sale: the S command, the method and units keys, the date
// December 1, 1990 and the proceeds.
std::string sale(std::string_view methodAndUnits, std::string_view proceeds) {
    return "s" + std::string(methodAndUnits) + "120190\r" + std::string(proceeds) + "\r";
}

struct Sales : TransProgram {
    // Catalog: cash MMF (1), common stock ACME priced 30 (2), mutual fund
    // FUND priced 10 (3). Portfolio: the cash balance, then the ACME lots
    // given, then `funds` lots of FUND; the first ACME lot selected.
    void store(const std::vector<fixtures::LotFields>& acme, int funds = 0, int capacity = 31) {
        storeCatalog({{'A', "MMF"}, {'H', "ACME", 1, 30}, {'I', "FUND", 1, 10}});
        const int count = 1 + static_cast<int>(acme.size()) + funds;
        FileBytes file = portfolioFile(capacity, count, 70300);
        file.int16(1, 15, 1).int16(1, 17, 2);
        putLot(file, 1, {"AMMF", 0, kBought, 500});
        int lot = 2;
        for (const fixtures::LotFields& fields : acme) putLot(file, lot++, fields);
        for (int i = 0; i < funds; ++i) putLot(file, lot++, {"IFUND", 1, kBought, 10});
        storePortfolio(file);
    }
    void expectLot(const FileBytes& file, int lot, const fixtures::LotFields& expected) const {
        const int record = lot + 1;
        EXPECT_EQ(file.textAt(record, 1, 8), (expected.key + "        ").substr(0, 8)) << "lot " << lot;
        EXPECT_DOUBLE_EQ(file.doubleRealAt(record, 9), expected.rawUnits) << "lot " << lot;
        EXPECT_EQ(file.singleAt(record, 17), expected.purchaseDate) << "lot " << lot;
        EXPECT_DOUBLE_EQ(file.doubleRealAt(record, 29), expected.costBasis) << "lot " << lot;
        EXPECT_DOUBLE_EQ(file.doubleRealAt(record, 37), expected.unitsSold) << "lot " << lot;
        EXPECT_EQ(file.singleAt(record, 45), expected.saleDate) << "lot " << lot;
        EXPECT_DOUBLE_EQ(file.doubleRealAt(record, 57), expected.netProceeds) << "lot " << lot;
    }
};

TEST_F(Sales, SellingPartOfALotLeavesTheSoldPartAndItsRemainder) {
    store({{"HACME", 100, kBought, 1000}});
    screen().type(sale("40\r", "500") + "x");
    EXPECT_EQ(runToLeaving(), 'M');
    const FileBytes file = storedPortfolio();
    EXPECT_EQ(file.int16At(1, 9), 3);
    expectLot(file, 2, {"HACME", 40, kBought, 400, 40, kSold, 500});
    expectLot(file, 3, {"HACME", 60, kBought, 600});
    EXPECT_EQ(file.int16At(1, 17), 2) << "the sold part stays selected";
}

// The selection stays where the last command left it, so the commands
// that act on it say which security that is before they ask anything.
TEST_F(Sales, SaleAndSplitNameTheSelectedSecurityFromTheCatalog) {
    for (const std::string_view command : {"s", "d"}) {
        SCOPED_TRACE(command);
        store({{"HACME", 100, kBought, 1000}});
        screen().type(command);
        run();
        EXPECT_TRUE(screen().rowContains(command == "s" ? 20 : 23, "ACME NAME OF ACME"));
    }
}

TEST_F(Sales, ThreeEqualLotsSoldEntirelyShareTheProceedsToTheCent) {
    store({{"HACME", 1, kBought, 5}, {"HACME", 1, kBought + 1, 5}, {"HACME", 1, kBought + 2, 5}});
    screen().type(sale("e", "10") + "x");
    EXPECT_EQ(runToLeaving(), 'M');
    const FileBytes file = storedPortfolio();
    expectLot(file, 2, {"HACME", 1, kBought, 5, 1, kSold, 3.33});
    expectLot(file, 3, {"HACME", 1, kBought + 1, 5, 1, kSold, 3.33});
    expectLot(file, 4, {"HACME", 1, kBought + 2, 5, 1, kSold, 3.34});
}

TEST_F(Sales, ASaleDatedAfterTodayIsTakenOnceConfirmedAndCountsThisYear) {
    store({{"HACME", 10, kBought, 100}});
    screen().type("s\r010591\r");  // January 5, 1991: tomorrow
    run();
    EXPECT_EQ(message(), testing::messageLine("WARNING: Unexpected date value"));
    screen().type("s\r010591\r\r150\r");
    run();
    expectAt(18, 1, "POSITIONS CLOSED THIS YR.");
    expectAt(18, 31, "     100.00 ");
    expectAt(18, 57, "     150.00 ");
    screen().type("s\r010591\r\r150\rx");
    runToLeaving();
    EXPECT_EQ(storedPortfolio().singleAt(3, 45), 71005);
}

TEST_F(Sales, HelpAtTheMethodQuestionGivesTheScreenBackWhole) {
    store({{"HACME", 10, kBought, 100}, {"HACME", 20, kBought + 1, 200}});
    h.sandbox.writeProgramFile("QXSALES3.HLP", "SALES HELP\n");
    screen().type("sh");
    run();
    EXPECT_EQ(text(1, 1, 10), "SALES HELP");
    screen().type("sh").press(platform::script::kEsc);
    run();
    expectAt(1, 1, " ADD/DELETE TRANSACTIONS - QX3.11");
    expectAt(6, 2, "ACME");
    expectAt(20, 1, "How do you want to allocate the shares");
    const kit::ColourRoles colours = kit::colourScheme(0);
    EXPECT_EQ(screen().background(6, 2), colours.highlightBg) << "the selected item is highlighted again";
}

// A hang-up or termination saves what X would: the sales and splits
// confirmed by then, not a sale whose questions were still open.
TEST_F(Sales, TheSessionsEndKeepsTheSalesConfirmedByThen) {
    store({{"HACME", 100, kBought, 1000}});
    screen().type(sale("40\r", "500") + "s10\r120190\r");  // a second sale left at its proceeds
    screen().press(platform::keys::kSessionEnd);
    EXPECT_EQ(run().end, testing::Outcome::End::Exited);
    const FileBytes file = storedPortfolio();
    EXPECT_EQ(file.int16At(1, 9), 3);
    expectLot(file, 2, {"HACME", 40, kBought, 400, 40, kSold, 500});
    expectLot(file, 3, {"HACME", 60, kBought, 600});
}

TEST_F(Sales, TheSessionsEndAtTheNoteAfterASplitKeepsTheSplit) {
    store({{"HACME", 100, kBought, 1000}});
    screen().type("ds3\r2\ry");
    screen().press(platform::keys::kSessionEnd);
    EXPECT_EQ(run().end, testing::Outcome::End::Exited);
    EXPECT_EQ(storedCatalog().singleAt(3, 49), 1.5);
    EXPECT_EQ(storedCatalog().singleAt(3, 53), 20);
}

// A sale in a portfolio with no room left: whole lots are sold, a sale that
// may break a lot up is refused.
struct FullCase {
    std::string name;
    std::string keys;
    bool sold;
};

struct FullPortfolioSale : Sales, ::testing::WithParamInterface<FullCase> {};

TEST_P(FullPortfolioSale, SellsWholeLotsButBreaksNoneUp) {
    const FullCase& c = GetParam();
    store({{"HACME", 10, kBought, 100}, {"HACME", 20, kBought + 1, 200}}, 28);
    screen().type(c.keys);
    run();
    EXPECT_EQ(message(), testing::messageLine(c.sold ? "" : "Can't break up a lot, file is full!"));
    // Again from the start, and out through X.
    screen().type(c.keys + "x");
    runToLeaving();
    const FileBytes file = storedPortfolio();
    EXPECT_EQ(file.int16At(1, 9), 31);
    if (c.sold) {
        EXPECT_EQ(file.singleAt(3, 45), kSold);
    } else {
        for (int record = 2; record <= 32; ++record)
            EXPECT_EQ(file.record(record), portfolio.record(record)) << "record " << record;
    }
}

INSTANTIATE_TEST_SUITE_P(Sales, FullPortfolioSale,
                         ::testing::Values(FullCase{"SelectedLotWhole", sale("s\r", "600"), true},
                                           FullCase{"LastInFirstOutEverything", sale("l\r", "600"), true},
                                           FullCase{"PartOfTheSelectedLot", sale("s5\r", "600"), false},
                                           FullCase{"FirstInFirstOutClosingOneLotExactly", sale("f10\r", "600"),
                                                    false}),
                         [](const auto& info) { return info.param.name; });

// A split or distribution as typed after D, and the multiplier and price
// the catalog holds after the exit.
struct AdjustCase {
    std::string name;
    int lot;  // 2: ACME, common stock priced 30; 3: FUND, mutual fund priced 10
    std::string keys;
    float multiplier, price;
};

struct Adjusting : Sales, ::testing::WithParamInterface<AdjustCase> {};

TEST_P(Adjusting, WritesMultiplierAndPriceToTheCatalogOnly) {
    const AdjustCase& c = GetParam();
    store({{"HACME", 100, kBought, 1000}, {"HACME", 10, kBought + 1, 100, 10, kSold, 150}}, 1);
    FileBytes file = portfolio;
    file.int16(1, 17, static_cast<std::int16_t>(c.lot == 2 ? 2 : 4));
    storePortfolio(file);
    screen().type(c.keys + "x");
    EXPECT_EQ(runToLeaving(), 'M');
    const FileBytes stored = storedCatalog();
    const int entry = c.lot == 2 ? 3 : 4;
    EXPECT_EQ(stored.singleAt(entry, 49), c.multiplier);
    EXPECT_EQ(stored.singleAt(entry, 53), c.price);
    EXPECT_EQ(stored.singleAt(1, 19), kToday) << "the transactions date";
    for (int record = 2; record <= 5; ++record)
        EXPECT_EQ(storedPortfolio().record(record), portfolio.record(record)) << "no lot changes";
}

INSTANTIATE_TEST_SUITE_P(
    Events, Adjusting,
    ::testing::Values(AdjustCase{"ThreeForTwoSplit", 2, "ds3\r2\ry\r", 1.5f, 20},
                      AdjustCase{"FivePercentStockDividend", 2, "ds1.05\ry\r", 1.05f, 28.571f},
                      AdjustCase{"OneForTenReverseSplit", 2, "ds1\r10\ry\r", 0.1f, 300},
                      AdjustCase{"TwoSplitsMultiply", 2, "ds2\r1\ry\rds3\r1\ry\r", 6, 5},
                      AdjustCase{"DistributionOfHalfOnTen", 3, "d10\r.50\ry\r", 1.05f, 9.524f}),
    [](const auto& info) { return info.param.name; });

TEST_F(Sales, SplitShowsEveryLotsNewUnitsAtOnce) {
    store({{"HACME", 100, kBought, 1000}, {"HACME", 10, kBought + 1, 100, 10, kSold, 150}});
    screen().type("ds3\r2\ry");
    run();
    expectAt(6, 10, "  150.000 ");
    expectAt(7, 10, "   15.000 ");  // a closed lot too
    expectAt(6, 46, "    20.000 ");
}

}  // namespace
}  // namespace th::trans
