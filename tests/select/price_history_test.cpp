/*
 * Checks the functions that create, read, resize, rename and remove a security's price files, each
 * named by a period letter, the symbol and .QXP. The tests call them directly on the harness
 * module and compare the return value, the message rows and the bytes on disk. Keys for the
 * prompts and faults for disk errors have to be queued before the call that consumes them. Where a
 * test wants to see a prompt itself, it queues no key and lets stopsAtAPrompt report that the call
 * was left waiting.
 */
#include "data/access/price_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/error_codes.h"
#include "select/traits.h"
#include "tests/support/data/file_bytes.h"
#include "tests/support/harness.h"

namespace th::select {
namespace {

using fixtures::FileBytes;
using platform::FaultyFiles;
using platform::script::kEnter;
using platform::script::kEsc;
namespace err = platform::err;

constexpr double kFri4Jan1991 = 71004;  // the headless platform's today
constexpr double kThu3Jan1991 = 71003;

// A capacity of 0 means the security has no file for that period, so by default it has none.
SecurityRecord stock(std::string_view symbol, int daily = 0, int weekly = 0, int m = 0) {
    SecurityRecord record;
    record.setTypeLetter('H');
    record.setSymbol(CatalogVariant::cat2, symbol);
    record.setDailyCapacity(daily);
    record.setWeeklyCapacity(weekly);
    record.setMCapacity(m);
    return record;
}

struct PriceHistoryTest : ::testing::Test {
    PriceHistoryTest() { h.module.today = kFri4Jan1991; }

    // True when body ran out of scripted keys while waiting for one. The screen then still shows
    // the prompt for the test to read, and the waiting call never returns a value to check.
    bool stopsAtAPrompt(const std::function<void()>& body) {
        return h.run([&](kit::Module&) { body(); }).end == th::testing::Outcome::End::ScriptEnded;
    }
    std::string row(int n) const {
        std::string text = h.platform.row(n);
        // On an all-blank row find_last_not_of gives npos, npos + 1 wraps to 0 and erase(0) leaves
        // an empty string.
        return text.erase(text.find_last_not_of(' ') + 1);
    }
    FileBytes file(const std::string& name) const { return FileBytes(32, h.sandbox.read(name)); }
    // A stored daily file of `records` records, the newest dated yesterday.
    void storeDaily(const std::string& name, int records) {
        PriceSeries series = *emptySeries(kThu3Jan1991, 1);
        // Value 4 holds the slot's own number, so that records differ and a shift shows up when
        // files are compared.
        for (int n = 1; n <= kSeriesLength; ++n) series.slot(n).setValue(4, n);
        h.sandbox.write(name, priceFileImage(series, records));
    }
    FaultyFiles& faults() { return h.platform.faults(); }

