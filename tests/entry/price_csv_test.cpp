// Reading price rows from CSV files: the columns, the delimiters and
// quoting, the date forms and the bad rows reported by line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "data/csv/csv_dates.h"
#include "data/csv/price_csv.h"
#include "tests/entry/csv_fixture.h"
#include "tests/support/case_name.h"

namespace th::entry {
namespace {

using fixtures::bytesOf;
using fixtures::dateNumber;
using fixtures::day;

// The header has a byte order mark, quoted names in mixed case and spaces around Close, and each
// column must still be found. The first row's name contains the delimiter and doubled quotes:
// cutting at every semicolon would split it in two and shift the later values one column to the
// right.
TEST(PriceCsv, ColumnsAreFoundByNameInAnyOrderAndCaseWithSemicolonsAndQuotes) {
    const csv::PriceCsv csv = csv::readPriceCsv(
        bytesOf("\xEF\xBB\xBF\"NAME\";\"volume\";\"Adj Close\";\" Close \";\"LOW\";\"date\"\r\n"
                "\"ACME; \"\"the\"\" company\";\"1200\";\"9.9\";\"10.5\";\"10\";\"2025-06-27\"\r\n"
                "plain;800;1;11.25;;06/26/2025\r\n"));
    ASSERT_EQ(csv.missingColumn, "");
    EXPECT_EQ(csv.rowsRead, 2);
    EXPECT_TRUE(csv.badRows.empty());
    ASSERT_EQ(csv.prices.size(), 2u);
    // "Close" is taken before "Adj Close"; a missing High and an empty Low are 0.
    EXPECT_EQ(csv.prices[0].line, 2);
    EXPECT_EQ(csv.prices[0].date, dateNumber(day(2025, 6, 27)));
    EXPECT_EQ(csv.prices[0].close, 10.5);
    EXPECT_EQ(csv.prices[0].low, 10);
    EXPECT_EQ(csv.prices[0].high, 0);
    EXPECT_EQ(csv.prices[0].volume, 1200);
    EXPECT_EQ(csv.prices[1].date, dateNumber(day(2025, 6, 26)));
    EXPECT_EQ(csv.prices[1].close, 11.25);
    EXPECT_EQ(csv.prices[1].low, 0);
}

// Each a small file whose first row decides what the rows give: a byte
// order mark before the Date column, a column named twice (the first
// counts), a volume with a fraction (rounded to whole shares).
TEST(PriceCsv, HeaderAndValuesAtTheirEdges) {
    struct Case {
        std::string_view text;
        double close;
        double volume;
    };
    // The literal is broken after the byte order mark because a hex escape takes every hex digit
    // that follows: joined, \xBF would swallow the D and a of Date. This first file has no Volume
    // column, which reads as 0.
    for (const Case& c : {Case{"\xEF\xBB\xBF"
                               "Date,Close\n2025-06-27,10.5\n",
                               10.5, 0},
                          Case{"Date,Close,Volume,Close\n2025-06-27,10.5,800,99\n", 10.5, 800},
                          Case{"Date,Close,Volume\n2025-06-27,10.5,1500.5\n", 10.5, 1501}}) {
        SCOPED_TRACE(c.text);
        const csv::PriceCsv csv = csv::readPriceCsv(bytesOf(std::string(c.text)));
        ASSERT_EQ(csv.missingColumn, "");
        ASSERT_EQ(csv.prices.size(), 1u);
        EXPECT_EQ(csv.prices[0].date, dateNumber(day(2025, 6, 27)));
        EXPECT_EQ(csv.prices[0].close, c.close);
        EXPECT_EQ(csv.prices[0].volume, c.volume);
    }
}

TEST(PriceCsv, AdjustedCloseServesWhenThereIsNoClose) {
    const csv::PriceCsv csv = csv::readPriceCsv(bytesOf("Date,Adj Close\n27.06.2025,7.5\n"));
    ASSERT_EQ(csv.prices.size(), 1u);
    EXPECT_EQ(csv.prices[0].close, 7.5);
}

TEST(PriceCsv, EmptyCloseIsADayWithoutPrice) {
    const csv::PriceCsv csv = csv::readPriceCsv(bytesOf("Date,High,Low,Close,Volume\n2025-06-27,,,,\n"));
    ASSERT_EQ(csv.prices.size(), 1u);
    EXPECT_EQ(csv.prices[0].close, select::PriceRecord::kNoPrice);
    EXPECT_EQ(csv.prices[0].volume, 0);
}

TEST(PriceCsv, BadRowsAreReportedByTheirLineWithTheReason) {
    const csv::PriceCsv csv =
        csv::readPriceCsv(bytesOf("Date,Open,High,Low,Close,Volume\n"
                                  "2026-01-05,1,2,1,1.5,100\n"
                                  "\n"
                                  "2026-13-01,1,2,1,1.5,100\n"
                                  "2026-01-06,1,2,1,n/a,100\n"
                                  "2026-01-07,1,-2,1,1.5,100\n"
                                  "2026-01-08,1,2\n"
                                  "\"2026-01-09\",1,2,1,1.5,100\n"
                                  "2026-01-05,1,2,1,1.75,100\n"
                                  "2026-01-12,1,2,1,1.5,1e12\n"));
    EXPECT_EQ(csv.rowsRead, 8);
    EXPECT_EQ(csv.prices.size(), 2u);
    EXPECT_EQ(csv.badRows, (std::vector<std::string>{
                               "line 4: date 2026-13-01 is not a date",
                               "line 5: close 'n/a' is not a number",
                               "line 6: high -2 is out of range",
                               "line 7: no close",
                               "line 9: date 2026-01-05 is on line 2 too",
                               "line 10: volume 1e12 is out of range",
                           }));
}

// Symbols are trimmed and raised to capitals before they are compared, so "abc " and ABC make one
// security.
TEST(SymbolPriceCsv, RowsAreGroupedBySymbolWithTheirLinesInTheWholeFile) {
    const csv::SymbolPriceCsv csv =
        csv::readSymbolPriceCsv(bytesOf("symbol;Date;Close\n"
                                        "abc ;2026-01-05;1.5\n"
                                        "XYZ;2026-01-05;20\n"
                                        ";2026-01-06;2\n"
                                        "ABC;2026-01-05;1.75\n"
                                        "ABC;2026-01-06;x\n"
                                        "ABC;2026-01-07;1.25\n"));
    EXPECT_EQ(csv.rowsRead, 6);
    // Only the row that belongs to no security is reported for the whole file; the other reasons
    // go to their security.
    EXPECT_EQ(csv.badRows, (std::vector<std::string>{"line 4: no symbol"}));
    ASSERT_EQ(csv.securities.size(), 2u);
    const auto& [abc, abcPrices] = csv.securities[0];
    EXPECT_EQ(abc, "ABC");
    EXPECT_EQ(abcPrices.rowsRead, 4);
    ASSERT_EQ(abcPrices.prices.size(), 2u);
    EXPECT_EQ(abcPrices.prices[1].line, 7);
    EXPECT_EQ(abcPrices.badRows, (std::vector<std::string>{"line 5: date 2026-01-05 is on line 2 too",
                                                           "line 6: close 'x' is not a number"}));
    EXPECT_EQ(csv.securities[1].first, "XYZ");
    EXPECT_EQ(csv.securities[1].second.prices.size(), 1u);
    EXPECT_EQ(csv::readSymbolPriceCsv(bytesOf("Date,Close\n2026-01-05,1\n")).missingColumn, "Symbol");
    EXPECT_EQ(csv::readSymbolPriceCsv(bytesOf("Symbol,Date\nABC,2026-01-05\n")).missingColumn, "Close");
}

TEST(PriceCsv, FileWithoutDateOrCloseColumnIsRefused) {
    EXPECT_EQ(csv::readPriceCsv(bytesOf("Date,Open,High,Low,Volume\n2026-01-05,1,2,1,100\n")).missingColumn,
              "Close");
    EXPECT_EQ(csv::readPriceCsv(bytesOf("Day,Close\n2026-01-05,1\n")).missingColumn, "Date");
    // Without any bytes both columns are missing, and Date is the one named.
    EXPECT_EQ(csv::readPriceCsv({}).missingColumn, "Date");
}

struct DateCase {
    std::string_view name;
    std::string_view text;
    // The packed date is (year - 1920) * 1000 plus the day of the year: 29 February 2024 is 104 *
    // 1000 + 31 + 29 = 104060. No value means the text must be refused.
    std::optional<double> date;
};

using th::testing::PrintTo;

class CsvDates : public ::testing::TestWithParam<DateCase> {};

// The separator decides the order of the parts: dashes put the year first, slashes the month and
// dots the day. So 1/5/2026 and 05.01.2026 are both 5 January, 106005, and 2024/01/05 is refused.
TEST_P(CsvDates, AreReadInTheirThreeForms) { EXPECT_EQ(csv::parseCsvDate(GetParam().text), GetParam().date); }

// Years 1920 to 2059 are accepted, and the day just outside either end is refused.
INSTANTIATE_TEST_SUITE_P(
    Forms, CsvDates,
    ::testing::Values(DateCase{"Iso", "2024-02-29", 104060}, DateCase{"MonthFirst", "12/31/1991", 71365},
                      DateCase{"DayFirst", "05.01.2026", 106005}, DateCase{"ShortMonthAndDay", "1/5/2026", 106005},
                      DateCase{"FirstYear", "1920-01-01", 1},
                      DateCase{"MonthThirteen", "2026-13-01", std::nullopt},
                      DateCase{"NoLeapDay", "02/29/2025", std::nullopt},
                      DateCase{"DayOutsideMonth", "31.04.2024", std::nullopt},
                      DateCase{"BeforeTheSuitesYears", "1919-12-31", std::nullopt},
                      DateCase{"AfterTheSuitesYears", "2060-01-01", std::nullopt},
                      DateCase{"SlashesInIsoOrder", "2024/01/05", std::nullopt},
                      DateCase{"TrailingText", "2024-01-05x", std::nullopt}, DateCase{"Empty", "", std::nullopt}),
    [](const ::testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

// The way back from number to text: 139365 is year 1920 + 139 and day 365, the last of 2059.
TEST(CsvDates, AreWrittenInIsoForm) {
    EXPECT_EQ(csv::isoDate(104060), "2024-02-29");
    EXPECT_EQ(csv::isoDate(71001), "1991-01-01");
    EXPECT_EQ(csv::isoDate(9), "1920-01-09");  // the first year, every part padded
    EXPECT_EQ(csv::isoDate(139365), "2059-12-31");
    // 0 has no day of the year, so there is no date to write.
    EXPECT_EQ(csv::isoDate(0), "");
}

}  // namespace
}  // namespace th::entry
