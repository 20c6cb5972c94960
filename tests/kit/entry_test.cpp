/*
 * Drives numeric and date entry the way a user would: each test queues keys on a scripted
 * platform, runs the entry function inside a harness, then checks the returned length and value,
 * the screen, the message and the beeps. An entry that accepts its text returns, while one that
 * refuses it goes on waiting in the same block until the script runs out, so the outcome tells the
 * two apart. Keys, date code and today's number must be set before the run, because the run uses
 * up the script. The later tests turn day numbers back into display text, which is left in the
 * module's work buffer.
 */
#include "kit/typed_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/module.h"
#include "kit/prompts.h"
#include "reports/traits.h"
#include "select/traits.h"
#include "tests/support/harness.h"
#include "trans/traits.h"

namespace th::kit {
namespace {

using platform::script::kBackspace;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::messageShown;
using testing::Outcome;

// A text typed into a numeric entry: either it is accepted with a value,
// or the entry refuses it with a message and waits in the resumed block
// (where the script ends).
struct NumberCase {
    std::string typed;
    double minimum, maximum;
    bool wholeOnly;
    double value;             // when accepted
    std::string_view refusal;  // empty when accepted
};

using EnterNumber = NumberEntry (*)(Module&, double, double, bool);

// Takes the entry function as a pointer so that the simple and the fraction form share one
// checker. The refusal text alone decides which half of the checks applies, so a case that expects
// a refusal may leave any number in its value column.
void checkNumberCases(EnterNumber enter, const std::vector<NumberCase>& cases) {
    for (const NumberCase& c : cases) {
        // A new harness for each case keeps the message, the block position and the unused keys of
        // one case out of the next.
        Harness h;
        h.platform.type(c.typed).press(kEnter);
        NumberEntry entry;
        const Outcome outcome = h.run([&](Module& m) { entry = enter(m, c.minimum, c.maximum, c.wholeOnly); });
        if (c.refusal.empty()) {
            EXPECT_EQ(outcome.end, Outcome::End::Returned) << '"' << c.typed << '"' << messageShown(h);
            // The length counts the characters typed, trailing blanks included: "12.5  " has
            // length 6 although its value is 12.5.
            EXPECT_EQ(entry.length, static_cast<int>(c.typed.size())) << '"' << c.typed << '"';
            EXPECT_DOUBLE_EQ(entry.value, c.value) << '"' << c.typed << '"';
        } else {
            // After a refusal the entry asks for another key. None is left, so the script ends
            // there instead of the function returning.
            EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded) << '"' << c.typed << '"';
            EXPECT_EQ(messageShown(h), c.refusal) << '"' << c.typed << '"';
            // Positions count from 1 and name the next free cell. "5." fills cells 1 and 2, so the
            // resumed block waits at 3; a block that had been emptied would wait at 1.
            EXPECT_EQ(h.module.block.position, static_cast<int>(c.typed.size()) + 1)
                << '"' << c.typed << "\": resumed with the text kept";
        }
    }
}

TEST(EnterNumber, SimpleFormTexts) {
    constexpr std::string_view improper = "Improper numeric entry";
    // Both limits belong to the range: 99 passes with a maximum of 99, and -1 with a minimum of
    // -1. The whole number rule looks at the value and not at the text, so "1.0" passes as 1 while
    // "1.5" is refused. A point may lead (".5") but may not end the text ("5."), and even one
    // trailing blank is refused in this form.
    checkNumberCases(enterNumber, {
        {"-0.5", -1, 1, false, -0.5, ""},
        {".5", 0, 1, false, 0.5, ""},
        {"-.25", -1, 1, false, -0.25, ""},
        {"+5", 0, 9, true, 5, ""},
        {"123456", 0, 1e6, true, 123456, ""},
        {"0.001", 0, 1, false, 0.001, ""},
        {"99", 0, 99, true, 99, ""},
        {"-1", -1, 1, true, -1, ""},
        {"1.0", 0, 9, true, 1, ""},
        {"5.", -9, 9, false, 0, improper},
        {"-", -9, 9, false, 0, improper},
        {".", -9, 9, false, 0, improper},
        {"-.", -9, 9, false, 0, improper},
        {"5 ", -9, 9, false, 0, improper},
        {"1 2", -99, 99, false, 0, improper},
        {"1.2.3", -9, 9, false, 0, improper},
        {"1-2", -99, 99, false, 0, improper},
        {"--1", -9, 9, false, 0, improper},
        {"ABC", -9, 9, false, 0, improper},
        {"3/8", -9, 9, false, 0, improper},
        {"1.5", 0, 9, true, 0, "Whole number only"},
        {"100", 0, 99, false, 0, "Too big or too small"},
        {"-0.01", 0, 99, false, 0, "Too big or too small"},
    });
}

// Limits read from a file are singles: 20.1 there is 20.1000004, and the
// same typed text must meet it.
TEST(EnterNumber, SimpleFormMeetsLimitsStoredAsSingles) {
    // The typed 20.1 is parsed as a double and lies slightly below the widened single, so a plain
    // comparison of doubles would refuse it as too small. The cases use the same single once as
    // the lower and once as the upper limit, and 20.09 and 9999.5 show that the tolerance stays
    // narrow.
    const double low = static_cast<float>(20.1), high = static_cast<float>(9999.499);
    checkNumberCases(enterNumber, {
        {"20.1", low, high, false, 20.1, ""},
        {"20.1", 0, low, false, 20.1, ""},
        {"20.09", low, high, false, 0, "Too big or too small"},
        {"9999.5", low, high, false, 0, "Too big or too small"},
    });
}

// The sign covers the whole number and the fraction together: "-12 3/8" is -(12 + 0.375) =
// -12.375, not -11.625. Unlike the simple form, this one allows trailing blanks and several blanks
// before the fraction, and its messages end with a full stop, so the two sets of texts can't be
// shared.
TEST(EnterNumber, FractionFormTexts) {
    constexpr std::string_view improper = "Improper numeric entry.";
    constexpr std::string_view fraction = "Improper fraction entry.";
    // A fraction must lie strictly between 0 and 1, which rules out "3/3" and "0/8" as well as the
    // zero divisor in "5/0". The message depends on how far the text got: "12 3" has no slash and
    // is an improper number, while "12 3/" has one and is an improper fraction. A decimal part
    // can't be combined with a fraction, so "12.5 3/8" is refused too. The limits apply to the
    // finished value: "-1/2" is -0.5 and falls below 0.
    checkNumberCases(enterFraction, {
        {"12 3/8", -99, 99, false, 12.375, ""},
        {"3/8", -99, 99, false, 0.375, ""},
        {"-12 3/8", -99, 99, false, -12.375, ""},
        {"+3/8", -99, 99, false, 0.375, ""},
        {"12  3/16 ", -99, 99, false, 12.1875, ""},
        {"12.5", -99, 99, false, 12.5, ""},
        {"12.5  ", -99, 99, false, 12.5, ""},
        {".5", -99, 99, false, 0.5, ""},
        {"12", -99, 99, true, 12, ""},
        {"12   ", -99, 99, true, 12, ""},
        {"999999999", 0, 1e9, true, 999999999, ""},
        {"3/3", -99, 99, false, 0, fraction},
        {"0/8", -99, 99, false, 0, fraction},
        {"5/0", -99, 99, false, 0, fraction},
        {"12 3/", -99, 99, false, 0, fraction},
        {"12 3/8x", -99, 99, false, 0, fraction},
        {"12 3/8/2", -99, 99, false, 0, fraction},
        {"/8", -99, 99, false, 0, fraction},
        {"12 3", -99, 99, false, 0, improper},
        {"12 x", -99, 99, false, 0, improper},
        {"-", -99, 99, false, 0, improper},
        {"12.", -99, 99, false, 0, improper},
        {"12.5 3/8", -99, 99, false, 0, improper},
        {"1.2.3", -99, 99, false, 0, improper},
        {"12x", -99, 99, false, 0, improper},
        {"12 3/8", -99, 99, true, 0, "Whole number only."},
        {"100", 0, 99, false, 0, "Too big or too small."},
        {"-1/2", 0, 99, false, 0, "Too big or too small."},
    });
}

// Callers tell the two ways out by the length: 0 for Enter alone, -1 for Esc. The limits are 1 to
// 9, so the returned value 0 also shows that an empty text isn't held against the range.
TEST(EnterNumber, EnterAloneAndEscReturnWithoutAValue) {
    for (EnterNumber enter : {enterNumber, enterFraction}) {
        Harness h;
        h.platform.press(kEnter);
        NumberEntry entry;
        h.run([&](Module& m) { entry = enter(m, 1, 9, false); });
        EXPECT_EQ(entry.length, 0);
        EXPECT_EQ(entry.value, 0);

        Harness esc;
        esc.platform.type("5").press(kEsc);
        esc.run([&](Module& m) { entry = enter(m, 1, 9, false); });
        EXPECT_EQ(entry.length, -1);
        EXPECT_TRUE(esc.module.escPressed);
        EXPECT_EQ(esc.platform.beeps(), 0);
    }
}

// The second text is added to the first: "5." is refused with one beep, then "25" makes it "5.25",
// which gives length 4. Had the block been cleared, the result would be 25, which is above the
// limit of 9.
TEST(EnterNumber, ARefusedTextIsCorrectedInTheSameBlock) {
    Harness h;
    h.module.console.locate(20, 30);
    h.platform.type("5.").press(kEnter).type("25").press(kEnter);
    NumberEntry entry;
    EXPECT_EQ(h.run([&](Module& m) { entry = enterNumber(m, 0, 9, false); }).end, Outcome::End::Returned);
    EXPECT_EQ(entry.length, 4);
    EXPECT_DOUBLE_EQ(entry.value, 5.25);
    EXPECT_EQ(h.platform.beeps(), 1);
    // The block opens at column 30, which is index 29 of the row: one margin cell, six text cells
    // and one margin cell make the 8 characters compared.
    EXPECT_EQ(h.platform.row(20).substr(29, 8), " 5.25   ") << "one block, six cells wide";
}

// ---- Dates ----------------------------------------------------------------

// Sets the date code of the control record: order letter and separator.
void setDateCode(Module& module, char order, char separator) { module.control.setDateCode(order, separator); }

struct DateRun {
    Outcome outcome;
    DateEntry entry;
};

// The date code and today's number must be set on the harness before this call. If the script ends
// inside enterDate, the assignment is never reached and the entry keeps its initial contents, so a
// refused date is judged by the outcome and the message.
DateRun typeDate(Harness& h, const std::string& digits) {
    h.platform.type(digits).press(kEnter);
    DateRun run;
    run.outcome = h.run([&](Module& m) { run.entry = enterDate(m); });
    return run;
}

// The number is (year - 1920) * 1000 plus the day of the year. 27 July 1990 gives 70 * 1000 + 208
// = 70208, and 31 December 2024 gives 104366 because that leap year has 366 days.
TEST(DateNumberOf, YearsCountFrom1920AndDaysFromNewYear) {
    const struct {
        platform::CalendarDate date;
        double number;
    } cases[] = {{{1920, 1, 1}, 1}, {{1990, 7, 27}, 70208}, {{2024, 12, 31}, 104366}, {{2059, 3, 1}, 139060}};
    for (const auto& c : cases) EXPECT_EQ(dateNumberOf(c.date), c.number) << c.date.year;
}

TEST(EnterDate, StockSelectPromptsOnRow24AndOpensTheBlockAfterIt) {
    Harness h(select::kTraits);
    setDateCode(h.module, 'M', '-');
    const DateRun run = typeDate(h, "010491");
    // The prompt text takes 64 columns, so the block starts at column 65: margin, six digits in 66
    // to 71, margin in 72.
    EXPECT_EQ(h.platform.row(24).substr(0, 72),
              "Enter the date here, as six consecutive digits in mmddyy format. 010491 ");
    EXPECT_EQ(run.entry.length, 6);
    EXPECT_EQ(run.entry.date, 71004);
    EXPECT_EQ(h.module.block.row, 24);
    EXPECT_EQ(h.module.block.column, 65);
}

TEST(EnterDate, ReportsAndTransactionsPromptAfterTheLabelWithAnExample) {
    struct Case {
        const ModuleTraits& traits;
        char order;
        std::string label;
        std::string example;
    };
    const std::vector<Case> cases = {
        {reports::kTraits, 'M', "Date - enter 6 digits, in mmddyy format:", "010491 for Jan. 4, 1991."},
        {reports::kTraits, 'D', "Date - enter 6 digits, in ddmmyy format:", "040191 for 4 Jan. 1991."},
        {trans::kTraits, 'Y', "Date (6 digits, yymmdd format):", "910104 for 1991-JAN-04."},
        {trans::kTraits, 'B', "Date (6 digits, yyddmm format):", "910401 for 1991-04-JAN."},
    };
    for (const Case& c : cases) {
        Harness h(c.traits);
        setDateCode(h.module, c.order, '-');
        // The label goes on row 20 first because the prompt is expected to share that row, not to
        // move to a fixed one as in stock select.
        h.module.console.printAt(20, 1, "Date");
        // No key is queued, so the run stops while the empty block waits, with both the prompt and
        // the example still on the screen.
        h.run([](Module& m) { enterDate(m); });
        EXPECT_EQ(h.platform.row(20).substr(0, c.label.size() + 2), c.label + "  ") << c.label;
        EXPECT_EQ(h.module.block.row, 20);
        EXPECT_EQ(h.module.block.column, static_cast<int>(c.label.size()) + 1) << c.label;
        // The fixed words "For example: enter " take 19 columns, and the final 1 takes in the
        // blank after the example.
        EXPECT_EQ(h.platform.row(24).substr(0, 19 + c.example.size() + 1), "For example: enter " + c.example + " ");
    }
}

// One day is typed in four orders and must give one number: 29 February 1992 is 72 * 1000 + 31 +
// 29 = 72060.
TEST(EnterDate, DigitsAreReadInTheOrderOfTheControlRecord) {
    struct Case {
        char order;
        std::string digits;
        double date;
    };
    const std::vector<Case> cases = {
        {'M', "022992", 72060},  // 29 February 1992
        {'D', "290292", 72060}, {'Y', "920229", 72060}, {'B', "922902", 72060},
        {'M', "123199", 79365}, {'M', "010100", 80001},
        {'X', "010491", 71004},  // an unknown order letter is M
    };
    for (const Case& c : cases) {
        Harness h(select::kTraits);
        setDateCode(h.module, c.order, '/');
        const DateRun run = typeDate(h, c.digits);
        EXPECT_EQ(run.outcome.end, Outcome::End::Returned) << c.order << c.digits << messageShown(h);
        EXPECT_EQ(run.entry.date, c.date) << c.order << c.digits;
    }
}

// Stock select turns at 60, so 59 is 2059 (139001) and 60 is 1960 (40001). Reports and
// transactions turn at 40, so 39 is 2039 (119001) and 40 is 1940 (20001). The pivot comes from the
// traits, and both sides of it are checked.
TEST(EnterDate, TwoDigitYearsTurnAtTheProgramsPivot) {
    struct Case {
        const ModuleTraits& traits;
        std::string digits;
        double date;
    };
    const std::vector<Case> cases = {
        {select::kTraits, "010159", 139001}, {select::kTraits, "010160", 40001},
        {select::kTraits, "123199", 79365},  {reports::kTraits, "010139", 119001},
        {reports::kTraits, "010140", 20001}, {trans::kTraits, "010140", 20001},
    };
    for (const Case& c : cases) {
        Harness h(c.traits);
        setDateCode(h.module, 'M', '-');
        h.module.today = 200000;  // no warning about later dates here
        const DateRun run = typeDate(h, c.digits);
        EXPECT_EQ(run.entry.date, c.date) << c.traits.name << ' ' << c.digits;
    }
}

// The text must first be six digits and only then a real date. "0104 1" and "0104-1" have the
// right length but fail the digit check, while "043191" passes it and fails on 31 April. Stock
// select has its own wording for the first refusal; the others name the expected format.
TEST(EnterDate, RefusedDigits) {
    struct Case {
        const ModuleTraits& traits;
        std::string digits;
        std::string_view message;
    };
    constexpr std::string_view improperDate = "Improper month, day or year";
    const std::vector<Case> cases = {
        {select::kTraits, "01049", "6 digits only, in proper format"},
        {reports::kTraits, "01049", "6 digits only, in mmddyy"},
        {trans::kTraits, "0104 1", "6 digits only, in mmddyy"},
        {select::kTraits, "0104-1", "6 digits only, in proper format"},
        {select::kTraits, "022993", improperDate},  // 1993 is no leap year
        {select::kTraits, "130191", improperDate},
        {select::kTraits, "000191", improperDate},
        {select::kTraits, "010091", improperDate},
        {select::kTraits, "043191", improperDate},
        {select::kTraits, "013291", improperDate},
    };
    for (const Case& c : cases) {
        Harness h(c.traits);
        setDateCode(h.module, 'M', '-');
        // A number later than any date in the table keeps the later-date warning from taking the
        // place of the expected message.
        h.module.today = 200000;
        const DateRun run = typeDate(h, c.digits);
        EXPECT_EQ(run.outcome.end, Outcome::End::ScriptEnded) << c.digits;
        EXPECT_EQ(messageShown(h), c.message) << c.traits.name << ' ' << c.digits;
        EXPECT_EQ(h.module.block.position, static_cast<int>(c.digits.size()) + 1) << "resumed with the text kept";
    }
}

// The five digits "02299" are refused with a beep, and the added "2" completes 022992, which is 29
// February 1992.
TEST(EnterDate, ACorrectedDateIsAcceptedFromTheSameBlock) {
    Harness h(select::kTraits);
    setDateCode(h.module, 'M', '-');
    h.platform.type("02299").press(kEnter).type("2").press(kEnter);
    DateEntry entry;
    h.run([&](Module& m) { entry = enterDate(m); });
    EXPECT_EQ(entry.date, 72060);
    EXPECT_EQ(h.platform.beeps(), 1);
}

TEST(EnterDate, EnterAloneAndEscGiveNoDate) {
    Harness h(reports::kTraits);
    h.platform.press(kEnter);
    DateEntry entry;
    h.run([&](Module& m) { entry = enterDate(m); });
    EXPECT_EQ(entry.length, 0);
    EXPECT_EQ(entry.date, 0);

    Harness esc(reports::kTraits);
    esc.platform.type("01").press(kEsc);
    esc.run([&](Module& m) { entry = enterDate(m); });
    EXPECT_EQ(entry.length, -1);
    EXPECT_EQ(entry.date, 0);
}

TEST(EnterDate, ALaterDateThanTodayIsKeptOnlyAfterTheWarning) {
    Harness h(trans::kTraits);
    setDateCode(h.module, 'M', '-');
    // Today is 4 January 1991, and the typed 010591 is one day later, the smallest step that must
    // bring the warning.
    h.module.today = 71004;
    h.module.console.printAt(20, 1, "Date");
    h.platform.type("010591").press(kEnter);
    EXPECT_EQ(h.run([](Module& m) { enterDate(m); }).end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(h), "WARNING: Unexpected date value");
    EXPECT_EQ(h.platform.row(24).substr(0, 54), "Press Enter to accept this date, or Esc to change it. ");
    // "Press " fills six columns, so column 7 is the first letter of Enter, which is drawn in the
    // key colour.
    EXPECT_EQ(h.platform.foreground(24, 7), h.module.colours.keyFg);

    // Esc goes back to the block; the corrected date is not later than today.
    Harness change(trans::kTraits);
    setDateCode(change.module, 'M', '-');
    change.module.today = 71004;
    // Enter brings the warning and Esc returns to the block with its text kept. Four backspaces
    // cut "010591" to "01", and "0491" then makes "010491". That is today's own date, and it
    // passes without a second warning: only a strictly later date is questioned.
    change.platform.type("010591").press({kEnter, kEsc, kBackspace, kBackspace, kBackspace, kBackspace});
    change.platform.type("0491").press(kEnter);
    DateEntry entry;
    EXPECT_EQ(change.run([&](Module& m) { entry = enterDate(m); }).end, Outcome::End::Returned);
    EXPECT_EQ(entry.date, 71004);
    EXPECT_EQ(change.platform.row(24), std::string(80, ' ')) << "the warning prompt is blanked";

    Harness accept(reports::kTraits);
    setDateCode(accept.module, 'M', '-');
    accept.module.today = 71004;
    // A wrong key at the warning only beeps and the question stays open, so the following Enter
    // still accepts the date.
    accept.platform.type("010591").press({kEnter, platform::Key::plain('x'), kEnter});
    EXPECT_EQ(accept.run([&](Module& m) { entry = enterDate(m); }).end, Outcome::End::Returned);
    EXPECT_EQ(entry.date, 71005);
    EXPECT_EQ(accept.platform.beeps(), 2) << "the warning and the wrong key";
}

// The setup would bring the warning in the transactions program, but here the date is returned at
// once and without a beep. A caller that minds later dates has to compare with today itself.
TEST(EnterDate, StockSelectLeavesLaterDatesToItsCallers) {
    Harness h(select::kTraits);
    setDateCode(h.module, 'M', '-');
    h.module.today = 71004;
    const DateRun run = typeDate(h, "123199");
    EXPECT_EQ(run.outcome.end, Outcome::End::Returned);
    EXPECT_EQ(run.entry.date, 79365);
    EXPECT_EQ(h.platform.beeps(), 0);
}

TEST(FormatDate, WritesTheDisplayFormIntoPositions3To11) {
    struct Case {
        char order, separator;
        double date;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {'M', '-', 80001, "JAN-01-00"}, {'M', '-', 70208, "JUL-27-90"}, {'D', '-', 70208, "27-JUL-90"},
        {'Y', '-', 70208, "90-JUL-27"}, {'B', '-', 70208, "90-27-JUL"}, {'M', '/', 72060, "FEB/29/92"},
        {'D', '.', 1, "01.JAN.20"},     {'Y', ',', 139365, "59,DEC,31"},
    };
    for (const Case& c : cases) {
        Harness h(reports::kTraits);
        setDateCode(h.module, c.order, c.separator);
        // Filling the buffer with # shows exactly what is overwritten: two blanks, nine characters
        // of date and two blanks are 13 positions, so the last two marks must survive.
        h.module.work.replace(0, 15, std::string(15, '#'));
        EXPECT_EQ(formatDate(h.module, c.date), c.shown);
        EXPECT_EQ(h.module.work.substr(0, 15), "  " + c.shown + "  ##");
    }
}

// The default is written back into the control record and not merely used for this one text, so
// later readers see "M-". A valid code such as "D." must come through unchanged.
TEST(FormatDate, RepairsAnUnknownDateCodeInTheControlRecord) {
    Harness h;
    setDateCode(h.module, 'Q', '*');
    EXPECT_EQ(dateOrder(h.module), 'M');
    EXPECT_EQ(dateSeparator(h.module), '-');
    EXPECT_EQ(formatDate(h.module, 70208), "JUL-27-90");
    EXPECT_EQ(h.module.control.dateCode(), "M-");

    Harness valid;
    setDateCode(valid.module, 'D', '.');
    formatDate(valid.module, 70208);
    EXPECT_EQ(valid.module.control.dateCode(), "D.");
}

// In reports the last number shown is 139365, 31 December 2059. 139366 would be day 366 of a year
// with 365 days. Stock select goes on into 2060 but still needs a real day, so 71400, day 400 of
// 1991, stays blank.
TEST(FormatDate, NumbersOutsideTheProgramsRangeStayBlank) {
    struct Case {
        const ModuleTraits& traits;
        double date;
        std::string shown;
    };
    const std::string blank(9, ' ');
    const std::vector<Case> cases = {
        {reports::kTraits, 0, blank},
        {reports::kTraits, -5, blank},
        {reports::kTraits, 139366, blank},
        {reports::kTraits, 140001, blank},
        {trans::kTraits, 140001, blank},
        {reports::kTraits, 139365, "DEC-31-59"},
        {select::kTraits, 0, blank},
        {select::kTraits, -1, blank},
        {select::kTraits, 140001, "JAN-01-60"},  // the stock select screens show later years too
        {select::kTraits, 71400, blank},         // no day of any year
    };
    for (const Case& c : cases) {
        Harness h(c.traits);
        setDateCode(h.module, 'M', '-');
        h.module.work.replace(0, 13, std::string(13, '#'));
        EXPECT_EQ(formatDate(h.module, c.date), c.shown) << c.traits.name << ' ' << c.date;
        // A number that can't be shown still writes its 13 blanks, so no earlier date is left
        // standing in the buffer.
        EXPECT_EQ(h.module.work.substr(0, 13), "  " + c.shown + "  ");
    }
}

// The dates after February show the leap day being counted: 1 March 2000 is 31 + 29 + 1 = 61,
// giving 80061, and the last day of 1992 is 366.
TEST(TodayDateNumber, ComesFromThePlatformsClock) {
    Harness h;
    h.platform.setToday({1991, 1, 4});
    EXPECT_EQ(todayDateNumber(h.module), 71004);
    h.platform.setToday({2000, 3, 1});
    EXPECT_EQ(todayDateNumber(h.module), 80061);
    h.platform.setToday({1992, 12, 31});
    EXPECT_EQ(todayDateNumber(h.module), 72366);
}

}  // namespace
}  // namespace th::kit