    th::testing::Harness h{select::kTraits};
};

TEST_F(PriceHistoryTest, NewDailyFileOf31RecordsIs1024BytesOfEmptyWeekdays) {
    const SecurityRecord xon = stock("XON");
    ASSERT_EQ(createPriceHistory(h.module, {PriceLetter::Daily, xon}, 31, ChartInterval::daily),
              PriceWrite::Written);
    const FileBytes written = file("DXON.QXP");
    // 31 records and a header of 32 bytes each make 1024. In the header, position 9 holds the
    // number of records and position 11 the interval, 1 here and 7 for a weekly file.
    ASSERT_EQ(written.bytes().size(), 1024u);
    EXPECT_EQ(written.textAt(1, 1, 4), "QXP2");
    EXPECT_EQ(written.int16At(1, 7), 31);
    EXPECT_EQ(written.int16At(1, 9), 31);
    EXPECT_EQ(written.int16At(1, 11), 1);
    EXPECT_EQ(written.int16At(1, 13), 31);
    // The newest record is the last one, and in a new daily file it is dated the day before today.
    EXPECT_EQ(written.singleAt(32, 1), kThu3Jan1991);
    for (int r = 2; r <= 32; ++r) {
        const std::vector<std::uint8_t> record = written.record(r);
        EXPECT_TRUE(std::all_of(record.begin() + 4, record.end(), [](std::uint8_t b) { return b == 0; })) << r;
    }
    EXPECT_EQ(row(22), "");
}

TEST_F(PriceHistoryTest, NoRoomForANewFileLeavesNoneAndExplains) {
    const SecurityRecord xon = stock("XON");
    faults().inject(FaultyFiles::Operation::Replace, "DXON.QXP", err::kDiskFull, 1);
    EXPECT_TRUE(stopsAtAPrompt([&] {
        static_cast<void>(createPriceHistory(h.module, {PriceLetter::Daily, xon}, 31, ChartInterval::daily));
    }));
    EXPECT_EQ(row(19), "In order to add another stock, it will be necessary to delete an");
    EXPECT_EQ(row(20), "existing stock from this disk, or to start with another data disk.");
    EXPECT_EQ(row(21), "Press Esc or Enter keys to restore the menu.");
    EXPECT_EQ(row(25), "Data disk is full!");
    EXPECT_FALSE(h.sandbox.exists("DXON.QXP"));

    // Too many files also ends with no file: addPriceHistory returns the capacity the security is
    // left with, here 0.
    faults().inject(FaultyFiles::Operation::Replace, "DXON.QXP", err::kTooManyFiles, 1);
    h.platform.press(kEnter);
    EXPECT_EQ(addPriceHistory(h.module, {PriceLetter::Daily, xon}, 31, ChartInterval::daily), 0);
    EXPECT_FALSE(h.sandbox.exists("DXON.QXP"));
}

TEST_F(PriceHistoryTest, GivingUpAtTheDrivePromptIsNoSpaceProblem) {
    const SecurityRecord xon = stock("XON");
    faults().inject(FaultyFiles::Operation::Replace, "WXON.QXP", err::kDiskNotReady, 1);
    h.platform.press(kEsc);
    EXPECT_EQ(createPriceHistory(h.module, {PriceLetter::Weekly, xon}, 52, ChartInterval::weekly),
              PriceWrite::GivenUp);
    EXPECT_EQ(row(19), "");
    EXPECT_FALSE(h.sandbox.exists("WXON.QXP"));
}

TEST_F(PriceHistoryTest, ExistingFileMayBeKeptReplacedOrLeft) {
    const SecurityRecord xon = stock("XON");
    struct Case {
        const char* keys;
        int capacity;
        int recordsOnDisk;
    };
    const Case cases[] = {
        {"Y", 80, 80},  // kept: its own size, whatever was typed
        {"N", 40, 40},  // replaced by a new one
        {"\x1b", 0, 80},  // Esc: left on the diskette, the security gets none
    };
    for (const Case& c : cases) {
        storeDaily("DXON.QXP", 80);
        h.platform.type(c.keys);
        // The result is the capacity the security ends up with: for Y the 80 found in the file
        // beats the 40 asked for, and for Esc it is 0 although the file stays.
        EXPECT_EQ(addPriceHistory(h.module, {PriceLetter::Daily, xon}, 40, ChartInterval::daily), c.capacity)
            << c.keys;
        EXPECT_EQ(file("DXON.QXP").int16At(1, 9), c.recordsOnDisk) << c.keys;
    }
    EXPECT_EQ(row(19).substr(0, 58), "Price history file already exists.  Do you want to keep it");
}

TEST_F(PriceHistoryTest, ShrinkingWarnsAndKeepsTheNewestRecords) {
    storeDaily("DXON.QXP", 200);
    const FileBytes before = file("DXON.QXP");
    SecurityRecord xon = stock("XON", 200);

    h.platform.press(kEsc);
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Daily, 100),
              CapacityChange::Unchanged);
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(xon.dailyCapacity(), 200);
    EXPECT_EQ(file("DXON.QXP").bytes(), before.bytes());

    EXPECT_TRUE(stopsAtAPrompt(
        [&] { static_cast<void>(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Daily, 100)); }));
    EXPECT_EQ(row(25), "WARNING: Some data may be lost!");

    h.platform.press(kEnter);
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Daily, 100),
              CapacityChange::FileResizedInPlace)
        << "without an intent record";
    EXPECT_EQ(xon.dailyCapacity(), 100);
    const FileBytes after = file("DXON.QXP");
    ASSERT_EQ(after.records(), 101);
    // Record 1 is the header, so data record r is at r + 1. The 100 oldest are dropped: for r = 1
    // the new record 2 equals the old record 102, for r = 100 the new 101 equals the old 201.
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(after.record(r + 1), before.record(r + 101)) << r;
}

