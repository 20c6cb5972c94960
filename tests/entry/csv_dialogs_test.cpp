// Import and export from the history screen: the summary and its
// confirmation, refused files, and the question before a file is replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/entry/entry_fixture.h"

namespace th::entry {
namespace {

using testing::messageLine;

constexpr std::string_view kDownload =
    "Date,Open,High,Low,Close,Volume\n"
    "1991-01-04,1,12.5,11.5,12,3000\n"  // moves the file on by a day
    "1991-01-03,1,11,10,10.5,2500\n"
    "1990-12-27,1,1,1,1,1\n"  // older than the oldest record
    "1990-12-29,1,1,1,1,1\n"  // a Saturday
    "1991-13-01,1,1,1,1,1\n"
    "1991-01-02,1,1,1,n/a,1\n";

TEST_F(EntryProgram, ImportShowsItsSummaryAndStoresTheRowsOnYes) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    h.sandbox.writeText("PRICES.CSV", std::string(kDownload));
    // Each run starts the program again from the sandbox files, so these keys are needed twice:
    // once to stop at the open question and read the summary, once to answer it.
    const auto import = [&] {
        h.platform.type("I");
        named("PRICES.CSV");
    };
    import();
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(5, 1, "Import of PRICES.CSV");
    expectAt(7, 1, "Rows read:                       6");
    expectAt(8, 1, "Rows to store:                   2");
    expectAt(9, 1, "Rows outside the series:         0");  // the Saturday is older than those kept
    expectAt(10, 1, "Bad rows:                        2");
    expectAt(11, 1, "2 rows older than the 4 kept, left out.");
    expectAt(14, 1, "  line 6: date 1991-13-01 is not a date");
    expectAt(15, 1, "  line 7: close 'n/a' is not a number");
    import();
    // The first Y takes the import into the history on the screen, X leaves and the second Y saves
    // it to the file.
    h.platform.type("Y").type("X").type("Y");
    EXPECT_TRUE(leftForMenu(run()));

    // Friday 4 January took the place of Friday 28 December, at position 3.
    FileBytes expected = wrappedDailyFile();
    // The position of the newest record goes from 2 to 3; apart from that only records 2 and 3
    // differ from the file before.
    expected.int16(1, 13, 3);
    // 3 January was in the file already, so the import changes its prices and volume but keeps its
    // last value, 7. Record 3 becomes a new day, and the last value 3 that 28 December had there
    // does not carry over.
    select::fixtures::putPriceDay(expected, 2, PriceDay{71003, 10.5, 11, 10, 2500, 7});
    select::fixtures::putPriceDay(expected, 3, PriceDay{71004, 12, 12.5, 11.5, 3000});
    EXPECT_EQ(daily(), expected.bytes());
}

// A weekly file new from stock select, dated on the Fridays 28 December
// and 4 January but holding zeros, gets the week the daily file holds
// after the import, once that is saved.
TEST_F(EntryProgram, DailyImportOffersToBuildTheWeeklyRecords) {
    const FileBytes newWeekly = priceFile(7, {PriceDay{70362}, PriceDay{71004}}, 2);
    // With N the weekly file must stay byte for byte as it was, so both answers start from the
    // same stored files.
    for (const bool build : {false, true}) {
        SCOPED_TRACE(build);
        storeCatalog(4, 2);
        storeDaily(wrappedDailyFile());
        h.sandbox.write("WAAA.QXP", newWeekly.bytes());
        h.sandbox.writeText("PRICES.CSV", std::string(kDownload));
        h.platform.type("I");
        named("PRICES.CSV");
        // The answers in order: store the import, build the weekly records or not, leave, save.
        h.platform.type("Y").type(build ? "Y" : "N").type("X").type("Y");
        EXPECT_TRUE(leftForMenu(run()));
        FileBytes expected = newWeekly;
        // Monday 31 December to Friday 4 January; 28 December has dropped
        // out of the daily file and keeps its zeros.
        if (build) select::fixtures::putPriceDay(expected, 2, PriceDay{71004, 12, 12.5, 9, 8200});
        // The built week has the last close, 12, the highest high, 12.5, the lowest low, 9 from
        // Monday, and the volumes added up: 1200 + 1500 + 2500 + 3000 = 8200. 3 January counts
        // with its imported 2500, not with the 2000 it had before.
        EXPECT_EQ(h.sandbox.read("WAAA.QXP"), expected.bytes());
    }
}

TEST_F(EntryProgram, ImportAnsweredNoStoresNothing) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    h.sandbox.writeText("PRICES.CSV", std::string(kDownload));
    h.platform.type("I");
    named("PRICES.CSV");
    // N drops the import, so X must leave at once. A save question here would find no key left,
    // and the run would not reach the menu.
    h.platform.type("N").type("X");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

TEST_F(EntryProgram, ImportListsTheFirstFiveBadRowsOnly) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    std::string csv = "Date,Close\n1991-01-03,1\n";
    for (int i = 0; i < 7; ++i) csv += "bad,1\n";
    h.sandbox.writeText("BAD.CSV", csv);
    h.platform.type("I");
    named("BAD.CSV");
    run();
    expectAt(10, 1, "Bad rows:                        7");
    expectAt(18, 1, "  line 7: date bad is not a date");
    expectAt(19, 1, std::string(80, ' '));
}

