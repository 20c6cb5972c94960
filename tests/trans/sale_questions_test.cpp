/*
 * Drives the questions of a sale with scripted keys and checks the Sale that comes back, or that
 * none does. The order is method, units, date, proceeds; a single open lot skips the method, and
 * entire holdings skips the units. Keys must be queued before ask, which runs the questions until
 * they return or the script runs out. The screen rows and messages can be read afterwards.
 */
#include "trans/sale_questions.h"

#include <gtest/gtest.h>

#include "tests/trans/sale_fixtures.h"

#include <optional>
#include <string>
#include <vector>

#include "kit/typed_entry.h"
#include "tests/support/harness.h"
#include "trans/traits.h"

namespace th::trans {
namespace {

using fixtures::openSaleLot;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::messageShown;
using testing::Outcome;

constexpr double kDecember1st1990 = 70335;
const SecurityLine kAcme{"ACME", "ACME CORPORATION"};

// The transaction screen's part in the help: counted, not drawn.
struct Screen {
    int plainItems = 0;
    std::vector<bool> restores;
    // Both hooks keep a pointer to this Screen, so it must outlive the questions and stay where it
    // is.
    SaleHelpHooks hooks() {
        return {[this] { ++plainItems; }, [this](bool pagesShown) { restores.push_back(pagesShown); }};
    }
};

// One scripted run. The sale is set only when askSale returns, so it also stays empty if the
// script ends at an open question; outcome tells the two apart.
struct SaleRun {
    Harness h{kTraits};
    Screen screen;
    std::optional<Sale> sale;
    Outcome outcome;