TEST_F(PriceHistoryTest, ResizeWithoutRoomKeepsTheOldFileWhole) {
    storeDaily("DXON.QXP", 100);
    const std::vector<std::uint8_t> before = h.sandbox.read("DXON.QXP");
    SecurityRecord xon = stock("XON", 100);
    // The new size is written through a replace of the whole file, so when that fails the 100 old
    // records are untouched.
    faults().inject(FaultyFiles::Operation::Replace, "DXON.QXP", err::kDiskFull, 1);
    h.platform.press(kEnter);
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Daily, 300),
              CapacityChange::Unchanged);
    EXPECT_EQ(row(19), "In order to add more data to this file, it will be necessary to");
    EXPECT_EQ(row(20), "delete another stock from this diskette, or to start a new one.");
    EXPECT_EQ(xon.dailyCapacity(), 100);
    EXPECT_EQ(h.sandbox.read("DXON.QXP"), before);
}

TEST_F(PriceHistoryTest, CapacityFromNothingCreatesAndToNothingOnlyClears) {
    SecurityRecord xon = stock("XON");
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Weekly, 52),
              CapacityChange::FileCreated);
    EXPECT_EQ(xon.weeklyCapacity(), 52);
    EXPECT_EQ(file("WXON.QXP").int16At(1, 11), 7);

    // Going to 0 only clears the entry: the file stays on the disk, and a second change to 0 finds
    // nothing to do.
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Weekly, 0),
              CapacityChange::Cleared);
    EXPECT_EQ(xon.weeklyCapacity(), 0);
    EXPECT_TRUE(h.sandbox.exists("WXON.QXP"));
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Weekly, 0),
              CapacityChange::Unchanged);
}

TEST_F(PriceHistoryTest, ReadingAMissingOrDamagedFileChangesNothing) {
    // The entry claims 50 records but no file exists, so there is nothing to resize. A change from
    // 0 creates a file; this one, from 50 to 60, must not.
    SecurityRecord xon = stock("XON", 50);
    EXPECT_EQ(changeCapacity(h.module, xon, CatalogVariant::cat2, PriceLetter::Daily, 60),
              CapacityChange::Unchanged);
    EXPECT_EQ(row(25), "Price history missing from data disk.");
    EXPECT_FALSE(h.sandbox.exists("DXON.QXP"));

    // 40 bytes are one 32-byte record and a quarter of the next, without the QXP2 mark; the
    // damaged file is reported and left as it is.
    h.sandbox.write("DXON.QXP", std::vector<std::uint8_t>(40, 0xFF));
    EXPECT_FALSE(readPriceHistory(h.module, {PriceLetter::Daily, xon}));
    EXPECT_EQ(row(25).substr(0, 32), "Price history file is defective.");  // over the last message
    EXPECT_EQ(h.sandbox.read("DXON.QXP"), std::vector<std::uint8_t>(40, 0xFF));
}

TEST_F(PriceHistoryTest, RemovalToleratesAMissingFileAndMayBeGivenUp) {
    const SecurityRecord xon = stock("XON", 50);
    EXPECT_TRUE(removePriceHistory(h.module, {PriceLetter::Daily, xon}));
    storeDaily("DXON.QXP", 50);
    faults().inject(FaultyFiles::Operation::Remove, "DXON.QXP", err::kDiskNotReady, 1);
    h.platform.press(kEsc);
    EXPECT_FALSE(removePriceHistory(h.module, {PriceLetter::Daily, xon}));
    EXPECT_TRUE(h.sandbox.exists("DXON.QXP"));
    // The fault was good for one call, so this attempt goes through.
    EXPECT_TRUE(removePriceHistory(h.module, {PriceLetter::Daily, xon}));
    EXPECT_FALSE(h.sandbox.exists("DXON.QXP"));
}