// An import that is refused before any summary: `message` is expected on row 25, and `why`, which
// names the file or its fault, on row 23.
struct RefusedCase {
    std::string_view name;
    std::string_view csv;  // empty: no file
    std::string_view message;
    std::string_view why;
};

using th::testing::PrintTo;

class RefusedImport : public EntryProgram, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImport, NamesTheFileAndKeepsTheHistory) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    if (!GetParam().csv.empty()) h.sandbox.writeText("PRICES.CSV", std::string(GetParam().csv));
    h.platform.type("I");
    named("PRICES.CSV");
    run();
    expectAt(25, 1, messageLine(GetParam().message));
    EXPECT_TRUE(rowShows(23, GetParam().why));
    h.platform.press(kEnter).type("X");
    EXPECT_TRUE(leftForMenu(run()));
    EXPECT_EQ(daily(), wrappedDailyFile().bytes());
}

// The case names become part of the test names, so googletest needs them unique and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(EntryProgram, RefusedImport,
                         ::testing::Values(RefusedCase{"NoFile", "", "The CSV file cannot be opened.",
                                                       "PRICES.CSV: not found."},
                                           RefusedCase{"NoCloseColumn", "Date,Open\n1991-01-03,1\n",
                                                       "The CSV file has no Close column.",
                                                       "The first row of PRICES.CSV names no Close column."}),
                         [](const auto& info) { return std::string(info.param.name); });

// The records of wrappedDailyFile() in date order, which is positions 3, 4, 1, 2 of the ring. The
// close comes after high and low here, unlike in PriceDay, and a record's last value has no
// column.
constexpr std::string_view kExported =
    "Date,High,Low,Close,Volume\r\n"
    "1990-12-28,9.5,8.5,9,900\r\n"
    "1990-12-31,10,9,9.75,1200\r\n"
    "1991-01-02,11,10,10.5,1500\r\n"
    "1991-01-03,11.5,10.75,11.25,2000\r\n";

