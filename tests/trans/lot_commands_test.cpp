#include "trans/lot_commands.h"

#include <gtest/gtest.h>

#include "tests/trans/sale_fixtures.h"

#include <string>
#include <vector>

#include "kit/entry.h"
#include "tests/support/harness.h"

namespace th::trans {
namespace {

using fixtures::kBought;
using fixtures::lot;
using testing::Harness;
using testing::messageShown;

constexpr double kDecember1st1990 = 70335;

// Common stock ACME (entry 1) and mutual fund FUND (entry 2), both priced;
// the portfolio holds ACME lots of 10 and 20 shares, then as many FUND lots
// as the fill asks for.
struct Desk {
    Harness h{kit::traits::kTransactions};
    CatalogKeys keys;
    Portfolio portfolio = newPortfolio(31);
    int placedOn = 0, windowRedraws = 0, totals = 0;

    explicit Desk(int fill) {
        h.module.today = kit::todayDateNumber(h.module);
        keys.entryCount = 2;
        keys.keys[1] = {"HACME   ", 1, 30};
        keys.keys[2] = {"IFUND   ", 1, 50};
        portfolio.lotCount = 0;
        portfolio.insertLot(lot("HACME", 1, 10, 100));
        portfolio.insertLot(lot("HACME", 1, 20, 200, kBought + 1));
        for (int i = 0; i < fill; ++i) portfolio.insertLot(lot("IFUND", 2, 1, 50));
        portfolio.lotsChanged = false;
    }
    CommandScreen screen() {
        return {[] {}, [](bool) {}, [this](int k) { placedOn = k; }, [this] { ++windowRedraws; },
                [this] { ++totals; }};
    }
    // Types the text, each "|" an Enter, and sells from the lot.
    CommandEnd sell(int selected, std::string_view keys) {
        type(keys);
        CommandEnd end{};
        h.run([&](kit::Module& m) { end = sellUnits(m, portfolio, this->keys, selected, screen()); });
        return end;
    }
    CommandEnd adjust(int selected, std::string_view keys) {
        type(keys);
        CommandEnd end{};
        h.run(
            [&](kit::Module& m) { end = applyDistributionOrSplit(m, portfolio, this->keys, selected, screen()); });
        return end;
    }
    void type(std::string_view keys) {
        for (const char c : keys)
            c == '|' ? h.platform.press(platform::script::kEnter) : h.platform.type(std::string(1, c));
    }
};

// The keys of a sale on December 1, 1990, for 600.00.
std::string saleKeys(std::string_view methodAndUnits) { return std::string(methodAndUnits) + "120190|600|"; }

TEST(SellCommand, AFullPortfolioSellsWholeLotsButBreaksNoneUp) {
    struct Case {
        const char* what;
        std::string keys;
        bool sold;
    };
    const Case cases[] = {
        {"the selected lot whole", saleKeys("s|"), true},
        {"part of the selected lot", saleKeys("s5|"), false},
        {"first-in first-out closing one lot exactly", saleKeys("f10|"), false},
        {"last-in first-out selling everything", saleKeys("l|"), true},
        {"entire holdings", saleKeys("e"), true},
    };
    for (const Case& c : cases) {
        Desk desk(29);
        ASSERT_TRUE(desk.portfolio.isFull());
        const Portfolio before = desk.portfolio;
        EXPECT_EQ(desk.sell(1, c.keys), CommandEnd::UsedDialogueRows) << c.what;
        EXPECT_EQ(desk.portfolio.size(), 31) << c.what;
        if (c.sold) {
            EXPECT_EQ(desk.portfolio.lot(1).record.saleDate(), kDecember1st1990) << c.what;
            EXPECT_TRUE(desk.portfolio.lotsChanged) << c.what;
            EXPECT_EQ(desk.windowRedraws, 1) << c.what;
            EXPECT_EQ(desk.totals, 1) << c.what;
        } else {
            EXPECT_EQ(messageShown(desk.h), "Can't break up a lot, file is full!") << c.what;
            for (int i = 1; i <= 31; ++i) EXPECT_EQ(desk.portfolio.lot(i), before.lot(i)) << c.what;
            EXPECT_FALSE(desk.portfolio.lotsChanged) << c.what;
            EXPECT_EQ(desk.totals, 0) << c.what;
        }
    }
}

TEST(SellCommand, ABrokenUpLotBecomesTheSelectedLot) {
    Desk desk(3);
    desk.sell(2, saleKeys("f15|"));
    ASSERT_EQ(desk.portfolio.size(), 6);
    EXPECT_EQ(desk.placedOn, 2);
    EXPECT_EQ(desk.windowRedraws, 0);
    EXPECT_EQ(desk.totals, 1);
    EXPECT_DOUBLE_EQ(desk.portfolio.lot(1).record.netProceeds(), 400);
    EXPECT_DOUBLE_EQ(desk.portfolio.lot(2).record.unitsSold(), 5);
    EXPECT_DOUBLE_EQ(desk.portfolio.lot(2).record.netProceeds(), 200);
    EXPECT_TRUE(desk.portfolio.lot(3).record.isOpen());
    EXPECT_DOUBLE_EQ(desk.portfolio.lot(3).record.rawUnits(), 15);
}

TEST(SellCommand, RefusalsComeBeforeAnyQuestion) {
    Desk desk(1);
    desk.portfolio.lot(3).record.setLotKey("AMONEY  ");
    EXPECT_EQ(desk.sell(3, ""), CommandEnd::RefusedAtOnce);
    EXPECT_EQ(messageShown(desk.h), "Can't (S)ell this type of security.");
    EXPECT_EQ(desk.h.platform.row(20), std::string(80, ' '));
}

TEST(DistributionOrSplitCommand, ChangesTheCatalogKeyAndShowsTheNote) {
    Desk desk(1);
    desk.adjust(2, "s3|2|y");  // common stock: split chosen; the note waits
    EXPECT_EQ(desk.keys.key(1).unitMultiplier, 1.5);
    EXPECT_EQ(desk.keys.key(1).currentPrice, 20);
    EXPECT_EQ(desk.keys.key(2).unitMultiplier, 1);
    EXPECT_TRUE(desk.keys.catalogChanged);
    EXPECT_FALSE(desk.portfolio.lotsChanged);
    EXPECT_EQ(desk.windowRedraws, 1);
    EXPECT_EQ(desk.totals, 0);
    EXPECT_EQ(desk.h.platform.row(23).substr(0, 47), "Esc key and then press A when you see the menu.");

    Desk preferred(1);
    preferred.portfolio.lot(3).record.setLotKey("GPREF   ");
    EXPECT_EQ(preferred.adjust(3, ""), CommandEnd::RefusedAtOnce);
    EXPECT_EQ(messageShown(preferred.h), "Can't apply distribution or split here.");
}

}  // namespace
}  // namespace th::trans
