/*
 * Checks how a catalog file is turned into a table of keys and how changed values go back into a
 * copy of the file's bytes. The header is taken first and settles the key limit, then the entries
 * are read from the whole file, and catalogUpdateImage later combines the table with those same
 * bytes. The catalogs are built by hand with FileBytes, where record 1 is the header and entry i
 * stands in record i + 1.
 */
#include "data/catalog_keys.h"

#include <gtest/gtest.h>

#include "tests/support/data/file_bytes.h"

namespace th::trans {
namespace {

using select::fixtures::catalogFile;
using select::fixtures::FileBytes;
using select::fixtures::putEntry;

constexpr double kToday = 106358;

// Takes the header before the keys, the order the table needs. The checks are EXPECT because
// GoogleTest's ASSERT macros return without a value and so cannot stand in a function that returns
// one.
CatalogKeys keysOf(const FileBytes& file) {
    CatalogKeys keys;
    EXPECT_EQ(takeCatalogHeader(keys, select::decodeCatalogHeader(file.record(1))), CatalogCheck::Usable);
    EXPECT_EQ(takeCatalogKeys(keys, file.bytes()), CatalogCheck::Usable);
    return keys;
}

TEST(CatalogKeyTable, HeaderChecksAgainstTheKeyLimit) {
    struct Case {
        const char* what;
        const char* marker;
        int maxEntries, entryCount;
        bool usable;
        int limit;
    };
    // A rejected header must leave the limit at 255, even where its own maximum is 15 or 300; an
    // accepted one brings it to the file's maximum.
    const Case cases[] = {
        {"CAT2", "CAT2", 127, 127, true, 127},
        {"CAT3 above 127", "CAT3", 255, 200, true, 255},
        {"count above 255", "CAT3", 300, 256, false, 255},
        {"negative count", "CAT2", 15, -1, false, 255},
        {"unknown marker", "CATX", 15, 1, false, 255},
    };
    for (const Case& c : cases) {
        CatalogKeys keys;
        select::CatalogHeader header;
        header.marker = c.marker;
        header.maxEntries = c.maxEntries;
        header.entryCount = c.entryCount;
        EXPECT_EQ(takeCatalogHeader(keys, header) == CatalogCheck::Usable, c.usable) << c.what;
        EXPECT_EQ(keys.keyLimit, c.limit) << c.what;
    }
    // A second pass checks the count against the lowered limit.
    CatalogKeys keys;
    select::CatalogHeader header;
    header.marker = "CAT2";
    header.maxEntries = 15;
    header.entryCount = 3;
    ASSERT_EQ(takeCatalogHeader(keys, header), CatalogCheck::Usable);
    // The same table is passed again on purpose: its limit is now 15, and 16 is one too many.
    header.entryCount = 16;
    EXPECT_EQ(takeCatalogHeader(keys, header), CatalogCheck::Defective);
}

TEST(CatalogKeyTable, KeysBlankByte8UnlessALongSymbol) {
    for (const char* marker : {"CAT2", "CAT3"}) {
        FileBytes file = catalogFile(marker, 15, 3);
        putEntry(file, 1, 'E', "ABCDEFG", "BOND");
        putEntry(file, 2, 'F', "ABCDEFG", "BOND");
        putEntry(file, 3, 'I', "XYZ", "STOCK");
        // Record 4 is entry 3; byte 49 holds its multiplier and byte 53 its price. Header byte 17
        // selects that entry.
        file.single(4, 49, 1.5).single(4, 53, 12.25).int16(1, 17, 3);
        const CatalogKeys keys = keysOf(file);
        const bool cat3 = std::string(marker) == "CAT3";
        // The G stands in byte 8 of the entry. It survives only for type E in a CAT3 catalog; type
        // F loses it under both markers.
        EXPECT_EQ(keys.key(1).key, cat3 ? "EABCDEFG" : "EABCDEF ") << marker;
        EXPECT_EQ(keys.key(2).key, "FABCDEF ") << marker;
        EXPECT_EQ(keys.key(3).key, "IXYZ    ") << marker;
        EXPECT_EQ(keys.key(3).unitMultiplier, 1.5);
        EXPECT_EQ(keys.key(3).currentPrice, 12.25);
        EXPECT_EQ(keys.selectedIndex, 3);
        EXPECT_EQ(keys.findKey("IXYZ    "), 3);
        EXPECT_EQ(keys.findSymbol("XYZ"), 3);
        // A mere beginning of a symbol is no match. Entries count from 1, which leaves 0 to mean
        // not found.
        EXPECT_EQ(keys.findSymbol("XY"), 0);
    }
}

TEST(CatalogKeyTable, FileShorterThanItsEntriesIsDefective) {
    FileBytes full = catalogFile("CAT2", 15, 3);
    // Three records are the header and two entries, one fewer than the header counts. The header
    // alone still passes, so only the second step can notice.
    const std::vector<std::uint8_t> cut(full.bytes().begin(), full.bytes().begin() + 128 * 3);
    CatalogKeys keys;
    ASSERT_EQ(takeCatalogHeader(keys, select::decodeCatalogHeader(full.record(1))), CatalogCheck::Usable);
    EXPECT_EQ(takeCatalogKeys(keys, cut), CatalogCheck::Defective);
}

TEST(CatalogUpdate, WritesOnlyTheTransactionsDateAndEachMultiplierAndPrice) {
    FileBytes file = catalogFile("CAT2", 15, 2, 1234);
    putEntry(file, 1, 'I', "ABC", "ONE");
    putEntry(file, 2, 'I', "XYZ", "TWO");
    file.single(2, 49, 1).single(2, 53, 10).single(3, 53, 20).single(3, 57, 25);
    // In this number format a last byte of 0 means zero whatever the other bytes hold, so encoding
    // the decoded value again need not restore them. They are expected back as they were.
    file.raw(3, 49, std::vector<std::uint8_t>{1, 2, 3, 0});  // a zero multiplier that is not four zero bytes
    file.text(16, 1, "beyond the entries");
    CatalogKeys keys = keysOf(file);
    keys.key(1).unitMultiplier = 1.5;
    keys.key(1).currentPrice = 12.125;

    const FileBytes updated(128, catalogUpdateImage(keys, file.bytes(), kToday));
    // Starting from a full copy makes the comparison cover every byte, including the disk id, the
    // field at byte 57 and the text in record 16, which lies behind the two entries in use.
    FileBytes expected = file;
    expected.single(1, 19, kToday).single(2, 49, 1.5).single(2, 53, 12.125);
    EXPECT_EQ(updated.bytes(), expected.bytes());
}

}  // namespace
}  // namespace th::trans