// Compared as text, a mismatch prints readable lines instead of byte values.
std::string textOf(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST_F(EntryProgram, ExportWritesTheHistoryAndReplacesAFileOnlyAfterYes) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    h.sandbox.writeText("OUT.CSV", "mine");
    const auto exportTo = [&](std::string_view name) {
        h.platform.type("O");
        named(name);
    };
    // The script ends with the question open, so row 24 still shows it. The export is then started
    // anew for each answer.
    exportTo("OUT.CSV");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(rowShows(24, "The file OUT.CSV exists. Replace it"));
    exportTo("OUT.CSV");
    h.platform.type("N");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(textOf(h.sandbox.read("OUT.CSV")), "mine");

    exportTo("OUT.CSV");
    h.platform.type("Y");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(textOf(h.sandbox.read("OUT.CSV")), kExported);

    // NEW.CSV does not exist yet, so no answer is typed: a question here would end the script
    // before the file is written.
    exportTo("NEW.CSV");
    ASSERT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(textOf(h.sandbox.read("NEW.CSV")), kExported);
    expectAt(25, 1, messageLine("4 records to NEW.CSV"));
}

// Host names as the host spells them: longer than a DOS name, with blanks
// and lower case, in another directory by a relative or an absolute path.
TEST_F(EntryProgram, ImportAndExportTakeHostPathsOfAnyLength) {
    storeCatalog(4);
    storeDaily(wrappedDailyFile());
    const std::string longName = "downloads/AAA daily prices, January 1991 (from the broker's site).csv";
    std::filesystem::create_directory(h.sandbox.root() + "/downloads");
    h.sandbox.writeText(longName, std::string(kDownload));
    h.platform.type("I");
    named(longName);
    // The summary is left unanswered, so nothing of the import is stored and the export below
    // still gives the four records as they were.
    run();
    expectAt(8, 1, "Rows to store:                   2");

    const std::string absolute = h.sandbox.root() + "/downloads/Exported history of AAA.csv";
    h.platform.type("O");
    named(absolute);
    run();
    EXPECT_EQ(textOf(h.sandbox.read("downloads/Exported history of AAA.csv")), kExported);
    // The message cuts a long path at the front and puts dots there, so the end of the file name
    // stays readable.
    expectAt(25, 1, messageLine("4 records to ...orted history of AAA.csv"));
}

// The line under the message names the file and says why.
TEST_F(EntryProgram, FileThatCannotBeUsedIsNamedWithTheReason) {
    std::filesystem::create_directory(h.sandbox.root() + "/sub");
    struct Refusal {
        char command;
        std::string_view name;
        std::string_view why;
    };
    // The reason starts with the name as typed, so sub/ keeps its slash. The directory missing is
    // not created, so a.csv is refused for its directory and not as a file that is not found.
    for (const Refusal& refusal :
         {Refusal{'I', "sub", "sub: it is a directory."},
          Refusal{'I', "missing/a.csv", "missing/a.csv: its directory is not found."},
          Refusal{'O', "sub", "sub: it is a directory."}, Refusal{'O', "sub/", "sub/: it is a directory."}}) {
        SCOPED_TRACE(refusal.name);
        storeCatalog(4);
        storeDaily(wrappedDailyFile());
        h.platform.type(std::string(1, refusal.command));
        named(refusal.name);
        run();
        EXPECT_TRUE(rowShows(23, refusal.why)) << h.platform.row(23);
    }
}

TEST_F(EntryProgram, ExportThatTheHostRefusesSaysWhy) {
    for (const auto& [code, why] :
         {std::pair{70, "OUT.CSV: no permission."}, std::pair{61, "OUT.CSV: the disk is full."}}) {
        SCOPED_TRACE(why);
        storeCatalog(4);
        storeDaily(wrappedDailyFile());
        // Faults stay in force between runs, so the one of the previous case has to go before the
        // next is injected.
        h.platform.faults().clear();
        // OUT.CSV is not in the sandbox, so no question comes first and the export gets as far as
        // the failing Replace.
        h.platform.faults().inject(platform::FaultyFiles::Operation::Replace, "OUT.CSV", code);
        h.platform.type("O");
        named("OUT.CSV");
        run();
        expectAt(25, 1, messageLine("The CSV file cannot be written."));
        EXPECT_TRUE(rowShows(23, why)) << h.platform.row(23);
    }
}

}  // namespace
}  // namespace th::entry
