/*
 * Checks the date steps of a price series and the way between a stored price file and a series in
 * memory. Reading lays the records out by date in numbered slots, with the newest in slot 319,
 * whatever their order in the file; writing turns the newest slots back into a file of the wanted
 * length. The date tests come first because the series and the helper that builds long date lists
 * rest on the same backward step. Small files made here use the record number as the price, so a
 * price tells which record arrived in a slot.
 */
#include "data/price_series.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "kit/values/compact_date.h"
#include "tests/support/data/file_bytes.h"

namespace th::select {
namespace {

using fixtures::FileBytes;

// Date numbers of the examples.
constexpr double kMon31Dec1984 = 64366;
constexpr double kFri28Dec1984 = 64363;
constexpr double kSat29Dec1984 = 64364;
// A date number is the year less 1920, times 1000, plus the day of the year: 1 January 1985 is 65
// * 1000 + 1. The day before is 64366, so plain subtraction fails at a year's start.
constexpr double kTue1Jan1985 = 65001;
constexpr double kWed2Jan1985 = 65002;
constexpr double kFri4Jan1985 = 65004;
constexpr double kSat5Jan1985 = 65005;
constexpr double kSun6Jan1985 = 65006;
constexpr double kMon7Jan1985 = 65007;
constexpr double kWed9Jan1985 = 65009;

TEST(PriceSeriesDates, StepBackOverWeekendsYearEndsAndMonths) {
    struct Case {
        double from;
        int interval;
        double previous;
    };
    // Interval 1 steps to the previous weekday and 7 goes back a week. Interval 30 goes to the end
    // of the previous month, not back 30 days: 31 March 1984 is 64091, and the result is 64060, 29
    // February, where 30 days back would be 1 March.
    const Case cases[] = {
        {kWed2Jan1985, 1, kTue1Jan1985},
        {kTue1Jan1985, 1, kMon31Dec1984},  // day 366 of YR 64
        {kMon7Jan1985, 1, kFri4Jan1985},
        {kFri4Jan1985, 7, kFri28Dec1984},
        {kSun6Jan1985, 7, kFri28Dec1984},  // a Sunday lands on a Sunday: on to Friday
        {65031, 30, kMon31Dec1984},        // month ends: 31 January to 31 December
        {64091, 30, 64060},                // 31 March 1984 to 29 February
        {65059, 30, 65031},
    };
    for (const Case& c : cases) EXPECT_EQ(previousSeriesDate(c.from, c.interval), c.previous) << c.from;
    // Zero and day 400 of a year are no dates, so there is no previous one to return.
    EXPECT_FALSE(previousSeriesDate(0, 1));
    EXPECT_FALSE(previousSeriesDate(65400, 1));
}

TEST(PriceSeriesDates, NewFileEndsBeforeToday) {
    struct Case {
        double today;
        int interval;
        double newest;
    };
    // The newest day is strictly before today: on a Friday a weekly file ends a week earlier. A
    // Sunday gives the Friday two days before, unlike previousSeriesDate with interval 7, which
    // goes back to 28 December.
    const Case cases[] = {
        {kWed2Jan1985, 1, kTue1Jan1985}, {kMon7Jan1985, 1, kFri4Jan1985}, {kSat5Jan1985, 1, kFri4Jan1985},
        {kSun6Jan1985, 1, kFri4Jan1985}, {kFri4Jan1985, 7, kFri28Dec1984}, {kWed9Jan1985, 7, kFri4Jan1985},
        {kSun6Jan1985, 7, kFri4Jan1985},
    };
    for (const Case& c : cases) EXPECT_EQ(newSeriesStart(c.today, c.interval), c.newest) << c.today << "/" << c.interval;
}

TEST(PriceSeriesDates, DailySeriesHoldsWeekdaysOnlyInDateOrder) {
    const std::optional<PriceSeries> series = emptySeries(kWed2Jan1985, 1);
    ASSERT_TRUE(series);
    // The date passed in is itself the newest day of the series, and the slots below it run back
    // over the weekend-free calendar.
    EXPECT_EQ(series->slot(319).date(), kWed2Jan1985);
    EXPECT_EQ(series->slot(318).date(), kTue1Jan1985);
    EXPECT_EQ(series->slot(317).date(), kMon31Dec1984);
    for (int n = 1; n <= kSeriesLength; ++n) {
        EXPECT_LE(kit::weekday(series->slot(n).date()), 5) << n;
        if (n > 1) {
            // The order must be strict, as an equal neighbour would give one date two slots.
            EXPECT_LT(series->slot(n - 1).date(), series->slot(n).date()) << n;
        }
        for (int v = 1; v <= 7; ++v) EXPECT_EQ(series->slot(n).value(v), 0);
    }
    EXPECT_FALSE(emptySeries(0, 1));
}

// A "QXP2" file whose records, in file order, have these dates and the
// record's number as its price.
FileBytes priceFile(const std::vector<double>& dates, int newestPosition, int interval = 1) {
    const int n = static_cast<int>(dates.size());
    // One record more than there are dates, because record 1 is the header.
    FileBytes file(32, n + 1);
    // The position argument is written as given, even when it is out of range, so that the refusal
    // tests can use this builder. The values 11, -2 and 33 and the text from byte 21 are there to
    // be recognised after reading and rewriting.
    file.text(1, 1, "QXP2").int16(1, 5, 32).int16(1, 7, static_cast<std::int16_t>(n))
        .int16(1, 9, static_cast<std::int16_t>(n)).int16(1, 11, static_cast<std::int16_t>(interval))
        .int16(1, 13, static_cast<std::int16_t>(newestPosition)).int16(1, 15, 11).int16(1, 17, -2).int16(1, 19, 33)
        .text(1, 21, "FIELD-BYTES!");
    // The date is at byte 1 of a record and the price at byte 17. File record r + 1 gets price r.
    for (int r = 1; r <= n; ++r) {
        file.single(r + 1, 1, dates[static_cast<std::size_t>(r - 1)]).single(r + 1, 17, r);
        file.raw(r + 1, 5, std::vector<std::uint8_t>{0x01, 0x02, 0x03, 0x00});  // not a canonical single
    }
    return file;
}

TEST(PriceSeriesRead, RecordsArePlacedByDateAndStrangersDropped) {
    // A ring whose newest record is at position 2.
    const FileBytes file = priceFile({kTue1Jan1985, kWed2Jan1985, kSat29Dec1984, kMon31Dec1984, 60001}, 2);
    // The series ends on the date at position 2, Wednesday, which takes slot 319. Tuesday goes to
    // 318 and Monday 31 December, from position 4, to 317. No record has the date of slot 316, so
    // that slot keeps its date with price 0.
    const std::optional<PriceSeries> series = seriesFromFile(file.bytes());
    ASSERT_TRUE(series);
    EXPECT_EQ(series->slot(319).date(), kWed2Jan1985);
    EXPECT_EQ(series->slot(319).price(), 2);
    EXPECT_EQ(series->slot(318).price(), 1);
    EXPECT_EQ(series->slot(317).price(), 4);
    EXPECT_EQ(series->slot(316).date(), kFri28Dec1984);
    EXPECT_EQ(series->slot(316).price(), 0);  // the Saturday record went nowhere
    // Counting the priced slots shows that a dropped record was not put under some other date.
    int priced = 0;
    for (const PriceRecord& slot : series->slots) priced += slot.price() != 0;
    EXPECT_EQ(priced, 3);  // nor did the record older than the series
    // The values are carried byte for byte.
    const std::vector<std::uint8_t> stored = file.record(3);
    const PriceRecord::Bytes& placed = series->slot(319).bytes();
    // The first four bytes are the date and are left out here. The rest includes the bytes that
    // are no canonical single, so a copy made by way of a number could differ.
    EXPECT_TRUE(std::equal(placed.begin() + 4, placed.end(), stored.begin() + 4));
    EXPECT_EQ(series->inputValues, (std::array<std::int16_t, 3>{11, -2, 33}));
}

TEST(PriceSeriesRead, FilesThatCannotBeAPriceHistory) {
    struct Case {
        const char* what;
        FileBytes file;
    };
    FileBytes noDate = priceFile({kWed2Jan1985}, 1);
    // File record 2 is position 1, the newest and only one. Without its date the series has no end
    // to count back from.
    noDate.single(2, 1, 0);
    FileBytes truncated = priceFile({kTue1Jan1985, kWed2Jan1985}, 2);
    std::vector<std::uint8_t> cut = truncated.bytes();
    // 64 bytes hold the header and one record, while the header still names position 2 as the
    // newest.
    cut.resize(64);
    const Case cases[] = {
        {"no records", priceFile({}, 0)},
        {"newest beyond the count", priceFile({kWed2Jan1985}, 2)},
        {"newest before the first", priceFile({kWed2Jan1985}, 0)},
        {"no interval", priceFile({kWed2Jan1985}, 1, 0)},
        {"newest record without a date", noDate},
        {"newest record beyond the end", FileBytes(32, cut)},
    };
    for (const Case& c : cases) EXPECT_FALSE(seriesFromFile(c.file.bytes())) << c.what;
    EXPECT_FALSE(seriesFromFile({}));
}

// Returns count dates, oldest first, by filling the list from its end with one step back at a
// time. The newest date must be a valid date number, since the result of each step is used without
// a check.
std::vector<double> weekdaysEndingOn(double newest, int count) {
    std::vector<double> dates(static_cast<std::size_t>(count));
    double date = newest;
    for (int i = count - 1; i >= 0; --i) {
        dates[static_cast<std::size_t>(i)] = date;
        date = *previousSeriesDate(date, 1);
    }
    return dates;
}

TEST(PriceSeriesWrite, OlderFormIsRewrittenAsQxp2WithTheSameRecords) {
    const std::vector<double> dates = weekdaysEndingOn(kWed2Jan1985, 80);
    FileBytes older(32, 81);
    // The older header has no marker text: count, interval and newest position stand at bytes 1, 3
    // and 5, and the three input values at 7, 9 and 11.
    older.int16(1, 1, 80).int16(1, 3, 1).int16(1, 5, 80).int16(1, 7, 4).int16(1, 9, 5).int16(1, 11, 6);
    for (int r = 1; r <= 80; ++r) older.single(r + 1, 1, dates[static_cast<std::size_t>(r - 1)]).single(r + 1, 17, r);

    const std::optional<PriceSeries> series = seriesFromFile(older.bytes());
    ASSERT_TRUE(series);
    const FileBytes rewritten(32, priceFileImage(*series, 80));
    ASSERT_EQ(rewritten.records(), 81);
    EXPECT_EQ(rewritten.textAt(1, 1, 4), "QXP2");
    EXPECT_EQ(rewritten.int16At(1, 5), 32);
    // The number of records is written twice, at bytes 7 and 9.
    EXPECT_EQ(rewritten.int16At(1, 7), 80);
    EXPECT_EQ(rewritten.int16At(1, 9), 80);
    EXPECT_EQ(rewritten.int16At(1, 11), 1);
    EXPECT_EQ(rewritten.int16At(1, 13), 80);
    EXPECT_EQ(rewritten.int16At(1, 15), 4);
    EXPECT_EQ(rewritten.int16At(1, 17), 5);
    EXPECT_EQ(rewritten.int16At(1, 19), 6);
    EXPECT_EQ(rewritten.textAt(1, 21, 12), std::string(12, '\0'));
    // The 80 dates are consecutive weekdays in order with the newest last, so placing them by date
    // and writing them out again gives the same records.
    for (int r = 2; r <= 81; ++r) EXPECT_EQ(rewritten.record(r), older.record(r)) << r;
}

TEST(PriceSeriesWrite, GrowingAddsOlderEmptyRecordsAndShrinkingKeepsTheNewest) {
    const std::vector<double> dates = weekdaysEndingOn(kWed2Jan1985, 100);
    const FileBytes stored = priceFile(dates, 100);
    const std::optional<PriceSeries> series = seriesFromFile(stored.bytes());
    ASSERT_TRUE(series);

    const FileBytes grown(32, priceFileImage(*series, 200));
    ASSERT_EQ(grown.records(), 201);
    EXPECT_EQ(grown.textAt(1, 21, 12), "FIELD-BYTES!");
    // The 100 added days fill records 2 to 101, so the first stored record, number 2, moves to
    // number 102 and the newest ends the file at 201.
    for (int r = 1; r <= 100; ++r) EXPECT_EQ(grown.record(r + 101), stored.record(r + 1)) << r;
    // At r = 101 the date check also covers the join between the last added day and the first
    // stored one.
    for (int r = 2; r <= 101; ++r) {
        EXPECT_EQ(grown.singleAt(r, 17), 0) << r;
        EXPECT_LT(grown.singleAt(r, 1), grown.singleAt(r + 1, 1)) << r;
    }

    const FileBytes shrunk(32, priceFileImage(*series, 50));
    ASSERT_EQ(shrunk.records(), 51);
    // Of 100 records the oldest 50 go: record 2 of the short file is record 52 of the stored one.
    for (int r = 1; r <= 50; ++r) EXPECT_EQ(shrunk.record(r + 1), stored.record(r + 51)) << r;

    // A file cannot be longer than the series, whose newest slot is 319; one more is refused by an
    // exception.
    EXPECT_THROW(priceFileImage(*series, 320), std::out_of_range);
}

}  // namespace
}  // namespace th::select
