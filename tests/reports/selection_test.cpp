/*
 * Checks how a report's portfolios, security types and dates are chosen, first through the rule
 * functions alone and then through the whole program. The rule tests are tables of typed text or
 * dates with the expected result, one test to a row. The program tests share a fixture that stores
 * a small catalog and portfolio; they queue keys, run the program, and then read the screen or the
 * control record on disk. Keys, remembered names and stored files must therefore be in place
 * before run(), and a second run() goes through the selection again from its first question.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "rules/report_selection.h"
#include "tests/reports/reports_fixture.h"

namespace th::reports {
namespace {

using fixtures::date;

// The name becomes the last part of the test's name, so it must be unique within its table and
// made of letters and digits.
struct NamesCase {
    const char* name;
    const char* typed;
    const char* refusal;  // empty: accepted
};
// GoogleTest finds this by the argument's type; without it a failing case would be shown as the
// raw bytes of its pointers.
void PrintTo(const NamesCase& c, std::ostream* out) { *out << c.name; }

class PortfolioNames : public ::testing::TestWithParam<NamesCase> {};

TEST_P(PortfolioNames, AreCheckedWordByWord) {
    EXPECT_EQ(checkPortfolioNames(GetParam().typed).refusal, GetParam().refusal);
}

// Reserved names are looked for inside a word, so MYINDEX and CATALOGS are refused while INDE and
// CATALO, one letter short, pass. "A B C D E F$" breaks two rules, and the refusal expected is the
// one for the bad character: the sixth word is judged before the count is.
INSTANTIATE_TEST_SUITE_P(
    Typed, PortfolioNames,
    ::testing::Values(NamesCase{"NearReservedNames", "INDE CATALO DIRECTR", ""},
                      NamesCase{"IndexInsideAName", "MYINDEX", "Reserved name not allowed."},
                      NamesCase{"CatalogInsideAName", "CATALOGS", "Reserved name not allowed."},
                      NamesCase{"Transact", "A TRANSACT", "Reserved name not allowed."},
                      NamesCase{"NineCharacters", "ABCDEFGHI", "Portfolio name is too long."},
                      NamesCase{"Punctuation", "GROW-TH", "Invalid portfolio name."},
                      NamesCase{"SixNames", "A B C D E F", "Too many portfolio names were entered!"},
                      NamesCase{"SixthWordCheckedBeforeTheCount", "A B C D E F$", "Invalid portfolio name."},
                      NamesCase{"ManyBlanksBetween", "  A    B  ", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The two blanks between the words must not yield an empty name, which would take up one of the
// five places.
TEST(PortfolioNames, KeepTheOrderTyped) {
    EXPECT_EQ(checkPortfolioNames("IRA  GROWTH").names, (std::vector<std::string>{"IRA", "GROWTH"}));
}

struct TypesCase {
    const char* name;
    const char* typed;
    const char* selected;  // empty: refused
};
void PrintTo(const TypesCase& c, std::ostream* out) { *out << c.name; }

class TypeLetters : public ::testing::TestWithParam<TypesCase> {};

// A refusal is an empty optional, turned into "" here to match the table. The two cannot be
// confused with "nothing typed", since that selects all thirteen letters.
TEST_P(TypeLetters, StandWhereTheyWereTyped) {
    EXPECT_EQ(selectedTypesOf(GetParam().typed).value_or(""), GetParam().selected);
}

// The result has thirteen places, filled up with '~'. A typed blank uses up its place: "A H" puts
// A first, '~' second and H third, with ten more '~' after it. Fourteen letters are refused
// although each is valid by itself. Small letters are refused at this level, while the program
// takes "hm" in a test below.
INSTANTIATE_TEST_SUITE_P(Typed, TypeLetters,
                         ::testing::Values(TypesCase{"Empty", "", "ABCDEFGHIJKLM"},
                                           TypesCase{"TwoLetters", "HM", "HM~~~~~~~~~~~"},
                                           TypesCase{"BlankPassedOver", "A H", "A~H~~~~~~~~~~"},
                                           TypesCase{"Repeated", "HH", "HH~~~~~~~~~~~"},
                                           TypesCase{"BeyondM", "HN", ""}, TypesCase{"LowerCase", "h", ""},
                                           TypesCase{"FourteenLetters", "ABCDEFGHIJKLMA", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shared by the beginning and ending tables; a date of 0 stands for no date.
struct PriceDateCase {
    const char* name;
    double reportDate;
    double priceDate;
};
void PrintTo(const PriceDateCase& c, std::ostream* out) { *out << c.name; }

class BeginPriceDate : public ::testing::TestWithParam<PriceDateCase> {};
// The price date lies strictly before the report date, so that a gain on the first day counts.
// Monday, December 31, 1990 goes back three days to Friday the 28th, but Tuesday the 25th just
// one. No date stays no date.
TEST_P(BeginPriceDate, IsTheLastWeekdayBefore) {
    EXPECT_EQ(beginPriceDate(GetParam().reportDate), GetParam().priceDate);
}
INSTANTIATE_TEST_SUITE_P(Dates, BeginPriceDate,
                         ::testing::Values(PriceDateCase{"Monday", date(1990, 12, 31), date(1990, 12, 28)},
                                           PriceDateCase{"Tuesday", date(1990, 12, 25), date(1990, 12, 24)},
                                           PriceDateCase{"NewYear", date(1991, 1, 1), date(1990, 12, 31)},
                                           PriceDateCase{"Sunday", date(1990, 12, 30), date(1990, 12, 28)},
                                           PriceDateCase{"NewYearAfterALeapYear", date(1993, 1, 1),
                                                         date(1992, 12, 31)},
                                           PriceDateCase{"None", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class EndPriceDate : public ::testing::TestWithParam<PriceDateCase> {};
// Unlike the beginning, a weekday is its own price date. Sunday, January 1, 1989 goes back two
// days, across the year's end, to Friday, December 30, 1988.
TEST_P(EndPriceDate, IsTheDateOrTheFridayBeforeAWeekend) {
    EXPECT_EQ(endPriceDate(GetParam().reportDate), GetParam().priceDate);
}
INSTANTIATE_TEST_SUITE_P(Dates, EndPriceDate,
                         ::testing::Values(PriceDateCase{"Saturday", date(1991, 1, 5), date(1991, 1, 4)},
                                           PriceDateCase{"Sunday", date(1991, 1, 6), date(1991, 1, 4)},
                                           PriceDateCase{"SundayAfterNewYear", date(1989, 1, 1),
                                                         date(1988, 12, 30)},
                                           PriceDateCase{"Friday", date(1991, 1, 4), date(1991, 1, 4)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ending day counts in full: January 1 to December 31 runs to the next January 1, exactly 12
// months, and a period of the single day March 1 is one day of a 31-day month. Without a beginning
// date the length is 0.
TEST(PeriodMonths, RunToTheDayAfterTheEndingDate) {
    EXPECT_FLOAT_EQ(periodMonths(date(1990, 1, 1), date(1990, 12, 31)), 12);
    EXPECT_FLOAT_EQ(periodMonths(date(1990, 3, 1), date(1990, 3, 1)), 1.0f / 31);
    EXPECT_FLOAT_EQ(periodMonths(0, date(1990, 12, 31)), 0);
}

// The base class has already made GROWTH the active portfolio and remembers no names; tests that
// need another start change that before run().
struct Selection : fixtures::ReportsProgram {
    Selection() {
        storeCatalog({fixtures::security('H', "ABC", "ABC CORP")});
        storePortfolio("GROWTH", {fixtures::lot("HABC", 10, 100, date(1989, 1, 2))});
    }
};

// The script stops short of the final Y, so both date fields are still on the screen to be read.
TEST_F(Selection, OffersTheActivePortfolioWhenNoneIsRemembered) {
    h.platform.type("\r\r\r\r");  // the name, all types, no beginning date, today
    run();
    // Today, January 4, 1991, is a Friday.
    expectAt(21, 58, "                    ");
    expectAt(22, 58, " Fri. JAN-04-91 ");
}

// Without a beginning date the report is the one since purchase. The lot counter shows that the
// one stored lot was taken, and the X after it leaves the report.
TEST_F(Selection, ActivePortfolioIsTheOnlyNameOnEnter) {
    h.platform.type("\r\r\r\rYX");
    EXPECT_EQ(run().started, "QXMMENU3");
    expectAt(1, 1, "PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT");
    expectAt(24, 68, "  1/999 full");
    EXPECT_EQ(controlOnDisk().reportPortfolio(0), "GROWTH  ");
}

// expectAt counts columns from 1 but substr from 0, so both point at the same G. The 6 letters and
// 38 blanks fill the 44 places compared.
TEST_F(Selection, FieldStartsWithTheActiveNameAndABlank) {
    run();
    expectAt(12, 35, " GROWTH ");
    EXPECT_EQ(screen().row(12).substr(35, 44), "GROWTH" + std::string(38, ' '));
}

// N declines the remembered names and opens the field; Enter there falls back on the names just
// declined.
TEST_F(Selection, EnterOnAnEmptyFieldKeepsTheRememberedNames) {
    remember({"GROWTH"});
    h.platform.type("N\r\r\r\rY");
    run();
    expectAt(24, 68, "  1/999 full");
}

TEST_F(Selection, EmptyFieldWithoutRememberedNamesIsRefused) {
    control.setActivePortfolio("");
    h.platform.type("\r");
    run();
    EXPECT_EQ(message(), testing::messageLine("At least one portfolio name is required."));
}

// The MGOLD and GPREF lots have no catalog entry, yet MGOLD is counted: H and M select two of the
// three lots.
TEST_F(Selection, TypeLettersAreTakenInEitherCaseAndOthersRefused) {
    storePortfolio("GROWTH", {fixtures::lot("HABC", 10, 100, date(1989, 1, 2)),
                              fixtures::lot("MGOLD", 10, 100, date(1989, 1, 2)),
                              fixtures::lot("GPREF", 10, 100, date(1989, 1, 2))});
    h.platform.type("\rHN\r");
    run();
    EXPECT_EQ(message(), testing::messageLine("Type the letters A through M only."));

    h.platform.type("\rhm\r\r\rY");
    run();
    expectAt(24, 68, "  2/999 full");
}

// The beginning field must be blank again, not filled with the refused date.
TEST_F(Selection, BeginningAfterEndIsRefusedAndBothDatesAskedAgain) {
    h.platform.type("\r\r").type(fixtures::typedDate(1990, 6, 1)).type(fixtures::typedDate(1990, 5, 1));
    run();
    EXPECT_EQ(message(), testing::messageLine("Begin. cannot be later than ending date."));
    EXPECT_TRUE(screen().rowContains(21, "Beginning report date"));
    expectAt(21, 58, "        ");
}

// The boundary case of the order check: a period of one day is valid, and having a beginning date
// makes it the performance report.
TEST_F(Selection, EqualDatesAreAccepted) {
    h.platform.type("\r\r").type(fixtures::typedDate(1990, 6, 1)).type(fixtures::typedDate(1990, 6, 1)).type("Y");
    run();
    expectAt(1, 1, "PORTFOLIO PERFORMANCE");
}

// The active name is cleared because the field would otherwise start with GROWTH already in it.
// Names are stored, padded to eight characters, even though the selection was never finished.
TEST_F(Selection, EscLeavesForTheMasterMenuWithTheNamesTyped) {
    control.setActivePortfolio("");
    h.platform.type("IRA GROWTH\r").press(platform::script::kEsc);
    const testing::Outcome outcome = run();
    EXPECT_EQ(outcome.started, "QXMMENU3");
    EXPECT_EQ(controlOnDisk().reportPortfolio(0), "IRA     ");
    EXPECT_EQ(controlOnDisk().reportPortfolio(1), "GROWTH  ");
    EXPECT_EQ(controlOnDisk().commandLetter(), 'M');
}

// Differs from Esc in two ways: no program is started, and the command letter left on disk is '@'
// instead of 'M'.
TEST_F(Selection, TheSessionsEndStoresTheNamesTypedAndStartsNothing) {
    control.setActivePortfolio("");
    h.platform.type("IRA GROWTH\r").press(platform::keys::kSessionEnd);
    const testing::Outcome outcome = run();
    EXPECT_EQ(outcome.end, testing::Outcome::End::Exited);
    EXPECT_TRUE(screen().startedPrograms().empty());
    EXPECT_EQ(controlOnDisk().reportPortfolio(0), "IRA     ");
    EXPECT_EQ(controlOnDisk().reportPortfolio(1), "GROWTH  ");
    EXPECT_EQ(controlOnDisk().commandLetter(), '@');
}

// Z is no answer to the question, so the message appears while names, question and key line stay
// readable. Column 46 is the blank shared by both texts compared.
TEST_F(Selection, RememberedNamesAreOfferedHighlightedWithTheirKeys) {
    remember({"GROWTH", "IRA"});
    h.platform.type("Z");
    run();
    EXPECT_EQ(text(8, 1, 46), " GROWTH   IRA                                 ");
    EXPECT_EQ(text(8, 46, 34), "  -- do you wish to accept these? ");
    EXPECT_EQ(screen().background(8, 2), h.module.colours.highlightBg);
    EXPECT_TRUE(screen().rowContains(7, " 999 purchase (tax) lots."));
    EXPECT_EQ(screen().foreground(10, 1), h.module.colours.keyFg);
    EXPECT_EQ(message(), testing::messageLine("Wrong key pressed, try again."));
}

// The first run has no help file; the second finds one, and Esc closes it. The help covers the
// screen, so names and key line must be drawn again, while row 1 stays blank.
TEST_F(Selection, HelpAtTheRememberedNamesAsksAgainWithoutTheTitle) {
    remember({"GROWTH"});
    h.platform.type("H");
    run();
    EXPECT_EQ(message(), testing::messageLine("Help screen not available."));

    h.sandbox.writeProgramFile("QXPORTA3.HLP", "HOW TO CHOOSE PORTFOLIOS\n");
    h.platform.type("H").press(platform::script::kEsc);
    run();
    EXPECT_EQ(text(1, 1, 10), "          ");
    EXPECT_EQ(text(8, 1, 9), " GROWTH  ");
    EXPECT_TRUE(screen().rowContains(10, "=eXit to Master Menu"));
}

TEST_F(Selection, XAtTheRememberedNamesLeavesForTheMasterMenu) {
    remember({"GROWTH"});
    h.platform.type("x");
    EXPECT_EQ(run().started, "QXMMENU3");
    EXPECT_EQ(controlOnDisk().commandLetter(), 'M');
}

// The first script ends at the final Y, so the message is left standing to be read. The second has
// one Enter more and must arrive at the report with the lot counted.
TEST_F(Selection, DriveNotReadyWhileReadingAPortfolioAsksAndReadsItAgain) {
    h.platform.faults().inject(platform::FaultyFiles::Operation::ReadFile, "GROWTH.POR", 71, 1);
    h.platform.type("\r\r\r\rY");
    run();
    EXPECT_EQ(message(), testing::messageLine("Disk drive not ready."));
    h.platform.type("\r\r\r\rY\r");
    run();
    expectAt(24, 68, "  1/999 full");
}

}  // namespace
}  // namespace th::reports
