/*
 * Runs the price input program on the headless platform for its three letters: D for daily input,
 * W for weekly input and T for the transfer of daily prices to the weekly files. A test stores a
 * catalog and price files, queues the date, the keys and the values in the order the program asks
 * for them, and then runs it. A run ends with ScriptEnded when the keys are used up, which lets a
 * test look at the screen midway, or with Started when the program goes on to the menu. Saved
 * price files are compared byte by byte with files built by priceFile.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/support/data/price_days.h"
#include "tests/update/update_fixture.h"
#include "update/price_date.h"

namespace th::update {
namespace {

using namespace select::priceDates;
using select::PriceLetter;

// Both parts matter: a run can also end with its keys used up or with a plain exit, and then the
// menu has not been started.
bool leftForMenu(const Outcome& outcome) {
    return outcome.end == Outcome::End::Started && outcome.started == "QXMMENU3";
}

using DailyInput = PriceInputProgram;

TEST_F(DailyInput, FourEveningsFillTheRingAndTheSkippedDayHasNoPrice) {
    storeCatalog({stock("AAA", 5)});
    // The last argument is the position of the newest record. The ring is full with the newest at
    // 5, so the next day goes to position 1, over the oldest.
    storeFile(
        "DAAA.QXP",
        priceFile(
            1,
            {{kFri21Dec1990, 1}, {kMon24Dec1990, 2}, {kTue25Dec1990, 3}, {kWed26Dec1990, 4}, {kThu27Dec1990, 5}},
            5));
    struct Evening {
        std::string_view date;
        std::initializer_list<std::string_view> values;
    };
    // Three weekdays in a row across the year's end, then Thursday after a
    // missed Wednesday.
    for (const Evening& evening :
         {Evening{"122890", {"6", "6.5", "5.5", "100"}}, Evening{"123190", {"7", "", "", ""}},
          Evening{"010191", {"8", "", "", ""}}, Evening{"010391", {"9 1/8", "", "", ""}}}) {
        // Each evening is a separate run on the file the previous one saved; the order is date,
        // Enter on the only security, values, save.
        date(evening.date);
        h.platform.press(kEnter);
        values(evening.values);
        saveAndLeave();
        ASSERT_TRUE(leftForMenu(runLetter('D'))) << evening.date;
    }

    // Four typed days and the filled-in Wednesday make five records, so all the old ones are
    // overwritten and the newest is at 5 again. The fraction 9 1/8 is stored as 9.125.
    const FileBytes expected = priceFile(1,
                                         {{kFri28Dec1990, 6, 6.5, 5.5, 100},
                                          {kMon31Dec1990, 7},
                                          {kTue1Jan1991, 8},
                                          {kWed2Jan1991, -1},
                                          {kThu3Jan1991, 9.125}},
                                         5);
    EXPECT_EQ(file("DAAA.QXP"), expected.bytes());
    EXPECT_EQ(controlOnDisk().commandLetter(), 'M');
}

TEST_F(DailyInput, TheNewestCloseBecomesTheCurrentPriceWithoutDatingTheCatalog) {
    storeCatalog({stock("AAA", 2), stock("BBB", 2)});
    storeFile("DAAA.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    storeFile("DBBB.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    // An empty date accepts the proposed one, here Friday 4 January 1991.
    date("");
    h.platform.press(kEnter);
    // After AAA's fourth value the input moves on to the next security by itself, so Esc is needed
    // to leave BBB before saving.
    values({"12.3456", "", "", ""});  // AAA; BBB then waits for its close
    h.platform.press(kEsc);
    saveAndLeave();
    ASSERT_TRUE(leftForMenu(runLetter('D')));

    const select::StoredCatalog catalog = storedCatalog();
    EXPECT_FLOAT_EQ(static_cast<float>(catalog.entries[0].currentPrice()), 12.346f);  // rounded, as a single
    // BBB got no close, so its current price keeps the stored 0.
    EXPECT_EQ(catalog.entries[1].currentPrice(), 0);
    EXPECT_EQ(catalog.header.lastUpdated, kLastUpdated);
    // 77 is the identifier the catalog was stored with; the date of the last update is compared
    // separately because it must not move with it.
    EXPECT_NE(catalog.header.diskId, 77);  // stamped at the start
}

TEST_F(DailyInput, YesterdaysCloseIsCorrectedAndItsOtherValuesKept) {
    storeCatalog({stock("AAA", 3)});
    const FileBytes stored =
        priceFile(1, {{kWed2Jan1991, 12}, {kThu3Jan1991, 13, 13.5, 12.5, 700, 9}, {kFri4Jan1991, 14}}, 3);
    storeFile("DAAA.QXP", stored);
    date("010391");
    h.platform.press(kEnter);
    // Only the close is typed here, so that the run stops with the row still on the screen.
    values({"12.75"});
    h.platform.press(kEsc);
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(5, 45, "  12.750   13.500   12.500       700");  // the stored high, low and volume stay

    date("010391");
    h.platform.press(kEnter);
    // The same close again, this time through to the save: the three empty values keep 13.5, 12.5
    // and 700.
    values({"12.75", "", "", ""});
    saveAndLeave();
    ASSERT_TRUE(leftForMenu(run()));
    FileBytes expected = stored;
    // Only the close of record 2 differs from the stored file. The 9 at the end of the record is
    // never asked for and must survive as well.
    putPriceDay(expected, 2, {kThu3Jan1991, 12.75, 13.5, 12.5, 700, 9});
    EXPECT_EQ(file("DAAA.QXP"), expected.bytes());
    // The newest day is still 4 January, so correcting the 3rd leaves the catalog's price at 0.
    EXPECT_EQ(storedCatalog().entries[0].currentPrice(), 0);  // not the newest day
}

// A new file's records hold zeros: its newest close is no price.
TEST_F(DailyInput, NewestRecordNeverPricedShowsNoPrice) {
    storeCatalog({stock("AAA", 2), stock("BBB", 2)});
    storeFile("DAAA.QXP", priceFile(1, {{kWed2Jan1991}, {kThu3Jan1991}}, 2));
    storeFile("DBBB.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2.5}}, 2));
    date("010491");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(5, 36, "no price");
    expectAt(6, 36, "   2.500");
}

TEST_F(DailyInput, ADayOlderThanTheFileIsRefusedByItsSymbol) {
    storeCatalog({stock("AAA", 2), stock("BBB", 2)});
    const FileBytes aaa = priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2);
    storeFile("DAAA.QXP", aaa);
    // BBB's newest day is 31 December, so 1 January can be added there, while AAA's oldest record
    // is already 2 January.
    storeFile("DBBB.QXP", priceFile(1, {{kFri28Dec1990, 1}, {kMon31Dec1990, 2}}, 2));
    date("010191");
    h.platform.press(kEnter);
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), testing::messageLine("AAA: date older than its file."));
    expectAt(5, 45, "-- date older than its file.");
    // The refusal concerns AAA alone; BBB remains listed below it.
    expectAt(6, 1, "BBB");

    h.platform.press(kEsc);  // nothing typed: no question
    date("010191");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(file("DAAA.QXP"), aaa.bytes());
}

TEST_F(DailyInput, ADamagedFileIsReportedByItsSymbolAndTheOthersAreSaved) {
    storeCatalog({stock("AAA", 2), stock("BBB", 2)});
    // One number in the header is changed and the price records stay as they were, so the refusal
    // comes from the header.
    const FileBytes damaged = FileBytes(priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2)).int16(1, 13, 9);
    storeFile("DAAA.QXP", damaged);
    storeFile("DBBB.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    date("");
    h.platform.press(kEnter);  // AAA: refused
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), testing::messageLine("AAA: price history defective."));

    date("");
    // The first Enter meets AAA's refusal again, Down goes to BBB and the second Enter opens it.
    h.platform.press({kEnter, kDown, kEnter});
    values({"3", "", "", ""});
    saveAndLeave();
    ASSERT_TRUE(leftForMenu(run()));
    // The defective file must come through the save of BBB unchanged.
    EXPECT_EQ(file("DAAA.QXP"), damaged.bytes());
    // In a ring of two with the newest at 2, the new day wraps to position 1 and replaces 2
    // January.
    EXPECT_EQ(file("DBBB.QXP"), priceFile(1, {{kFri4Jan1991, 3}, {kThu3Jan1991, 2}}, 1).bytes());
}

TEST_F(DailyInput, AFileThatCannotBeWrittenIsReportedAndTheOthersAreSaved) {
    storeCatalog({stock("AAA", 2), stock("BBB", 2)});
    const FileBytes before = priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2);
    storeFile("DAAA.QXP", before);
    storeFile("DBBB.QXP", before);
    // The fault hits only the replacing of AAA's file and lasts through both runs below, so AAA
    // cannot be saved in either.
    h.platform.faults().inject(platform::FaultyFiles::Operation::Replace, "DAAA.QXP", 61);
    // The same input is needed twice: one run stops at the error message, the other goes past it.
    const auto typeBoth = [&] {
        date("");
        h.platform.press(kEnter);
        values({"3", "", "", "", "4", "", "", ""});
        saveAndLeave();
    };
    typeBoth();
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), testing::messageLine("Data disk is full!"));
    expectAt(23, 1, "The prices of AAA have not been saved.");

    typeBoth();
    // Enter answers the message about AAA, after which the program returns to the input screen
    // instead of leaving for the menu.
    h.platform.press(kEnter);
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);  // back on the screen with AAA still typed
    // The mark in column 44 shows input not yet saved: AAA keeps it, and BBB has lost it because
    // its file was written.
    expectAt(5, 44, "*");
    expectAt(6, 44, " ");
    EXPECT_EQ(file("DAAA.QXP"), before.bytes());
    EXPECT_EQ(file("DBBB.QXP"), priceFile(1, {{kFri4Jan1991, 4}, {kThu3Jan1991, 2}}, 1).bytes());
    // BBB's new price reaches the catalog even though AAA failed in the same save.
    EXPECT_EQ(storedCatalog().entries[1].currentPrice(), 4);
}

TEST_F(DailyInput, AHighBelowTheCloseOrALowAboveItIsRefused) {
    storeCatalog({stock("AAA", 2)});
    storeFile("DAAA.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    using Typed = std::vector<std::string_view>;
    // The first case has a high of 11 under the close of 12. The second has a valid high of 13, so
    // that only the low of 12.5, above the close, can be refused.
    for (const Typed& typed : {Typed{"12", "11"}, Typed{"12", "13", "12.5"}}) {
        date("");
        h.platform.press(kEnter);
        // The values go in one at a time because their number differs between the cases.
        for (std::string_view value : typed) values({value});
        ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
        EXPECT_EQ(message(), testing::messageLine("Too big or too small."));
    }
}

TEST_F(DailyInput, ThirteenSecuritiesToAPageInCatalogOrder) {
    std::vector<select::SecurityRecord> stocks;
    for (int i = 1; i <= 15; ++i) {
        const std::string symbol = (i < 10 ? "S0" : "S") + std::to_string(i);
        stocks.push_back(stock(symbol, 2));
        storeFile("D" + symbol + ".QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    }
    // The second argument of stock is for the daily file and the third for the weekly one, so the
    // 0 keeps this security off the daily list.
    stocks.push_back(stock("WONLY", 0, 2));  // no daily file: not listed
    storeCatalog(stocks);
    date("");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(5, 1, "S01 ");
    // Thirteen securities fill rows 5 to 17.
    expectAt(17, 1, "S13 ");
    EXPECT_EQ(h.platform.background(5, 1), 7);  // the selector on the first

    date("");
    h.platform.press(platform::script::kEnd);
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    // With 15 securities the last page starts at 15 - 12 = 3, which keeps it full instead of
    // showing just the two that are left.
    expectAt(5, 1, "S03 ");
    expectAt(17, 1, "S15 ");
    EXPECT_EQ(h.platform.background(17, 1), 7);
    expectAt(18, 1, "-----");
}

TEST_F(DailyInput, AHangUpSavesWhatWasTypedAsYesWould) {
    storeCatalog({stock("AAA", 2), stock("BBB", 2)});
    storeFile("DAAA.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    storeFile("DBBB.QXP", priceFile(1, {{kWed2Jan1991, 1}, {kThu3Jan1991, 2}}, 2));
    date("");
    h.platform.press(kEnter);
    // The first four values complete AAA and the fifth is BBB's close, so the session ends in the
    // middle of a security.
    values({"3", "3.5", "2.5", "700", "4"});  // BBB's close typed, its high not yet
    h.platform.press(platform::keys::kSessionEnd);
    // The program ends here without starting the menu and without asking whether to save.
    EXPECT_EQ(runLetter('D').end, Outcome::End::Exited);
    EXPECT_EQ(file("DAAA.QXP"), priceFile(1, {{kFri4Jan1991, 3, 3.5, 2.5, 700}, {kThu3Jan1991, 2}}, 1).bytes());
    // The unfinished day is stored with its close alone.
    EXPECT_EQ(file("DBBB.QXP"), priceFile(1, {{kFri4Jan1991, 4}, {kThu3Jan1991, 2}}, 1).bytes());
    EXPECT_EQ(storedCatalog().entries[1].currentPrice(), 4);
}

TEST_F(DailyInput, WithoutACatalogItSaysSoAndGoesBack) {
    // The first run stops at the message; the second one below answers it with Enter and goes on
    // to the menu.
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), testing::messageLine("File CATALOG.POR missing from data disk."));
    h.platform.press(kEnter);
    EXPECT_TRUE(leftForMenu(run()));
}

using WeeklyInput = PriceInputProgram;

TEST_F(WeeklyInput, AFridayIsAddedToTheWeeklyFile) {
    storeCatalog({stock("AAA", 2, 2)});
    storeFile("WAAA.QXP", priceFile(7, {{kFri21Dec1990, 1}, {kFri28Dec1990, 2}}, 2));
    // With letter W the proposed date is the last Friday, which is 4 January itself.
    date("");
    h.platform.press(kEnter);
    values({"20", "21", "19", "5000"});
    saveAndLeave();
    ASSERT_TRUE(leftForMenu(runLetter('W')));
    // The weekly file is a ring like the daily one: the newest was at 2, so the new week goes to
    // position 1 over 21 December.
    EXPECT_EQ(file("WAAA.QXP"), priceFile(7, {{kFri4Jan1991, 20, 21, 19, 5000}, {kFri28Dec1990, 2}}, 1).bytes());
    EXPECT_EQ(storedCatalog().entries[0].currentPrice(), 0);  // only daily input sets it
}

TEST_F(PriceInputProgram, DaysOutsideTheIntervalAreRefused) {
    storeCatalog({stock("AAA", 2, 2)});
    struct Case {
        char letter;
        std::string_view date;
        std::string_view message;
    };
    // 29 and 30 December 1990 are a Saturday and a Sunday. 3 January 1991 is a Thursday, good for
    // daily input but not for weekly.
    for (const Case& c : {Case{'D', "122990", kWeekdaysOnly}, Case{'D', "123090", kWeekdaysOnly},
                          Case{'W', "010391", kFridaysOnly}}) {
        date(c.date);
        ASSERT_EQ(runLetter(c.letter).end, Outcome::End::ScriptEnded);
        EXPECT_EQ(message(), testing::messageLine(c.message)) << c.letter << " " << c.date;
    }
}

TEST(PriceDate, DefaultsToTheLastWeekdayOrFridayNotAfterToday) {
    struct Case {
        double today;
        PriceLetter letter;
        double expected;
    };
    // A day that already fits is returned unchanged; otherwise the date goes back, from Tuesday 1
    // January to Friday 28 December for weekly prices, across the year's end.
    const Case cases[] = {
        {kFri4Jan1991, PriceLetter::Daily, kFri4Jan1991}, {kFri4Jan1991, PriceLetter::Weekly, kFri4Jan1991},
        {kSat5Jan1991, PriceLetter::Daily, kFri4Jan1991}, {kSun6Jan1991, PriceLetter::Weekly, kFri4Jan1991},
        {kTue1Jan1991, PriceLetter::Daily, kTue1Jan1991}, {kTue1Jan1991, PriceLetter::Weekly, kFri28Dec1990},
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultPriceDate(c.today, c.letter), c.expected)
            << c.today << " " << static_cast<char>(c.letter);
}

using Transfer = PriceInputProgram;

TEST_F(Transfer, NewWeeksAreTransferredOnceAndCounted) {
    // BBB has no weekly history, so it is neither listed nor counted, although its daily file is
    // there.
    storeCatalog({stock("AAA", 5, 2), stock("BBB", 5), stock("CCC", 5, 2)});
    const FileBytes daily = priceFile(1,
                                      {{kFri28Dec1990, 1, 2, 1, 10},
                                       {kMon31Dec1990, 2, 3, 1.5, 10},
                                       {kTue1Jan1991, -1},
                                       {kWed2Jan1991, 3, 3.5, 2, 10},
                                       {kFri4Jan1991, 4, 5, 3, 10}},
                                      5);
    storeFile("DAAA.QXP", daily);
    // The weekly file already ends with 28 December, so that day's daily record must not be
    // transferred again; only the week up to 4 January is new.
    storeFile("WAAA.QXP", priceFile(7, {{kFri21Dec1990, 1}, {kFri28Dec1990, 2}}, 2));
    storeFile("DBBB.QXP", daily);
    storeFile("DCCC.QXP", daily);  // its weekly file is missing

    ASSERT_EQ(runLetter('T').end, Outcome::End::ScriptEnded);
    expectAt(4, 1, "AAA     NAME OF AAA           1 week transferred");
    expectAt(5, 1, "CCC     NAME OF CCC           weekly price history missing");
    expectAt(22, 1, "1 security, 1 week transferred.");
    // Thursday is missing from the daily file; Tuesday has no price.
    const FileBytes once = priceFile(7, {{kFri4Jan1991, 4, 5, 1.5, 30}, {kFri28Dec1990, 2}}, 1);
    // The week takes Friday's close of 4, the highest high 5, the lowest low 1.5 and the volume 10
    // + 10 + 10. Tuesday, without a price, adds nothing.
    EXPECT_EQ(file("WAAA.QXP"), once.bytes());

    // The weekly file now ends with 4 January, so a second transfer finds no new week and leaves
    // the file as it is. The security is still counted.
    ASSERT_EQ(runLetter('T').end, Outcome::End::ScriptEnded);
    expectAt(22, 1, "1 security, 0 weeks transferred.");
    EXPECT_EQ(file("WAAA.QXP"), once.bytes());
}

// More securities than rows: the list ends with the newest lines in view
// and moves to show the first.
TEST_F(Transfer, ListLongerThanTheScreenCanBeMoved) {
    std::vector<select::SecurityRecord> stocks;
    // 21 securities, AAA to UUU, against the 17 list rows from 4 to 20.
    for (char c = 'A'; c < 'A' + 21; ++c) stocks.push_back(stock(std::string(3, c), 5, 2));  // no files
    storeCatalog(stocks);
    ASSERT_EQ(runLetter('T').end, Outcome::End::ScriptEnded);
    // The first 21 - 17 = 4 lines have scrolled away, so the fifth, EEE, is on top.
    expectAt(4, 1, "EEE     NAME OF EEE           daily price history missing");
    expectAt(20, 1, "UUU ");
    h.platform.press(platform::script::kPgUp);
    ASSERT_EQ(runLetter('T').end, Outcome::End::ScriptEnded);
    expectAt(4, 1, "AAA     NAME OF AAA           daily price history missing");
    expectAt(20, 1, "QQQ ");
    // Home and End go to both ends first, so Down is pressed where the list can move no further:
    // the view stays and a message appears.
    h.platform.press({platform::script::kHome, platform::script::kEnd, platform::script::kDown});
    ASSERT_EQ(runLetter('T').end, Outcome::End::ScriptEnded);
    expectAt(4, 1, "EEE ");
    expectAt(25, 1, testing::messageLine("The list is at its end."));
    h.platform.press(kEnter);
    EXPECT_TRUE(leftForMenu(runLetter('T')));
}

}  // namespace
}  // namespace th::update
