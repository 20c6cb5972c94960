/*
 * Checks the entry of a portfolio name at two levels: portfolioNameError as a plain function that
 * returns a message or nothing, and enterPortfolio run on its own in a harness, without the menu
 * around it. The harness keeps its module after a run, so the tests read the stored name from the
 * control record there, and what one run leaves is still present for the next.
 */
#include "menu/portfolio_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kit/control_record.h"
#include "tests/support/harness.h"

namespace th::menu {
namespace {

using platform::script::kBackspace;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::Outcome;

TEST(PortfolioName, RefusesOtherCharactersAndTheNamesOfTheSuitesFiles) {
    struct Case {
        const char* name;
        const char* message;  // nullptr: accepted
    };
    // INDE, CATALO, DIRECTR and TRANSAC are one letter short of a reserved word and pass. A
    // reserved word also counts inside a longer name, as in MYINDEX. Both rules would refuse
    // "INDEX.", and its message shows that the characters are checked first.
    const Case cases[] = {
        {"GROWTH", nullptr},
        {"A", nullptr},
        {"12345678", nullptr},
        {"INDE", nullptr},
        {"CATALO", nullptr},
        {"DIRECTR", nullptr},
        {"TRANSAC", nullptr},
        {"INDEX", "Reserved name not allowed."},
        {"MYINDEX", "Reserved name not allowed."},
        {"INDEX2", "Reserved name not allowed."},
        {"CATALOG", "Reserved name not allowed."},
        {"CATALOG1", "Reserved name not allowed."},
        {"DIRECTRY", "Reserved name not allowed."},
        {"TRANSACT", "Reserved name not allowed."},
        {"MY FUND", "Invalid portfolio name."},
        {"FUND ", "Invalid portfolio name."},
        {"A.B", "Invalid portfolio name."},
        {"FUND[", "Invalid portfolio name."},
        {"INDEX.", "Invalid portfolio name."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::string_view> message = portfolioNameError(c.name);
        if (c.message) {
            ASSERT_TRUE(message.has_value());
            EXPECT_EQ(*message, c.message);
        } else {
            // The message is read here when the check has failed, and in that case there is one to
            // read.
            EXPECT_FALSE(message.has_value()) << *message;
        }
    }
}

struct PortfolioEntry : ::testing::Test {
    PortfolioEntry() { h.module.control = kit::defaultControlRecord(); }
    Outcome enter() {
        return h.run([](kit::Module& m) { enterPortfolio(m); });
    }
    std::string message() const { return h.platform.row(25).substr(0, 40); }
    Harness h;
};

TEST_F(PortfolioEntry, AcceptedNameIsStoredPaddedAndShownOnTheMenu) {
    h.platform.type("growth");
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::Returned);
    EXPECT_EQ(h.module.control.text(57, 8), "GROWTH  ");
    // The string from row() is counted from 0 while background() counts columns from 1: offset 36
    // with length 10 is columns 37 to 46, the highlighted field.
    EXPECT_EQ(h.platform.row(15).substr(36, 10), " GROWTH   ");
    EXPECT_EQ(h.platform.background(15, 37), 7);
    EXPECT_EQ(h.platform.background(15, 46), 7);
    EXPECT_EQ(h.platform.row(24).substr(0, 59), "created for you later.  The active portfolio for update is:");
}

TEST_F(PortfolioEntry, RefusedNameIsKeptForCorrection) {
    h.platform.type("myindex");
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), "Reserved name not allowed.              ");
    EXPECT_EQ(h.platform.row(24).substr(60, 8), "MYINDEX ");

    h.platform.type("myindex");
    h.platform.press(kEnter);
    // Three backspaces turn MYINDEX into MYIN, and the two letters make it MYINIE, which no longer
    // contains INDEX. Had the refused name been cleared, the result would be IE.
    for (int i = 0; i < 3; ++i) h.platform.press(kBackspace);
    h.platform.type("ie");
    h.platform.press(kEnter);
    EXPECT_EQ(enter().end, Outcome::End::Returned);
    EXPECT_EQ(h.module.control.activePortfolio(), "MYINIE  ");
}

TEST_F(PortfolioEntry, EscAndEnterAloneKeepTheName) {
    for (platform::Key key : {kEsc, kEnter}) {
        // The second half of a pass leaves GROWTH in the record, so the name is cleared again for
        // the next key.
        h.module.control.setActivePortfolio("");
        h.platform.press(key);
        EXPECT_EQ(enter().end, Outcome::End::Returned);
        EXPECT_EQ(message(), "No active portfolio has been specified. ");
        EXPECT_FALSE(h.module.control.hasActivePortfolio());

        h.module.control.setActivePortfolio("GROWTH");
        h.platform.press(key);
        // The run above has already brought up a message, so silence is judged by the beep count
        // taken just before the next run.
        const int beeps = h.platform.beeps();
        EXPECT_EQ(enter().end, Outcome::End::Returned);
        EXPECT_EQ(h.platform.beeps(), beeps) << "no message with a portfolio named";
        EXPECT_EQ(h.module.control.activePortfolio(), "GROWTH  ");
    }
}

}  // namespace
}  // namespace th::menu