TEST_F(PriceHistoryTest, RenameSkipsTakenNamesAndFilesWithoutCapacity) {
    const SecurityRecord before = stock("OLD", 50, 52, 0);
    const SecurityRecord after = stock("NEW", 50, 52, 0);
    storeDaily("DOLD.QXP", 50);
    // storeDaily serves for the weekly and M names too, since renaming is judged here by names and
    // record counts alone.
    storeDaily("WOLD.QXP", 52);
    storeDaily("WNEW.QXP", 31);  // the weekly name is taken
    storeDaily("MOLD.QXP", 24);  // no "M" capacity: not this security's file
    // A taken name does not count as failure: WOLD.QXP stays, and WNEW.QXP keeps its 31 records
    // instead of getting the 52.
    EXPECT_TRUE(renamePriceHistories(h.module, before, after, CatalogVariant::cat2));
    EXPECT_TRUE(h.sandbox.exists("DNEW.QXP"));
    EXPECT_FALSE(h.sandbox.exists("DOLD.QXP"));
    EXPECT_TRUE(h.sandbox.exists("WOLD.QXP"));
    EXPECT_EQ(file("WNEW.QXP").int16At(1, 9), 31);
    EXPECT_TRUE(h.sandbox.exists("MOLD.QXP"));
}

TEST_F(PriceHistoryTest, RenameGivenUpPutsBackWhatItRenamed) {
    const SecurityRecord before = stock("OLD", 50, 52, 24);
    const SecurityRecord after = stock("NEW", 50, 52, 24);
    for (const char* name : {"DOLD.QXP", "WOLD.QXP", "MOLD.QXP"}) storeDaily(name, 40);
    // Only the rename of MOLD.QXP fails. Giving up must leave no mix of old and new names, so any
    // rename already done is taken back.
    faults().inject(FaultyFiles::Operation::Rename, "MOLD.QXP", err::kDiskNotReady, 1);
    h.platform.press(kEsc);
    EXPECT_FALSE(renamePriceHistories(h.module, before, after, CatalogVariant::cat2));
    for (const char* name : {"DOLD.QXP", "WOLD.QXP", "MOLD.QXP"}) EXPECT_TRUE(h.sandbox.exists(name)) << name;
    for (const char* name : {"DNEW.QXP", "WNEW.QXP", "MNEW.QXP"}) EXPECT_FALSE(h.sandbox.exists(name)) << name;
}

TEST_F(PriceHistoryTest, SymbolUnfitForAFileNameNeverBecomesOne) {
    for (std::string_view symbol : {"..\\..\\", "A/B", "A B", "A*", "a"}) {
        SecurityRecord odd = stock("", 50, 52);
        odd.setSymbol(CatalogVariant::cat2, symbol);
        EXPECT_FALSE(priceFileName("", PriceLetter::Daily, odd, CatalogVariant::cat2)) << symbol;
        EXPECT_EQ(createPriceHistory(h.module, {PriceLetter::Daily, odd}, 31, ChartInterval::daily),
                  PriceWrite::NotWritten);
        EXPECT_EQ(row(25), "Improper characters in symbol");
        EXPECT_FALSE(readPriceHistory(h.module, {PriceLetter::Daily, odd}));
        // An unfit symbol cannot have a file, so removal counts as done, while a rename to it is
        // refused.
        EXPECT_TRUE(removePriceHistory(h.module, {PriceLetter::Daily, odd}));
        EXPECT_FALSE(renamePriceHistories(h.module, stock("XON", 50), odd, CatalogVariant::cat2));
    }
    EXPECT_EQ(priceFileName("B:\\STOCKS\\  ", PriceLetter::Weekly, stock("BRK-A%"), CatalogVariant::cat2),
              "B:\\STOCKS\\WBRK-A%.QXP");
    SecurityRecord longSymbol;
    longSymbol.setTypeLetter('A');
    longSymbol.setSymbol(CatalogVariant::cat3, "MMFUND7");
    // The letter and a cat3 symbol of seven characters fill the eight characters a DOS file name
    // allows.
    EXPECT_EQ(priceFileName("", PriceLetter::Daily, longSymbol, CatalogVariant::cat3), "DMMFUND7.QXP");
}

}  // namespace
}  // namespace th::select