    // Must come before the questions, which are given the module and so see this date as today.
    explicit SaleRun() { h.module.today = kit::todayDateNumber(h.module); }
    Outcome ask(const std::vector<SaleLot>& group, int selected) {
        outcome = h.run([&](kit::Module& m) { sale = askSale(m, group, selected, kAcme, screen.hooks()); });
        return outcome;
    }
    std::string rowText(int row) const {
        const std::string text = h.platform.row(row);
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

TEST(SaleQuestions, TheOnlyOpenLotIsSoldWithoutAskingTheMethod) {
    SaleRun run;
    run.h.platform.type("40").press(kEnter).type("120190").press(kEnter).type("500").press(kEnter);
    // A sale date marks a lot as closed. The middle lot is the only open one, so the first key
    // typed already answers the units question. The selected index counts from 0 within the group.
    SaleLot sold = openSaleLot(5, 50);
    sold.saleDate = kDecember1st1990;
    run.ask({sold, openSaleLot(100, 1000), sold}, 1);
    ASSERT_TRUE(run.sale);
    EXPECT_EQ(run.sale->method, SaleMethod::SelectedLot);
    EXPECT_EQ(run.sale->units, 40);
    EXPECT_EQ(run.sale->date, kDecember1st1990);
    EXPECT_EQ(run.sale->proceeds, 500);
    EXPECT_EQ(run.rowText(20), "ACME ACME CORPORATION") << "the security sold, above the questions";
    EXPECT_EQ(run.rowText(21).substr(0, 55), "How many shares - or other units - do you want to sell?");
}

TEST(SaleQuestions, MethodKeyThenEnterAloneSellsAllOpenUnits) {
    const std::vector<SaleLot> group{openSaleLot(10, 100), openSaleLot(20, 200.5)};
    SaleRun named;
    // No keys are queued, so the run stops at the first question and its screen can be read.
    named.ask(group, 0);
    EXPECT_EQ(named.rowText(24), "ACME ACME CORPORATION") << "the security sold, below the method question";

    SaleRun asking;
    asking.h.platform.type("x").type("f");
    EXPECT_EQ(asking.ask(group, 0).end, Outcome::End::ScriptEnded);
    EXPECT_EQ(asking.h.platform.beeps(), 1) << "the wrong key";
    EXPECT_EQ(asking.rowText(20), "How do you want to allocate the shares (or other units) to be sold? f");
    EXPECT_EQ(asking.rowText(22), "(You now own   30.000 shares with a total cost of    300.50).");

    SaleRun run;
    // Enter alone at the units takes all that is open, 10 + 20 = 30. The proceeds are rounded to
    // the cent, 100.456 to 100.46.
    run.h.platform.type("f").press(kEnter).type("120190").press(kEnter).type("100.456").press(kEnter);
    run.ask(group, 0);
    ASSERT_TRUE(run.sale);
    EXPECT_EQ(run.sale->method, SaleMethod::FirstInFirstOut);
    EXPECT_EQ(run.sale->units, 30);
    EXPECT_DOUBLE_EQ(run.sale->proceeds, 100.46);
    // The question fills the first 55 columns, so the units taken by Enter alone are shown right
    // behind it.
    EXPECT_EQ(run.h.platform.row(21).substr(55, 11), "    30.000 ");
}

TEST(SaleQuestions, TypedUnitsAreCutToThousandthsAndEntireHoldingsAsksNone) {
    SaleRun cut;
    cut.h.platform.type("s").type("2.3459").press(kEnter).type("120190").press(kEnter).type("9").press(kEnter);
    cut.ask({openSaleLot(10, 100), openSaleLot(20, 200)}, 0);
    ASSERT_TRUE(cut.sale);
    // Cut, not rounded: rounding would give 2.346.
    EXPECT_DOUBLE_EQ(cut.sale->units, 2.345);

    SaleRun entire;
    entire.h.platform.type("E").type("120190").press(kEnter).type("9").press(kEnter);
    entire.ask({openSaleLot(10, 100), openSaleLot(20, 200)}, 1);
    ASSERT_TRUE(entire.sale);
    EXPECT_EQ(entire.sale->method, SaleMethod::EntireHoldings);
    EXPECT_EQ(entire.sale->units, 30);
    EXPECT_EQ(entire.sale->selected, 1);
}

TEST(SaleQuestions, OwnedUnitsOffTheThousandthsAreSoldWithEnterAlone) {
    const std::vector<SaleLot> group{openSaleLot(52.4999999, 100)};  // as a distribution leaves them
    SaleRun typed;
    // 52.500 is what the holding looks like in thousandths, yet it is more than the 52.4999999
    // owned and is refused.
    typed.h.platform.type("52.500").press(kEnter);
    EXPECT_EQ(typed.ask(group, 0).end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(typed.h), "Too big or too small.");

    SaleRun all;
    all.h.platform.press(kEnter).type("120190").press(kEnter).type("1").press(kEnter);
    all.ask(group, 0);
    ASSERT_TRUE(all.sale);
    // The exact holding is sold here. Cut to thousandths like typed units, it would be 52.499 and
    // leave a sliver of the lot open.
    EXPECT_EQ(all.sale->units, 52.4999999);
}

TEST(SaleQuestions, ADateBeforeThePurchaseIsAskedAgain) {
    SaleRun run;
    // April 1, 1990 is 70091, before the purchase on 70100.
    run.h.platform.type("5").press(kEnter).type("040190").press(kEnter);
    EXPECT_EQ(run.ask({openSaleLot(100, 1000)}, 0).end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(run.h), "Sale can not be earlier than purchase");
    EXPECT_EQ(run.rowText(22), "Please enter the date of sale (6 digits, mmddyy format):");
}

TEST(SaleQuestions, EscOrNothingToSellEndsTheSale) {
    // Two open lots bring up the method question, so each script starts there and gives up at a
    // later point than the one before, or with a different answer.
    const std::vector<std::vector<platform::Key>> endings{
        {kEsc},                                                          // at the method
        {platform::Key::plain('s'), kEsc},                               // at the units
        {platform::Key::plain('s'), platform::Key::plain('0'), kEnter},  // nothing sold
        {platform::Key::plain('l'), kEnter, kEnter},                     // Enter alone at the date
        {platform::Key::plain('l'), kEnter, platform::Key::plain('1'), platform::Key::plain('2'),
         platform::Key::plain('0'), platform::Key::plain('1'), platform::Key::plain('9'),
         platform::Key::plain('0'), kEnter, kEsc},  // at the proceeds
    };
    for (const auto& keys : endings) {
        SaleRun run;
        for (const platform::Key k : keys) run.h.platform.press(k);
        EXPECT_EQ(run.ask({openSaleLot(10, 100), openSaleLot(20, 200)}, 0).end, Outcome::End::Returned);
        EXPECT_FALSE(run.sale);
    }
    // Lots of no units, as only a damaged file holds them, leave no
    // proceeds to share out.
    for (const std::string_view keys : {"e", "s\r", "l\r"}) {
        SaleRun run;
        run.h.platform.type(keys);
        // The scripts hold no key for the date. Returned, and not ScriptEnded, proves that the
        // sale ends before that question when there are no units.
        EXPECT_EQ(run.ask({openSaleLot(0, 100), openSaleLot(0, 200)}, 0).end, Outcome::End::Returned) << keys;
        EXPECT_FALSE(run.sale) << keys;
    }
}

TEST(SaleQuestions, HelpKeyHandsTheScreenBackAndAsksAgain) {
    SaleRun run;  // no help file in the sandbox
    run.h.platform.type("h").press(kEsc);
    run.ask({openSaleLot(10, 100), openSaleLot(20, 200)}, 0);
    EXPECT_FALSE(run.sale);
    EXPECT_EQ(run.screen.plainItems, 1);
    // False reports that no help pages were shown; the hook is called all the same, once.
    EXPECT_EQ(run.screen.restores, std::vector<bool>{false});
    // Esc both clears that message and answers the repeated method question, which ends the sale.
    EXPECT_EQ(messageShown(run.h), "");  // "Help screen not available." went with the next key
    EXPECT_EQ(run.rowText(21), "S=Selected purchase lot only (all or part)    L=Last -in, first-out");
}

}  // namespace
}  // namespace th::trans
