/*
 * Checks how storing one day's prices changes a price history file held as a ring. The storing
 * tests build file bytes, read them into a ring, store a day and compare the whole image with
 * expected bytes, so a stray change anywhere fails. Record 1 of the file is the header, and the
 * record at position p is file record p + 1. Positions count from 1, and the one after the last is
 * 1 again.
 */
#include "data/price_ring.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/data/file_bytes.h"
#include "tests/support/data/price_days.h"

namespace th::select {
namespace {

using namespace priceDates;
using fixtures::FileBytes;
using fixtures::PriceDay;
using fixtures::priceFile;
using fixtures::putPriceDay;

// Four weekdays, Monday 31 December 1990 to Thursday 3 January 1991, the
// newest at position 4; Wednesday carries a value 5.
FileBytes fourWeekdays() {
    return priceFile(
        1, {{kMon31Dec1990, 10}, {kTue1Jan1991, 11}, {kWed2Jan1991, 12, 0, 0, 0, 55}, {kThu3Jan1991, 13}}, 4);
}

PriceRing ringOf(const FileBytes& file) { return PriceRing::fromFile(file.bytes()).value(); }

TEST(PriceRing, TheNextWeekdayTakesThePlaceOfTheOldestRecord) {
    PriceRing ring = ringOf(fourWeekdays());
    ASSERT_EQ(ring.store(kFri4Jan1991, 14, 15, 13.5, 1000), PriceRing::Fit::Stored);

    FileBytes expected = fourWeekdays();
    // Bytes 13 and 14 of the header hold the newest position. It was 4, the last one, so Friday
    // wraps round to position 1 and replaces Monday.
    expected.int16(1, 13, 1);
    putPriceDay(expected, 1, {kFri4Jan1991, 14, 15, 13.5, 1000});
    EXPECT_EQ(ring.image(), expected.bytes());
}

TEST(PriceRing, SkippedWeekdaysGetRecordsWithoutAPrice) {
    PriceRing ring = ringOf(fourWeekdays());
    ASSERT_EQ(ring.store(kTue8Jan1991, 14, 15, 13.5, 1000), PriceRing::Fit::Stored);

    FileBytes expected = fourWeekdays();
    expected.int16(1, 13, 3);
    // Friday and Monday lie between the newest record and the stored Tuesday, so they take
    // positions 1 and 2 with price -1. Thursday at position 4 survives.
    putPriceDay(expected, 1, {kFri4Jan1991, -1});
    putPriceDay(expected, 2, {kMon7Jan1991, -1});
    putPriceDay(expected, 3, {kTue8Jan1991, 14, 15, 13.5, 1000});
    EXPECT_EQ(ring.image(), expected.bytes());
}

TEST(PriceRing, AGapLongerThanTheFileLeavesOnlyItsNewestDays) {
    PriceRing ring = ringOf(fourWeekdays());
    ASSERT_EQ(ring.store(kTue15Jan1991, 14, 0, 0, 0), PriceRing::Fit::Stored);

    // Eight weekdays follow 3 January up to the 15th, twice round a ring of four. The newest
    // position therefore ends at 4 again and the header stays as it was.
    FileBytes expected = fourWeekdays();
    putPriceDay(expected, 1, {kThu10Jan1991, -1});
    putPriceDay(expected, 2, {kFri11Jan1991, -1});
    putPriceDay(expected, 3, {kMon14Jan1991, -1});
    putPriceDay(expected, 4, {kTue15Jan1991, 14});
    EXPECT_EQ(ring.image(), expected.bytes());
}

TEST(PriceRing, AStoredDayIsCorrectedAndKeepsValue5) {
    PriceRing ring = ringOf(fourWeekdays());
    ASSERT_EQ(ring.store(kWed2Jan1991, 12.5, 13, 12, 500), PriceRing::Fit::Stored);

    FileBytes expected = fourWeekdays();
    // store takes no argument for the sixth number, 55, so a correction has to leave it in the
    // record.
    putPriceDay(expected, 3, {kWed2Jan1991, 12.5, 13, 12, 500, 55});
    EXPECT_EQ(ring.image(), expected.bytes());
}

TEST(PriceRing, DaysTheSeriesCannotTakeAreRefusedAndChangeNothing) {
    const FileBytes fridays = priceFile(7, {{kFri28Dec1990, 20}, {kFri4Jan1991, 21}}, 2);
    struct Case {
        const char* what;
        FileBytes file;
        double date;
        PriceRing::Fit fit;
    };
    const Case cases[] = {
        {"older than the oldest record", fourWeekdays(), kFri28Dec1990, PriceRing::Fit::TooOld},
        {"a Saturday in a daily file", fourWeekdays(), kSat5Jan1991, PriceRing::Fit::NotInSeries},
        {"a Thursday in a weekly file", fridays, kThu10Jan1991, PriceRing::Fit::NotInSeries},
        {"between two Fridays", fridays, kWed2Jan1991, PriceRing::Fit::NotInSeries},
    };
    for (const Case& c : cases) {
        PriceRing ring = ringOf(c.file);
        // fit must give the same answer as store, and neither may alter the image.
        EXPECT_EQ(ring.fit(c.date), c.fit) << c.what;
        EXPECT_EQ(ring.store(c.date, 1, 1, 1, 1), c.fit) << c.what;
        EXPECT_EQ(ring.image(), c.file.bytes()) << c.what;
    }
    // The next Friday is accepted, so the weekly refusals above come from the weekday and not from
    // the file.
    PriceRing ring = ringOf(fridays);
    EXPECT_EQ(ring.store(kFri11Jan1991, 22, 0, 0, 0), PriceRing::Fit::Stored);
}

TEST(PriceRing, AnOlderFormFileIsWrittenInTheNewFormWithItsRingInPlace) {
    FileBytes older(32, 3);
    // The older header starts with the count 2, the interval 1 and the newest position 1; the
    // three values 4, 5 and 6 follow.
    older.int16(1, 1, 2).int16(1, 3, 1).int16(1, 5, 1).int16(1, 7, 4).int16(1, 9, 5).int16(1, 11, 6);
    putPriceDay(older, 1, {kThu3Jan1991, 13});
    putPriceDay(older, 2, {kWed2Jan1991, 12});
    PriceRing ring = ringOf(older);
    ASSERT_EQ(ring.store(kFri4Jan1991, 14, 0, 0, 0), PriceRing::Fit::Stored);

    // Friday follows position 1 and so replaces Wednesday at position 2. The records are not
    // sorted or moved.
    FileBytes expected = priceFile(1, {{kThu3Jan1991, 13}, {kFri4Jan1991, 14}}, 2);
    expected.int16(1, 15, 4).int16(1, 17, 5).int16(1, 19, 6);
    EXPECT_EQ(ring.image(), expected.bytes());
}

TEST(PriceRing, BytesThatAreNoPriceHistoryAreRefused) {
    const FileBytes sound = fourWeekdays();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // Each case spoils one thing in a copy of the sound file. The count is at byte 9, and file
    // record 5 is the newest, at position 4.
    std::vector<Case> cases{
        {"no records", FileBytes(sound).int16(1, 9, 0).bytes()},
        {"newest position 0", FileBytes(sound).int16(1, 13, 0).bytes()},
        {"newest position beyond the records", FileBytes(sound).int16(1, 13, 5).bytes()},
        {"newest record without a date", FileBytes(sound).single(5, 1, 0).bytes()},
        {"a record short", {sound.bytes().begin(), sound.bytes().end() - 1}},
    };
    for (const Case& c : cases) EXPECT_FALSE(PriceRing::fromFile(c.bytes)) << c.what;
    // The unspoiled file is accepted, which ties each refusal to its one change.
    EXPECT_TRUE(PriceRing::fromFile(sound.bytes()));
}

}  // namespace
}  // namespace th::select
