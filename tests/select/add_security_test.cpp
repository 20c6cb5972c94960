/*
 * Plays scripted keys into the stock select program and checks its add-a-security sequence by what
 * it leaves behind: screen text, messages, the catalog file and the price history files. A test
 * stores a catalog, queues keys with the AddSecurity helpers, then calls run() and looks at the
 * result, so the keys have to be queued before the run they belong to. The catalog stays in the
 * sandbox between runs of one test, so an entry added by one run is there for the next. Keys that
 * simply stop in the middle of the questions leave the program at that question for inspection and
 * store no entry.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/price_series.h"
#include "tests/select/select_fixture.h"
#include "tests/support/case_name.h"
#include "tests/support/data/file_bytes.h"

namespace th::select {
namespace {

using fixtures::FileBytes;
using th::testing::PrintTo;
using platform::script::kBackspace;
using platform::script::kEnter;
using platform::script::kEsc;
using platform::script::kLeft;
using platform::script::kRight;
using testing::Outcome;

// The type the menu has highlighted when it opens. chooseType counts its steps from here, so this
// must match the program's starting choice or the helpers pick wrong types.
constexpr int kCommonStock = 8;

// Holds the key sequences shared by the add tests. The helpers only queue keys and do not run
// anything, so a test can chain several before one run().
struct AddSecurity : SelectProgram {
    // The keys that choose a type, starting from common stock.
    void chooseType(int type) {
        // At most one of the two loops does anything: type 6 takes two Left keys, type 10 two
        // Right keys, and type 8 goes straight to Enter. The walk is direct and does not rely on
        // the menu wrapping around.
        for (int t = kCommonStock; t > type; --t) screen().press(kLeft);
        for (int t = kCommonStock; t < type; ++t) screen().press(kRight);
        screen().press(kEnter);
    }
    // Queues the keys up to the first question that depends on the type: A for add, the type, then
    // the symbol and the name, each ended by Enter. An empty name still sends its Enter, which
    // brings up the question whether to continue.
    void startAdding(int type, std::string_view symbol, std::string_view name = "A NAME") {
        screen().type("a");
        chooseType(type);
        screen().type(std::string(symbol) + "\r" + std::string(name) + "\r");
    }
    // Answers the next count questions with their defaults. A common stock has twelve after the
    // name: exchange, category, daily and weekly capacity, rank, beta, earnings, dividend, low
    // goal, high goal, buy target and sell target. The counts in the tests below are positions in
    // that order.
    void enters(int count) {
        for (int i = 0; i < count; ++i) screen().press(kEnter);
    }
    // After the sequence: the list is back and no key was left over.
    void expectBackOnTheList() {
        EXPECT_EQ(text(1, 1, 34), "STOCK SELECT SCREEN - RELEASE 3.11");
        EXPECT_EQ(message(), messageLine(""));
    }
    // Looks the entry up by its symbol in the CAT2 layout, so it does not suit the long symbols of
    // a CAT3 catalog. A missing entry is recorded as a failure without stopping the test, and the
    // caller goes on with an empty record. ADD_FAILURE is used because the fatal macros cannot
    // appear in a function that returns a value.
    SecurityRecord storedEntry(std::string_view symbol) const {
        for (const SecurityRecord& record : stored().entries)
            if (record.trimmedSymbol(CatalogVariant::cat2) == symbol) return record;
        ADD_FAILURE() << "no entry " << symbol;
        return {};
    }
};

// One row of the defaults table: the type, the answers to type and the values then expected in the
// stored entry. Beta is in hundredths, so 75 means 0.75.
struct Defaults {
    const char* name;
    int type;
    const char* answers;  // after the symbol and the name
    int beta;
    int incomeClass;
    int incomeSchedule;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one the fixture already has. The leading :: is needed because a
// plain testing is found as th::testing inside this namespace.
class AddingWithDefaults : public AddSecurity, public ::testing::WithParamInterface<Defaults> {};

// Every question but the symbol and the name answered with Enter alone (or
// a maturity date): the number of Enters is the number of questions the
// type is asked.
TEST_P(AddingWithDefaults, AsksTheTypesQuestionsAndFillsInTheDefaults) {
    const Defaults& defaults = GetParam();
    storeCatalog(numberedStocks(1));
    startAdding(defaults.type, "NEW");
    screen().type(defaults.answers);
    // ScriptEnded shows that the program was still running when the keys gave out. Together with
    // the list being back, it fixes the number of questions: one Enter too few would leave the
    // program at a question.
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    expectBackOnTheList();

    const SecurityRecord added = storedEntry("NEW");
    EXPECT_EQ(added.typeNumber(), defaults.type);
    // Text fields come back padded with blanks to their full width, 20 characters for the name.
    EXPECT_EQ(added.name(), "A NAME              ");
    EXPECT_EQ(added.beta(), defaults.beta);
    EXPECT_EQ(added.incomeClass(), defaults.incomeClass);
    EXPECT_EQ(added.incomeSchedule(), defaults.incomeSchedule);
    EXPECT_EQ(added.exchange(CatalogVariant::cat2), "  ");
    EXPECT_EQ(added.rank(), "    ");
    // Enter alone at a capacity question means no price file, stored as capacity 0.
    EXPECT_EQ(added.dailyCapacity(), 0);
    EXPECT_EQ(added.weeklyCapacity(), 0);
    EXPECT_EQ(added.earnings(), 0);
    EXPECT_EQ(added.income(CatalogVariant::cat2), 0);
    EXPECT_EQ(added.lowGoal(), 0);
    EXPECT_EQ(added.highGoal(), 0);
    EXPECT_EQ(added.buyTarget(), 0);
    EXPECT_EQ(added.sellTarget(), 0);
}

// Types 1, 4 and 5 are not asked for an exchange, so the T-bill's answers begin with the maturity
// date while the corporate bond's begin with an Enter. For corporate bonds the low hex digit of
// the income schedule follows the maturity month, less six after June: August gives 2, March 3,
// June and December 6. Without a maturity it is 6 as well. The T-bill keeps 0xCC although it
// matures in August too.
INSTANTIATE_TEST_SUITE_P(
    AddSecurity, AddingWithDefaults,
    ::testing::Values(Defaults{"CommonStock", 8, "\r\r\r\r\r\r\r\r\r\r\r\r", 100, 3, 0x33},
                      Defaults{"CashEquivalent", 1, "\r\r", 0, 3, 0x11},
                      Defaults{"CorporateBondMaturingInAugust", 6, "\r081595\r\r\r\r\r\r\r\r", 75, 3, 0x62},
                      Defaults{"CorporateBondMaturingInMarch", 6, "\r031595\r\r\r\r\r\r\r\r", 75, 3, 0x63},
                      Defaults{"CorporateBondWithoutMaturity", 6, "\r\r\r\r\r\r\r\r\r", 75, 3, 0x66},
                      Defaults{"CorporateBondMaturingInJune", 6, "\r061595\r\r\r\r\r\r\r\r", 75, 3, 0x66},
                      Defaults{"CorporateBondMaturingInDecember", 6, "\r121595\r\r\r\r\r\r\r\r", 75, 3, 0x66},
                      Defaults{"TBill", 4, "081595\r\r\r\r\r\r\r", 50, 1, 0xCC},
                      Defaults{"MunicipalBond", 5, "\r\r\r\r\r\r\r\r", 50, 2, 0x66},
                      Defaults{"PreferredStock", 7, "\r\r\r\r\r\r\r\r\r\r\r", 75, 3, 0x33},
                      Defaults{"Warrant", 10, "\r\r\r\r\r\r\r\r\r", 150, 3, 0},
                      Defaults{"PreciousMetal", 13, "\r\r\r\r\r\r\r", 150, 3, 0},
                      Defaults{"CompositeIndex", 14, "\r\r\r\r\r\r\r\r\r", 150, 3, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored entry record, byte for byte, against one filled in by hand
// from the catalog's layout; MBF singles are written out as their bytes.
struct StoredBytes : AddSecurity {
    // Record 1 of the catalog file is its header, so entry 1 is record 2. The expected bytes sit
    // in a file of a single record. All 128 positions are compared, so a stray value in a byte the
    // test did not fill in is found as well; positions are counted from 1, as in the layout.
    void expectEntry(int entry, const FileBytes& expected) const {
        const FileBytes file = FileBytes(128, h.sandbox.read("CATALOG.POR"));
        const std::vector<std::uint8_t> stored = file.record(entry + 1), wanted = expected.record(1);
        for (int position = 1; position <= 128; ++position)
            EXPECT_EQ(stored[static_cast<std::size_t>(position - 1)], wanted[static_cast<std::size_t>(position - 1)])
                << "byte " << position;
    }
    // Takes the bytes in file order: mantissa from low to high, then the exponent, biased by 0x80.
    // The top bit of b3 is the sign and stands in for a leading mantissa bit that is always 1. For
    // 18.5 the bytes end in 0x14, 0x85: the exponent is 5, the mantissa byte becomes 0x94 = 148,
    // and 148/256 x 32 = 18.5.
    static std::array<std::uint8_t, 4> single(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t e) {
        return {b1, b2, b3, e};
    }
};

TEST_F(StoredBytes, EveryAnswerOfACommonStockAtItsBytePosition) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    // Exchange, category, no price files, rank, beta, earnings, dividend,
    // low and high goal, buy and sell target.
    screen().type("ny\roil\r0\r0\ra+\r0.29\r3.5\r1.25\r20\r25\r18.5\r30\r");
    run();
    expectBackOnTheList();
    FileBytes expected(128, 1);
    // Type 8 is stored as the letter H, the eighth of the alphabet. The symbol follows in bytes
    // 2-7, the exchange in 8-9, the name in 10-29, the rank in 30-33 and the category in 34-42.
    // The answers were typed in small letters and are stored as capitals.
    expected.text(1, 1, "HNEW   NYA NAME              A+  OIL      ");
    expected.raw(1, 43, std::array<std::uint8_t, 2>{3, 0x33});
    // The dividend is a 16-bit integer with its low byte first: 500 is 0x01F4.
    expected.raw(1, 45, std::array<std::uint8_t, 2>{0xF4, 0x01});  // 1.25 x 400 = 500
    expected.raw(1, 57, single(0x00, 0x00, 0x14, 0x85));            // 18.5
    expected.raw(1, 61, single(0x00, 0x00, 0x70, 0x85));            // 30
    // The beta typed as 0.29, in hundredths.
    expected.raw(1, 71, std::array<std::uint8_t, 2>{29, 0});
    expected.raw(1, 73, single(0x00, 0x00, 0x60, 0x82));  // 3.5
    expected.raw(1, 77, single(0x00, 0x00, 0x20, 0x85));  // 20
    expected.raw(1, 81, single(0x00, 0x00, 0x48, 0x85));  // 25
    expectEntry(1, expected);
}

TEST_F(StoredBytes, ABondMaturingInJuneAtItsBytePositions) {
    storeCatalog(numberedStocks(1));
    startAdding(6, "BND");
    // Exchange, maturity 15 June 1995, no price files, rank, beta, interest
    // rate, buy and sell target.
    screen().type("ny\r061595\r0\r0\raa\r1.15\r8.5\r95\r105\r");
    run();
    expectBackOnTheList();
    FileBytes expected(128, 1);
    expected.text(1, 1, "FBND   NYA NAME              AA  ");
    // The maturity takes bytes 39-42, which belong to the category in a common stock's record. A
    // date is a number made of the years since 1920 times 1000 plus the day of the year: 15 June
    // 1995 is day 166 of year 75, hence 75166. As a single that is exponent 0x91 - 0x80 = 17 and
    // mantissa 0x92CF00 once the leading bit is put back.
    expected.raw(1, 39, single(0x00, 0xCF, 0x12, 0x91));  // 75166
    expected.raw(1, 43, std::array<std::uint8_t, 2>{3, 0x66});
    // A bond's interest rate uses the same bytes and the same factor of 400 as a stock's dividend;
    // 3400 is 0x0D48.
    expected.raw(1, 45, std::array<std::uint8_t, 2>{0x48, 0x0D});  // 8.5 x 400 = 3400
    expected.raw(1, 57, single(0x00, 0x00, 0x3E, 0x87));            // 95
    expected.raw(1, 61, single(0x00, 0x00, 0x52, 0x87));            // 105
    expected.raw(1, 71, std::array<std::uint8_t, 2>{115, 0});
    expectEntry(1, expected);
}

TEST_F(AddSecurity, BetaIsStoredAsTypedInHundredths) {
    // Several of these have no exact binary form. In double arithmetic 0.29 x 100 comes out just
    // below 29, so a conversion that merely cut off the fraction would store 28; 1.15 and 2.55
    // behave alike.
    const std::pair<const char*, int> cases[] = {{"0.29", 29}, {"1.15", 115}, {"2.55", 255}, {"0", 0}, {".07", 7}};
    for (const auto& [typed, hundredths] : cases) {
        // Stored afresh on each pass, since NEW from the pass before would be refused as a symbol
        // already in the catalog.
        storeCatalog(numberedStocks(1));
        startAdding(kCommonStock, "NEW");
        // Five questions come before beta and six after it, twelve with beta itself.
        enters(5);
        screen().type(std::string(typed) + "\r");
        enters(6);
        run();
        const std::vector<std::uint8_t> bytes = h.sandbox.read("CATALOG.POR");
        // The first 128 bytes are the header record, so byte 71 of entry 1 is at offset 128 + 70.
        EXPECT_EQ(bytes.at(128 + 70), hundredths) << typed;  // bytes 71-72 of entry 1
        EXPECT_EQ(bytes.at(128 + 71), 0) << typed;
    }
}

// The files an add creates on Friday 4 January 1991: the daily one ends on
// Thursday 3 January with consecutive weekdays, the weekly one on Friday
// 28 December 1990 with the Fridays before it.
TEST_F(AddSecurity, CreatesPriceFilesEndingBeforeToday) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    // Enter for exchange and category, then a capacity of 31 for both the daily and the weekly
    // file. The remaining eight questions follow.
    screen().type("\r\r31\r31\r");
    enters(8);
    run();
    expectBackOnTheList();
    // The 31 dates in the file's order, oldest first. Only weekends are left out: 25 December
    // (70359) and 1 January (71001) count as ordinary weekdays. After 70365 the number jumps to
    // 71001 with the new year.
    const std::vector<double> weekdays = {70326, 70327,                              // 22-23 November 1990
                                          70330, 70331, 70332, 70333, 70334,         // 26-30 November
                                          70337, 70338, 70339, 70340, 70341,         // 3-7 December
                                          70344, 70345, 70346, 70347, 70348,         // 10-14 December
                                          70351, 70352, 70353, 70354, 70355,         // 17-21 December
                                          70358, 70359, 70360, 70361, 70362, 70365,  // 24-28, 31 December
                                          71001, 71002, 71003};                      // 1-3 January 1991
    const FileBytes daily(32, h.sandbox.read("DNEW.QXP"));
    // A capacity of 31 makes 32 records, because the first one is the file's header. The check is
    // fatal so that the loop below does not ask for records that are not there.
    ASSERT_EQ(daily.records(), 32);
    EXPECT_EQ(daily.int16At(1, 11), 1);
    // Dates start in record 2, so record r belongs to weekdays[r - 2].
    for (int r = 2; r <= 32; ++r) EXPECT_EQ(daily.singleAt(r, 1), weekdays[static_cast<std::size_t>(r - 2)]) << r;

    const FileBytes weekly(32, h.sandbox.read("WNEW.QXP"));
    ASSERT_EQ(weekly.records(), 32);
    EXPECT_EQ(weekly.int16At(1, 11), 7);
    // The oldest of 31 weeks lies 30 weeks before the newest: 70362 - 30 x 7 = 70152.
    EXPECT_EQ(weekly.singleAt(2, 1), 70152);  // Friday 1 June 1990
    EXPECT_EQ(weekly.singleAt(31, 1), 70355);  // Friday 21 December
    EXPECT_EQ(weekly.singleAt(32, 1), 70362);  // Friday 28 December
    // Plain subtraction works because all these Fridays fall in 1990. Across a new year the
    // difference of two date numbers is not the number of days between them.
    for (int r = 3; r <= 32; ++r) EXPECT_EQ(weekly.singleAt(r, 1) - weekly.singleAt(r - 1, 1), 7) << r;
}

TEST_F(AddSecurity, ShowsTheTypeChoiceOnTheViewScreen) {
    storeCatalog(numberedStocks(1));
    screen().type("a").press(kRight);
    run();
    EXPECT_EQ(text(1, 21, 37), "VIEW SCREEN FOR INDIVIDUAL SECURITIES");
    EXPECT_EQ(text(13, 29, 8), " INCOME ");
    // 0x1B and 0x1A are shown here as the left and right arrow characters of the PC character set,
    // not as control codes.
    EXPECT_EQ(text(19, 1, 77),
              "Use the  \x1b \x1a  keys to select security type, then press Enter (or H for Help):");
    EXPECT_EQ(text(20, 1, 75), " CASH EQUIV.    MARGIN ACCT.   COMM. PAPER    T-BILLS,ETC.   MUNI. BONDS   ");
    EXPECT_EQ(text(22, 1, 60), " CALL OPTIONS   PUT OPTIONS    PREC. METALS   COMPOS.INDEX  ");
    // The menu puts five types on a row in columns 15 wide, beginning at row 20. Type 8 is
    // therefore the third on row 21, at column 31, and type 9 the fourth, at column 46.
    EXPECT_TRUE(highlighted(21, 46));  // the mutual funds, one right of the common stocks
    EXPECT_FALSE(highlighted(21, 31));
    // The prompt fills columns 1-77 and the cursor waits right behind it.
    EXPECT_EQ(screen().screen().cursorColumn, 78);
}

TEST_F(AddSecurity, TheTypeChoiceWrapsAroundAndRefusesOtherKeys) {
    storeCatalog(numberedStocks(1));
    screen().type("a");
    for (int i = 0; i < 8; ++i) screen().press(kLeft);  // 8 -> 1 -> 14
    // The key is refused without moving the choice: the highlight checked below is still on type
    // 14, the fourth on row 22.
    screen().type("x");
    run();
    EXPECT_TRUE(highlighted(22, 46));
    EXPECT_EQ(message(), messageLine("Wrong key pressed, try again."));
}

TEST_F(AddSecurity, EscAtTheTypeChoiceAddsNothing) {
    storeCatalog(numberedStocks(1));
    screen().type("a").press(kEsc);
    run();
    expectBackOnTheList();
    EXPECT_EQ(stored().header.entryCount, 1);
}

// Each run starts the program again, so each stage types its keys from
// the start of the sequence.
TEST_F(AddSecurity, AsksEachItemWithItsFieldHighlighted) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    run();
    // The same place reads INCOME while the type is being chosen; a common stock turns it into
    // DIVIDEND.
    EXPECT_EQ(text(13, 29, 8), "DIVIDEND");
    EXPECT_EQ(text(8, 1, 24), " COMMON STOCK   NEW     ");
    EXPECT_EQ(text(19, 1, 42), "Enter 2 letters to represent the exchange:");
    EXPECT_TRUE(highlighted(8, 25));
    EXPECT_TRUE(highlighted(19, 43));  // the input block
    EXPECT_FALSE(highlighted(8, 30));

    // The stage before ended at a question and stored nothing, so NEW can be used again.
    startAdding(kCommonStock, "NEW");
    // Passes exchange, category and daily capacity. The weekly field at column 74 must then be
    // highlighted and the daily one at column 66 no longer.
    enters(3);
    run();
    EXPECT_EQ(text(19, 1, 43), "How many weeks of data do you wish to keep?");
    EXPECT_EQ(text(20, 1, 41), "Enter a whole number between 31 and 319 :");
    EXPECT_TRUE(highlighted(8, 74));
    EXPECT_FALSE(highlighted(8, 66));

    startAdding(kCommonStock, "NEW");
    enters(7);
    run();
    EXPECT_EQ(text(19, 1, 51), "Enter the annual dividend per share (0 to  81.917):");
    EXPECT_TRUE(highlighted(15, 29));
    EXPECT_EQ(text(15, 9, 6), " 1.00 ");  // the default beta is shown
}

TEST_F(AddSecurity, ASymbolMustBeMadeOfSymbolCharactersAndNewToTheCatalog) {
    storeCatalog({security('A', "XYZ")});
    const auto typeSymbol = [&](std::string_view keys) {
        screen().type("a");
        chooseType(kCommonStock);
        screen().type(keys);
    };
    // Refused for the &, while the small letters are accepted and shown as capitals.
    typeSymbol("ab&\r");
    run();
    EXPECT_EQ(message(), messageLine("Improper characters in symbol"));
    EXPECT_EQ(text(19, 48, 6), "AB&   ");  // the text typed stays

    typeSymbol("A B\r");
    run();
    EXPECT_EQ(message(), messageLine("Improper characters in symbol"));

    // The existing XYZ has another type than the one being added, so a symbol must be unique
    // across types, not just within its own.
    typeSymbol("xyz\r");
    run();
    EXPECT_EQ(message(), messageLine("Symbol already exists in catalog"));

    typeSymbol("xyz\r");
    // The refused text stays in the field with the cursor at its end: Backspace removes the Z and
    // 1 makes it XY1.
    screen().press(kBackspace).type("1\rNAME\r");
    enters(12);
    run();
    expectBackOnTheList();
    // Going by symbols alone XY1 would come first. The type letter is compared before the symbol,
    // so XYZ of type A precedes XY1 of type H.
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"XYZ", "XY1"}));
}

TEST_F(AddSecurity, AnEmptySymbolOrNameAsksWhetherToContinue) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW", "");
    run();
    EXPECT_EQ(text(24, 1, 34), "Continue data entry (Y=Yes, N=No)?");

    screen().type("a");
    chooseType(kCommonStock);
    screen().type("\r");
    run();
    EXPECT_EQ(text(24, 1, 34), "Continue data entry (Y=Yes, N=No)?");

    // Yes (or Esc) asks again; No gives up.
    screen().type("a");
    chooseType(kCommonStock);
    // In turn: an empty symbol raises the question, y returns to the symbol, NEW is entered, Esc
    // at the name raises the question again, a second Esc returns to the name, and an empty name
    // followed by n gives up.
    screen().type("\ryNEW\r").press(kEsc).press(kEsc).type("\rn");
    run();
    expectBackOnTheList();
    EXPECT_EQ(stored().header.entryCount, 1);
}

TEST_F(AddSecurity, EscAtAnItemAsksWhetherToKeepTheRecord) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    screen().type("NY\r").press(kEsc);
    run();
    EXPECT_EQ(text(24, 1, 47), "Do you want to keep this record (Y=Yes, N=No)? ");

    startAdding(kCommonStock, "NEW");
    screen().type("NY\r").press(kEsc).type("n");
    run();
    expectBackOnTheList();
    EXPECT_EQ(stored().header.entryCount, 1);

    startAdding(kCommonStock, "NEW");
    // Esc comes at the daily capacity question, after exchange and category have been answered.
    screen().type("NY\rOIL\r").press(kEsc).type("y");
    run();
    expectBackOnTheList();
    const SecurityRecord kept = storedEntry("NEW");
    EXPECT_EQ(kept.exchange(CatalogVariant::cat2), "NY");
    EXPECT_EQ(kept.category(), "OIL      ");
    // The default of 1.00 is filled in only when the beta question is passed, whereas the income
    // class below is set before that point.
    EXPECT_EQ(kept.beta(), 0);  // not reached
    EXPECT_EQ(kept.incomeClass(), 3);
}

TEST_F(AddSecurity, AMaturityDateNotAfterTodayIsTakenOnlyWhenConfirmed) {
    storeCatalog(numberedStocks(1));
    startAdding(1, "CASH");
    // Today itself counts as unexpected: a maturity has to lie after 4 January 1991 to pass
    // without the warning.
    screen().type("010491\r");  // today
    run();
    EXPECT_EQ(text(24, 1, 57), "*** WARNING *** Unexpected date value.  Is this OK (Y=Yes");
    EXPECT_EQ(screen().foreground(24, 1), 15);  // the message colour without the blink

    startAdding(1, "CASH");
    screen().type("010190\rn");
    run();
    EXPECT_EQ(text(19, 1, 40), "At this point you can enter an optional ");
    EXPECT_EQ(text(24, 1, 50), "Enter the date here, as six consecutive digits in ");

    startAdding(1, "CASH");
    // The first date is turned down with n and the question comes back; the second lies in the
    // future and is taken at once. The last Enter answers the interest rate, the only other
    // question for this type.
    screen().type("010190\rn010195\r\r");
    run();
    expectBackOnTheList();
    EXPECT_EQ(storedEntry("CASH").maturity(), 75001);
}

TEST_F(AddSecurity, EscAtTheMaturityWarningKeepsTheDateAndStopsTheQuestions) {
    storeCatalog(numberedStocks(1));
    startAdding(1, "CASH");
    screen().type("010190\r").press(kEsc);
    run();
    EXPECT_EQ(text(24, 1, 31), "Do you want to keep this record");

    startAdding(1, "CASH");
    // Esc at the warning leads straight to the keep question, past the interest rate. Answering y
    // stores the entry with the doubtful date in it.
    screen().type("010190\r").press(kEsc).type("y");
    run();
    expectBackOnTheList();
    EXPECT_EQ(storedEntry("CASH").maturity(), 70001);
}

TEST_F(AddSecurity, TheNewEntryTakesItsPlaceInKeyOrder) {
    storeCatalog({security('H', "AAA"), security('H', "ZZZ")});
    startAdding(kCommonStock, "MMM");
    enters(12);
    run();
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"AAA", "MMM", "ZZZ"}));
    // The new entry becomes the selected one. The index counts from 1, so MMM between AAA and ZZZ
    // is 2.
    EXPECT_EQ(stored().header.selectedIndex, 2);
    EXPECT_TRUE(highlighted(6, 17));

    // This run continues from the catalog the first one wrote. YYY is of type 1, letter A, and
    // goes ahead of the three stocks of type H in spite of its symbol.
    startAdding(1, "YYY");
    enters(2);
    run();
    EXPECT_EQ(storedSymbols(), (std::vector<std::string>{"YYY", "AAA", "MMM", "ZZZ"}));
    EXPECT_EQ(stored().header.selectedIndex, 1);
    EXPECT_EQ(text(25, 67, 13), "   4/127 full");
}

TEST_F(AddSecurity, AFullCatalogTakesNoNewEntry) {
    // Fifteen entries in a catalog made for fifteen. The refusal comes at the A key, before a type
    // can be chosen, and the list's key help stays on the screen.
    storeCatalog(numberedStocks(15), 15);
    screen().type("a");
    run();
    EXPECT_EQ(message(), messageLine("Cannot add new entry; catalog is full!"));
    EXPECT_EQ(text(21, 1, 20), "A=Add a new security");
}

TEST_F(AddSecurity, ALowGoalAloneIsTheHighGoalToo) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    enters(8);
    screen().type("20\r");
    run();
    // The high goal question has not been answered yet, but its field already shows the low goal.
    EXPECT_EQ(text(15, 40, 20), "   20.000    20.000 ");

    startAdding(kCommonStock, "NEW");
    enters(8);
    // A high goal below the low one is refused with the same message as a number outside its
    // limits.
    screen().type("20\r10\r");
    run();
    EXPECT_EQ(message(), messageLine("Too big or too small"));

    startAdding(kCommonStock, "NEW");
    enters(8);
    // Two Backspaces clear the refused 10. After 25 the last two Enters answer the buy and sell
    // targets.
    screen().type("20\r10\r").press(kBackspace).press(kBackspace).type("25\r\r\r");
    run();
    expectBackOnTheList();
    const SecurityRecord added = storedEntry("NEW");
    EXPECT_EQ(added.lowGoal(), 20);
    EXPECT_EQ(added.highGoal(), 25);
}

// An answer just outside the limits of one question, with the number of questions to pass before
// it.
struct OutOfRange {
    const char* name;
    int questionsBefore;  // Enters for the items before it, common stock
    const char* typed;
};

class RefusingOutOfRange : public AddSecurity, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(RefusingOutOfRange, SaysTooBigOrTooSmall) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    enters(GetParam().questionsBefore);
    screen().type(GetParam().typed);
    run();
    EXPECT_EQ(message(), messageLine("Too big or too small"));
}

// The capacities lie one step outside 31 to 319. The dividend limit follows from the factor of
// 400: 81.92 x 400 = 32768, one more than a signed 16-bit integer holds, while 81.9 gives 32760
// and is accepted in the test below.
INSTANTIATE_TEST_SUITE_P(AddSecurity, RefusingOutOfRange,
                         ::testing::Values(OutOfRange{"CapacityBelow31", 2, "30\r"},
                                           OutOfRange{"CapacityAbove319", 2, "320\r"},
                                           OutOfRange{"BetaAbove255", 5, "2.56\r"},
                                           OutOfRange{"EarningsBelowTheLimit", 6, "-100\r"},
                                           OutOfRange{"DividendAboveWhatCat2Holds", 7, "81.92\r"},
                                           OutOfRange{"TargetAboveTheLimit", 10, "9999.5\r"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AddSecurity, StoresTheNumbersTyped) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    screen().type("\r\r0\r\r\r1.234\r-99.99\r81.9\r\r\r12.5\r40\r");
    run();
    expectBackOnTheList();
    const SecurityRecord added = storedEntry("NEW");
    // The third decimal of 1.234 is dropped, as beta keeps hundredths only.
    EXPECT_EQ(added.beta(), 123);
    // Earnings are stored in single precision, which cannot hold -99.99 exactly, so the comparison
    // is made as float. The targets 12.5 and 40 are exact and can be compared directly.
    EXPECT_FLOAT_EQ(static_cast<float>(added.earnings()), -99.99f);
    EXPECT_DOUBLE_EQ(added.income(CatalogVariant::cat2), 81.9);
    EXPECT_EQ(added.buyTarget(), 12.5);
    EXPECT_EQ(added.sellTarget(), 40);
}

TEST_F(AddSecurity, CreatesThePriceHistoryFilesAsked) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    screen().type("\r\r31\r100\r");
    enters(8);
    run();
    expectBackOnTheList();
    // One 32-byte header record plus one record for each day or week of capacity: 32 records for
    // 31 days, 101 for 100 weeks.
    EXPECT_EQ(h.sandbox.read("DNEW.QXP").size(), 32u * 32u);
    EXPECT_EQ(h.sandbox.read("WNEW.QXP").size(), 101u * 32u);
    const SecurityRecord added = storedEntry("NEW");
    EXPECT_EQ(added.dailyCapacity(), 31);
    EXPECT_EQ(added.weeklyCapacity(), 100);
    EXPECT_EQ(text(5, 66, 14), "   31     100 ");
}

TEST_F(AddSecurity, ARefusedCapacityKeepsItsTextForCorrection) {
    storeCatalog(numberedStocks(1));
    startAdding(kCommonStock, "NEW");
    // 30 is refused; the 3 stays in the field, so one Backspace and a 5 make 35.
    screen().type("\r\r30\r").press(kBackspace).type("5\r\r");
    enters(8);
    run();
    expectBackOnTheList();
    EXPECT_EQ(storedEntry("NEW").dailyCapacity(), 35);
}

TEST_F(AddSecurity, AnExistingPriceHistoryFileMayBeKept) {
    storeCatalog(numberedStocks(1));
    const std::optional<PriceSeries> series = emptySeries(71001, 7);
    ASSERT_TRUE(series);
    // A weekly file with room for 40 weeks is in place under the name the new security will use.
    h.sandbox.write("WNEW.QXP", priceFileImage(*series, 40));
    startAdding(kCommonStock, "NEW");
    screen().type("\r\r\r100\r");
    // The files are dealt with after the last question, so all twelve must be answered before the
    // program finds the existing one.
    enters(8);
    run();
    EXPECT_EQ(text(19, 1, 58), "Price history file already exists.  Do you want to keep it");

    startAdding(kCommonStock, "NEW");
    screen().type("\r\r\r100\r");
    enters(8);
    screen().type("y");
    run();
    expectBackOnTheList();
    // Keeping the file means taking over its capacity: the entry records 40, not the 100 typed.
    EXPECT_EQ(storedEntry("NEW").weeklyCapacity(), 40);
    EXPECT_EQ(h.sandbox.read("WNEW.QXP").size(), 41u * 32u);
}

// A hang-up between the files of a new security leaves them to the next
// start, which undoes them: a write of the catalog then (the selection
// moved) would make that start take the operation for done.
TEST_F(AddSecurity, ASessionEndingBetweenItsFilesLeavesThemToTheNextStart) {
    storeCatalog(numberedStocks(2));
    const std::optional<PriceSeries> series = emptySeries(71001, 7);
    ASSERT_TRUE(series);
    // The existing weekly file makes the program stop and ask after it has created the daily file,
    // which puts the end of the session between the two.
    h.sandbox.write("WNEW.QXP", priceFileImage(*series, 40));
    // Moves the selection to the second entry. The index still being 1 afterwards shows that the
    // catalog was not written when the session ended.
    screen().press(platform::script::kDown);
    startAdding(kCommonStock, "NEW");
    screen().type("\r\r31\r100\r");
    enters(8);
    // At "Do you want to keep it", the daily file made.
    screen().press(platform::keys::kSessionEnd);
    EXPECT_EQ(run().end, Outcome::End::Exited);
    EXPECT_TRUE(h.sandbox.exists("DNEW.QXP"));
    EXPECT_EQ(stored().header.selectedIndex, 1);
    EXPECT_EQ(stored().entries.size(), 2u);

    // Started without keys: the undoing happens at startup. It removes the daily file the
    // broken-off add had made and leaves alone the weekly file that was there before.
    run();
    EXPECT_FALSE(h.sandbox.exists("DNEW.QXP"));
    EXPECT_EQ(h.sandbox.read("WNEW.QXP").size(), 41u * 32u) << "the file that was there stays";
}

// A catalog made elsewhere gives types 1-5 a 7-character symbol and no
// exchange, and holds larger dividends.
TEST_F(AddSecurity, ACat3CatalogTakesLongSymbolsAndLargeDividends) {
    storeCatalog(numberedStocks(1), 127, true);
    startAdding(1, "ABCDEFG");
    // Enter passes the maturity date and 5.5 is the interest rate. Both securities are added in
    // the same run.
    screen().type("\r5.5\r");
    startAdding(kCommonStock, "NEW");
    enters(7);
    // 123.5 x 400 = 49400 would not fit the signed 16-bit field of a CAT2 catalog.
    screen().type("123.5\r");
    enters(4);
    run();
    expectBackOnTheList();
    const StoredCatalog catalog = stored();
    EXPECT_EQ(catalog.header.marker, "CAT3");
    ASSERT_EQ(catalog.entries.size(), 3u);
    // Read by position and in the CAT3 layout: the type 1 entry comes first, then NEW ahead of the
    // numbered stock.
    EXPECT_EQ(catalog.entries[0].symbol(CatalogVariant::cat3), "ABCDEFG");
    EXPECT_DOUBLE_EQ(catalog.entries[0].income(CatalogVariant::cat3), 5.5);
    EXPECT_DOUBLE_EQ(catalog.entries[1].income(CatalogVariant::cat3), 123.5);
    EXPECT_EQ(text(5, 16, 13), " ABCDEFG     ");
}

TEST_F(AddSecurity, AnEmptyCatalogStartsTheAddSequenceAtOnce) {
    storeCatalog({});
    // No A is typed. The Right key already acts on the type menu and moves it from common stocks
    // to mutual funds.
    screen().press(kRight);
    run();
    EXPECT_EQ(text(1, 21, 37), "VIEW SCREEN FOR INDIVIDUAL SECURITIES");
    EXPECT_TRUE(highlighted(21, 46));
}

}  // namespace
}  // namespace th::select
