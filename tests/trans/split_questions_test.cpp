#include "trans/split_questions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/harness.h"
#include "trans/traits.h"

namespace th::trans {
namespace {

using platform::script::kEnter;
using testing::Harness;
using testing::messageShown;
using testing::Outcome;

constexpr int kCommonStock = 8, kMutualFund = 9, kWarrant = 10;

struct FactorRun {
    Harness h{kTraits};
    std::optional<double> factor;

    // Types the text, each "|" an Enter, and asks for a security of the type.
    Outcome ask(int typeNumber, std::string_view keys) {
        for (const char c : keys) c == '|' ? h.platform.press(kEnter) : h.platform.type(std::string(1, c));
        return h.run([&](kit::Module& m) {
            factor = askPriceFactor(m, typeNumber, {"ACME", "ACME CORPORATION"});
        });
    }
    std::string row(int r) const { return h.platform.row(r); }
};

// Before the first question, on a row or at the end of one the dialogue
// leaves free.
TEST(SplitQuestions, TheSecurityIsNamedBeforeTheFirstQuestion) {
    struct Case {
        int type;
        int row, column;
        std::string shown;
    };
    const Case cases[] = {
        {kCommonStock, 23, 1, "ACME ACME CORPORATION"},
        {kMutualFund, 24, 1, "ACME ACME CORPORATION"},
        {kWarrant, 23, 63, "ACME ACME CORPORAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FactorRun run;
        EXPECT_EQ(run.ask(c.type, "").end, Outcome::End::ScriptEnded);
        EXPECT_EQ(run.row(c.row).substr(static_cast<std::size_t>(c.column - 1), c.shown.size()), c.shown);
    }
}

TEST(SplitQuestions, NewSharesForOldSharesGiveTheFactor) {
    FactorRun threeForTwo;
    threeForTwo.ask(kWarrant, "3|2|y");
    EXPECT_DOUBLE_EQ(threeForTwo.factor.value(), 2.0 / 3);
    EXPECT_EQ(threeForTwo.row(24).substr(0, 76),
              "Type the numbers here:  3.000000 - FOR - 2         Is this OK (Y=Yes, N=No)?");

    FactorRun dividend;  // the 1 fills in by itself
    dividend.ask(kWarrant, "1.05|y");
    EXPECT_DOUBLE_EQ(dividend.factor.value(), 1 / 1.05);
    EXPECT_EQ(dividend.row(24).substr(22, 20), "  1.050000 - FOR - 1");

    FactorRun one;  // exactly 1 is no stock dividend: the second number is asked
    one.ask(kWarrant, "1|3|y");
    EXPECT_DOUBLE_EQ(one.factor.value(), 3);
}

TEST(SplitQuestions, EqualNumbersAreRefusedAndAReverseSplitWarned) {
    FactorRun equal;
    EXPECT_EQ(equal.ask(kWarrant, "2|2|").end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(equal.h), "1.00 ratio illegal, try again.");
    EXPECT_EQ(equal.row(24).substr(0, 79),
              "Type the numbers here:           - FOR -                  (Press Esc to cancel)")
        << "the first number is asked again";

    FactorRun reverse;
    EXPECT_EQ(reverse.ask(kWarrant, "1|10|").end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(reverse.h), "WARNING - this is a reverse split!");
    reverse.ask(kWarrant, "1|10|y");
    EXPECT_DOUBLE_EQ(reverse.factor.value(), 10);

    FactorRun again;  // No starts over
    again.ask(kWarrant, "3|2|n2|1|y");
    EXPECT_DOUBLE_EQ(again.factor.value(), 0.5);
}

TEST(SplitQuestions, ADistributionIsReinvestedAtThePriceBefore) {
    FactorRun fund;
    fund.ask(kMutualFund, "10|.50|y");
    EXPECT_DOUBLE_EQ(fund.factor.value(), 10 / 10.5);

    FactorRun verifying;  // the confirmation takes the row that named the security
    verifying.ask(kMutualFund, "10|.50|");
    EXPECT_EQ(verifying.row(24).find("ACME"), std::string::npos);

    FactorRun tooMuch;  // the amount may not exceed the price
    EXPECT_EQ(tooMuch.ask(kMutualFund, "10|10.01|").end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(tooMuch.h), "Too big or too small.");
}

TEST(SplitQuestions, CommonStockChoosesAndEscCancels) {
    FactorRun distribution;
    distribution.ask(kCommonStock, "qd10|.5|y");
    EXPECT_EQ(distribution.h.platform.beeps(), 1) << "the wrong key";
    EXPECT_DOUBLE_EQ(distribution.factor.value(), 10 / 10.5);

    FactorRun split;
    split.ask(kCommonStock, "S2|1|y");
    EXPECT_DOUBLE_EQ(split.factor.value(), 0.5);

    for (const std::string_view cancel : {"\x1b", "S\x1b", "S|", "S2|1|\x1b", "d10|\x1b"}) {
        FactorRun run;
        EXPECT_EQ(run.ask(kCommonStock, cancel).end, Outcome::End::Returned) << cancel;
        EXPECT_FALSE(run.factor) << cancel;
    }
}

// The note after a change tells how to adjust the price histories, with the
// factor typed there and the keys that lead to that screen.
TEST(SplitQuestions, TheNoteNamesTheHistoryFactorAndTheWayThere) {
    Harness h{kTraits};
    h.run([](kit::Module& m) { showPriceFactorNote(m, 2.0 / 3); });
    EXPECT_NE(h.platform.row(22).find("the factor 1.5:"), std::string::npos) << h.platform.row(22);
    EXPECT_EQ(h.platform.row(23).substr(0, 75),
              "To get there now, press the Esc key and then press A when you see the menu.");
}

}  // namespace
}  // namespace th::trans
