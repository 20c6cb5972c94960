/*
 * Tests the in-memory catalog table: checking and mending a file's header and records on loading,
 * keeping entries in order by type and symbol, and turning the table back into a file image. Data
 * goes from a FileBytes buffer through loadCatalog into a CatalogTable, then through catalogImage
 * into bytes that are compared with the stored ones. Entry, record and byte positions count from
 * 1; record 1 is the header, so entry n lies in record n + 1. An insert, a remove or a repair sets
 * entriesModified, and that gives the image its new date.
 */
#include "data/catalog_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/data/file_bytes.h"

namespace th::select {
namespace {

using fixtures::FileBytes;

constexpr double kToday = 71004;

SecurityRecord security(char type, std::string_view symbol) {
    SecurityRecord record;
    record.setTypeLetter(type);
    record.setSymbol(CatalogVariant::cat2, symbol);
    record.setExchange("  ");
    return record;
}

std::vector<std::string> symbolsOf(const CatalogTable& table) {
    std::vector<std::string> out;
    for (int i = 1; i <= table.entryCount; ++i) out.push_back(table.entry(i).trimmedSymbol(table.variant));
    return out;
}

CatalogTable tableOf(std::initializer_list<std::pair<char, std::string_view>> entries) {
    CatalogTable table;
    for (const auto& [type, symbol] : entries) table.insert(security(type, symbol));
    // The inserts above have set the flag; clearing it lets a test see that its own operation sets
    // it again.
    table.entriesModified = false;
    return table;
}

// One stored header and its outcome. tableMaximum is the table's limit afterwards, checked for
// refused headers too, which must leave it at 127.
struct HeaderCase {
    const char* what;
    std::string marker;
    int maxEntries, entryCount;
    bool usable;
    int tableMaximum;
};

TEST(CatalogHeaderChecks, MaximumAndCountAgainstTheTable) {
    // The count is held against the smaller of the stored maximum and 127: 130 fails under a
    // stored 200, 32 fails under 31, while 31 of 31 is still usable.
    const HeaderCase cases[] = {
        {"larger stored maximum keeps 127", "CAT2", 200, 120, true, 127},
        {"count above the table's maximum", "CAT2", 200, 130, false, 127},
        {"smaller maximum lowers the table's", "CAT3", 31, 31, true, 31},
        {"count above the stored maximum", "CAT2", 31, 32, false, 127},
        {"no maximum", "CAT2", 0, 0, false, 127},
        {"negative count", "CAT2", 15, -1, false, 127},
        {"unknown marker", "CAT4", 15, 1, false, 127},
    };
    for (const HeaderCase& c : cases) {
        CatalogHeader header;
        header.marker = c.marker;
        header.maxEntries = c.maxEntries;
        header.entryCount = c.entryCount;
        // A new table per case, since an accepted maximum of 31 lowers the limit and would carry
        // over into the next cases.
        CatalogTable table;
        EXPECT_EQ(applyHeader(table, header) == CatalogCheck::Usable, c.usable) << c.what;
        EXPECT_EQ(table.maxEntries, c.tableMaximum) << c.what;
    }
}

TEST(CatalogHeaderChecks, IntervalTagAndListPositionsAreRepaired) {
    FileBytes file = fixtures::catalogFile("CAT2", 15, 3);
    for (int i = 1; i <= 3; ++i) fixtures::putEntry(file, i, 'H', std::string(1, static_cast<char>('A' + i)), "X");
    struct Case {
        int interval, tag, top, selected;
        int wantInterval, wantTagIndex, wantTop, wantSelected;
    };
    const Case cases[] = {
        {7, 2, 1, 3, 7, 2, 1, 3},
        {3, -1, 1, 3, 1, 0, 1, 3},   // interval 3 is daily; negative tag is none
        {1, 4, 2, 3, 1, 0, 2, 3},    // a tag above the count is none
        {1, 0, 1, 20, 1, 0, 1, 1},   // a selection the window cannot show
        {1, 0, 3, 2, 1, 0, 3, 2},    // left to the list window
    };
    // One file is reused for all cases, so each must write all four fields, or values from the
    // case before would remain.
    for (const Case& c : cases) {
        file.int16(1, 25, static_cast<std::int16_t>(c.interval)).int16(1, 27, static_cast<std::int16_t>(c.tag))
            .int16(1, 15, static_cast<std::int16_t>(c.top)).int16(1, 17, static_cast<std::int16_t>(c.selected));
        CatalogTable table;
        ASSERT_EQ(loadCatalog(table, file.bytes()), CatalogCheck::Usable);
        EXPECT_EQ(days(table.chartInterval), c.wantInterval);
        EXPECT_EQ(table.rsTagIndex(), c.wantTagIndex) << c.tag;
        EXPECT_EQ(table.topIndex, c.wantTop) << c.top << "/" << c.selected;
        EXPECT_EQ(table.selectedIndex, c.wantSelected) << c.top << "/" << c.selected;
    }
}

TEST(CatalogLoad, EmptyCatalogHasNoPositions) {
    CatalogTable table;
    ASSERT_EQ(loadCatalog(table, fixtures::catalogFile("CAT2", 15, 0).bytes()), CatalogCheck::Usable);
    EXPECT_EQ(table.entryCount, 0);
    EXPECT_EQ(table.topIndex, 0);
    EXPECT_EQ(table.selectedIndex, 0);
    EXPECT_EQ(table.rsTagKey, kNoTag);
}

TEST(CatalogLoad, FileTooShortForItsEntriesIsDefective) {
    FileBytes file = fixtures::catalogFile("CAT2", 15, 5);
    std::vector<std::uint8_t> bytes = file.bytes();
    // The header and five entries need 6 x 128 = 768 bytes; this leaves 740, so the last record
    // lacks 28.
    bytes.resize(5 * 128 + 100);  // entry 5 incomplete
    CatalogTable table;
    EXPECT_EQ(loadCatalog(table, bytes), CatalogCheck::Defective);
    EXPECT_EQ(table.entryCount, 0);
    // Growing to 768 bytes is enough, although a maximum of 15 would need 2048: only the records
    // up to the count have to be there.
    bytes.resize(6 * 128);
    EXPECT_EQ(loadCatalog(table, bytes), CatalogCheck::Usable);
}

TEST(CatalogRepairs, BrokenBytesAreMendedAndMarkTheCatalogModified) {
    FileBytes file = fixtures::catalogFile("CAT2", 15, 4);
    fixtures::putEntry(file, 1, 'A', "CASH", "SAVINGS");
    file.text(2, 9, "X");  // type A with something in byte 9
    fixtures::putEntry(file, 2, 'H', "IBM   NY", "INTL BUS MACH");
    fixtures::putEntry(file, 3, 'H', "XON", "EXXON");
    // Record 4 is entry 3. The bad first byte costs the whole exchange, so the readable Q goes
    // too.
    file.raw(4, 8, std::vector<std::uint8_t>{0x07, 'Q'});  // a control byte where the exchange starts
    fixtures::putEntry(file, 4, 'I', "FUND", "A FUND");
    file.single(5, 57, 12.5).int16(5, 65, 5000).int16(5, 67, 52).single(5, 81, 99);

    CatalogTable table;
    ASSERT_EQ(loadCatalog(table, file.bytes()), CatalogCheck::Usable);
    EXPECT_TRUE(table.entriesModified);
    EXPECT_EQ(table.entry(1).exchange(CatalogVariant::cat2), "  ");
    EXPECT_EQ(table.entry(2).exchange(CatalogVariant::cat2), "NY");
    EXPECT_EQ(table.entry(3).exchange(CatalogVariant::cat2), "  ");
    const auto& fund = table.entry(4).bytes();
    EXPECT_TRUE(std::all_of(fund.begin() + 56, fund.end(), [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(table.entry(4).name().substr(0, 6), "A FUND");

    SecurityRecord sound = table.entry(2);
    // The result tells whether anything was changed, so a record that has already been through
    // loading gives false.
    EXPECT_FALSE(repairRecord(sound));
}

TEST(CatalogOrder, InsertPlacesByTypeThenSymbol) {
    CatalogTable table = tableOf({{'H', "AAA"}, {'H', "ZZZ"}});
    // insert returns the entry's new position. MMM goes between AAA and ZZZ; YYY then comes first
    // despite its symbol, because type A sorts before H.
    EXPECT_EQ(table.insert(security('H', "MMM")), 2);
    EXPECT_EQ(table.insert(security('A', "YYY")), 1);
    EXPECT_TRUE(table.entriesModified);
    EXPECT_EQ(symbolsOf(table), (std::vector<std::string>{"YYY", "AAA", "MMM", "ZZZ"}));
}

TEST(CatalogOrder, RepositionFollowsAChangedSymbolBothWays) {
    CatalogTable table = tableOf({{'H', "AAA"}, {'H', "BBB"}, {'H', "CCC"}, {'H', "DDD"}});
    // A copy is edited, store puts it back in the same slot, and reposition then restores the
    // order. CZZ passes BBB and CCC and stops before DDD, at 3.
    SecurityRecord moved = table.entry(1);
    moved.setSymbol(CatalogVariant::cat2, "CZZ");
    table.store(1, moved);
    EXPECT_EQ(table.reposition(1), 3);
    EXPECT_EQ(symbolsOf(table), (std::vector<std::string>{"BBB", "CCC", "CZZ", "DDD"}));
    moved = table.entry(4);
    moved.setSymbol(CatalogVariant::cat2, "A");
    table.store(4, moved);
    EXPECT_EQ(table.reposition(4), 1);
    EXPECT_EQ(symbolsOf(table), (std::vector<std::string>{"A", "BBB", "CCC", "CZZ"}));
}

TEST(CatalogOrder, RemoveClosesUpAndDropsTheTag) {
    CatalogTable table = tableOf({{'H', "AAA"}, {'H', "BBB"}, {'H', "CCC"}});
    // The tag is held as the entry's key, not its number, so it can follow an entry that moves but
    // must be cleared when that entry is removed.
    table.rsTagKey = table.keyOf(2);
    table.remove(2);
    EXPECT_EQ(symbolsOf(table), (std::vector<std::string>{"AAA", "CCC"}));
    EXPECT_TRUE(table.slots[3].isEmpty());
    EXPECT_EQ(table.rsTagKey, kNoTag);
    table.remove(2);
    table.remove(1);
    EXPECT_EQ(table.entryCount, 0);
    EXPECT_THROW(table.remove(1), std::out_of_range);
    EXPECT_THROW(static_cast<void>(table.entry(1)), std::out_of_range);
}

TEST(CatalogOrder, FullTableRefusesAnInsert) {
    CatalogTable table;
    table.maxEntries = 15;
    for (int i = 0; i < 15; ++i) table.insert(security('H', std::string(1, static_cast<char>('A' + i))));
    EXPECT_TRUE(table.isFull());
    EXPECT_THROW(table.insert(security('H', "ZZ")), std::out_of_range);
}

TEST(CatalogSymbols, UniqueAcrossTypesWithLongSymbolsInCat3) {
    CatalogTable table;
    table.variant = CatalogVariant::cat3;
    SecurityRecord cash;
    cash.setTypeLetter('A');
    // A cat3 symbol has room for seven characters, so MMFUND7 and MMFUND differ here; after the
    // switch to cat2 below, the seventh no longer counts.
    cash.setSymbol(CatalogVariant::cat3, "MMFUND7");
    table.insert(cash);
    SecurityRecord stock = security('H', "IBM");
    stock.setExchange("NY");
    table.insert(stock);

    EXPECT_TRUE(table.symbolExists("IBM"));      // whatever type is being added
    EXPECT_FALSE(table.symbolExists("IBMN"));    // the exchange is not part of the symbol
    EXPECT_TRUE(table.symbolExists("MMFUND7"));
    EXPECT_FALSE(table.symbolExists("MMFUND"));
    table.variant = CatalogVariant::cat2;  // a 6-character catalog compares 6
    EXPECT_TRUE(table.symbolExists("MMFUND"));
}

TEST(CatalogImage, HeaderRebuiltAndUntouchedRecordsKept) {
    FileBytes stored = fixtures::catalogFile("CAT2", 15, 2, 99);
    fixtures::putEntry(stored, 1, 'H', "AAA", "FIRST");
    fixtures::putEntry(stored, 2, 'H', "BBB", "SECOND");
    fixtures::putEntry(stored, 3, 'H', "OLD", "LEFT OVER");  // beyond the count
    stored.single(1, 19, 70100).text(1, 100, "JUNK").int16(1, 27, 2);
    CatalogTable table;
    ASSERT_EQ(loadCatalog(table, stored.bytes()), CatalogCheck::Usable);
    table.diskId = 99;

    // Only the header changes while the entries are as stored.
    FileBytes unchanged(128, catalogImage(table, stored.bytes(), kToday));
    // The zeros show that the header is built anew from the table instead of being patched into
    // the stored bytes.
    EXPECT_EQ(unchanged.textAt(1, 100, 4), std::string(4, '\0'));
    EXPECT_EQ(unchanged.singleAt(1, 19), 70100);  // transactionsDate as stored
    EXPECT_EQ(unchanged.singleAt(1, 11), 0);      // not modified: the stored date
    EXPECT_EQ(unchanged.int16At(1, 27), 2);
    for (int r = 2; r <= 16; ++r) EXPECT_EQ(unchanged.record(r), stored.record(r)) << r;

    // BBB moves up from record 3 to record 2 and the count drops to 1. Record 3 then lies beyond
    // the count and keeps its stored bytes, so BBB stands in the image twice, with only the first
    // one counted.
    table.remove(1);
    FileBytes modified(128, catalogImage(table, stored.bytes(), kToday));
    EXPECT_EQ(modified.singleAt(1, 11), kToday);
    EXPECT_EQ(modified.int16At(1, 9), 1);
    EXPECT_EQ(modified.int16At(1, 27), 1);  // the tag followed its entry
    EXPECT_EQ(modified.textAt(2, 2, 3), "BBB");
    EXPECT_EQ(modified.record(3), stored.record(3));  // the records beyond the count stay
    EXPECT_EQ(modified.record(4), stored.record(4));
}

TEST(CatalogImage, NewCatalogHoldsAllItsRecords) {
    CatalogTable table;
    table.maxEntries = 31;
    table.newCatalog = table.entriesModified = true;
    // 500 bytes is no whole number of records and 0xEE differs from the zeros expected, so any use
    // of these bytes would show.
    const std::vector<std::uint8_t> stored(500, 0xEE);  // ignored for a new catalog
    FileBytes image(128, catalogImage(table, stored, kToday));
    EXPECT_EQ(image.records(), 32);
    EXPECT_EQ(image.textAt(1, 1, 4), "CAT2");
    EXPECT_EQ(image.int16At(1, 7), 31);
    EXPECT_EQ(image.int16At(1, 15), 1);
    EXPECT_EQ(image.int16At(1, 17), 1);
    EXPECT_EQ(image.int16At(1, 23), 0);
    EXPECT_EQ(image.singleAt(1, 11), kToday);
    EXPECT_TRUE(std::all_of(image.bytes().begin() + 128, image.bytes().end(), [](std::uint8_t b) { return b == 0; }));

    // After writing, the table must count as stored: both flags go off and it takes over the date
    // stamped in the image.
    markWritten(table, kToday);
    EXPECT_FALSE(table.newCatalog);
    EXPECT_FALSE(table.entriesModified);
    EXPECT_EQ(table.lastUpdated, kToday);
}

}  // namespace
}  // namespace th::select
