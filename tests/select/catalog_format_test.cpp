/*
 * Checks how catalog headers and entries are laid out in bytes, using buffers in memory without a
 * disk or a screen. Most tests set fields or bytes on one side and look at the other, so that
 * decoding and encoding are held to the same places. FileBytes counts records and positions from
 * 1, while bytes() counts from 0: position 45 is bytes()[44]. The variant decides how income,
 * symbol and exchange are read, so the same bytes can give different values for CAT2 and CAT3.
 */
#include "data/catalog_format.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/support/data/file_bytes.h"

namespace th::select {
namespace {

using fixtures::FileBytes;

// The header takes record 1, so entry n is read from record n + 1.
SecurityRecord recordOf(const FileBytes& file, int entry) { return SecurityRecord::fromBytes(file.record(entry + 1)); }

TEST(CatalogHeader, DecodesEveryFieldAtItsPlace) {
    FileBytes file(128, 1);
    // The fields get different values so that two swapped places would show, and the negative
    // identifier shows that its sign is kept.
    file.text(1, 1, "CAT3").int16(1, 5, 128).int16(1, 7, 63).int16(1, 9, 12).single(1, 11, 67074)
        .int16(1, 15, 3).int16(1, 17, 9).single(1, 19, 66001).int16(1, 23, -4242).int16(1, 25, 7).int16(1, 27, 5);
    const CatalogHeader header = decodeCatalogHeader(file.bytes());
    EXPECT_TRUE(header.hasKnownMarker());
    EXPECT_EQ(header.variant(), CatalogVariant::cat3);
    EXPECT_EQ(header.maxEntries, 63);
    EXPECT_EQ(header.entryCount, 12);
    EXPECT_EQ(header.lastUpdated, 67074);
    EXPECT_EQ(header.topIndex, 3);
    EXPECT_EQ(header.selectedIndex, 9);
    EXPECT_EQ(header.transactionsDate, 66001);
    EXPECT_EQ(header.diskId, -4242);
    EXPECT_EQ(header.chartInterval, 7);
    EXPECT_EQ(header.rsTagIndex, 5);
    const auto encoded = encodeCatalogHeader(header);
    // Comparing the whole record also shows that the bytes between the fields are written as
    // zeros.
    EXPECT_EQ(std::vector<std::uint8_t>(encoded.begin(), encoded.end()), file.bytes());
}

// The identifier is the only guard against a swapped diskette: 0 is the
// mark of a catalog never stamped, and starts must not repeat each other.
TEST(NewDiskId, IsNeverZeroAndDiffersFromStartToStart) {
    std::set<std::int16_t> ids;
    for (std::uint32_t seed = 0; seed < 1000; ++seed) {
        const std::int16_t id = newDiskId(seed);
        EXPECT_NE(id, 0) << "seed " << seed;
        ids.insert(id);
    }
    // A few repeats among the 1000 seeds are allowed. The set is sorted, so its first and last
    // elements are the lowest and highest identifiers, and the two limits below demand a spread
    // over both signs.
    EXPECT_GT(ids.size(), 950u);
    EXPECT_LT(*ids.begin(), -16000);
    EXPECT_GT(*ids.rbegin(), 16000);
}

TEST(CatalogHeader, ShortRecordReadsAsZeroBytes) {
    const std::vector<std::uint8_t> shortRecord{'C', 'A', 'T', '2', 128, 0, 15};
    const CatalogHeader header = decodeCatalogHeader(shortRecord);
    EXPECT_TRUE(header.hasKnownMarker());
    EXPECT_EQ(header.maxEntries, 15);  // byte 8 missing: high byte 0
    EXPECT_EQ(header.entryCount, 0);
    // Even an empty buffer can be decoded; its marker is simply not a known one.
    EXPECT_FALSE(decodeCatalogHeader({}).hasKnownMarker());
}

TEST(CatalogHeader, StampChangesOnlyTheIdentifier) {
    FileBytes file = fixtures::catalogFile("CAT2", 15, 0, 77);
    std::vector<std::uint8_t> bytes = file.bytes();
    // From 77 to -2 both bytes change, 4D 00 to FE FF, so a stamp that wrote just one of them
    // would fail.
    stampDiskId(bytes, -2);
    file.int16(1, 23, -2);
    EXPECT_EQ(bytes, file.bytes());
}

TEST(SecurityRecord, Cat2IncomeIsStoredAsFourHundredths) {
    SecurityRecord record;
    record.setTypeLetter('H');
    record.setIncome(CatalogVariant::cat2, 5.125);
    EXPECT_EQ(record.bytes()[44], 0x02);  // 2050 = 0802h
    EXPECT_EQ(record.bytes()[45], 0x08);
    EXPECT_EQ(record.bytes()[46], 0);
    EXPECT_EQ(record.bytes()[47], 0);
    EXPECT_EQ(record.income(CatalogVariant::cat2), 5.125);

    record.setIncome(CatalogVariant::cat2, 81.9174);  // the largest storable value
    // 81.9174 * 400 = 32766.96, which is rounded to 32767, or 7FFFh. Cutting off the fraction
    // would give FE here.
    EXPECT_EQ(record.bytes()[44], 0xFF);
    EXPECT_EQ(record.bytes()[45], 0x7F);
    // 1000 * 400 = 400000 does not fit in 16 bits, so the value is limited and does not wrap
    // round.
    record.setIncome(CatalogVariant::cat2, 1000);  // beyond it: held at the largest
    EXPECT_EQ(record.income(CatalogVariant::cat2), 32767 / 400.0);
}

TEST(SecurityRecord, Cat3IncomeIsAnMbfSingle) {
    SecurityRecord record;
    record.setTypeLetter('I');
    record.setIncome(CatalogVariant::cat3, 5.125);
    // 5.125 is 0.640625 * 2^3. The exponent is stored last as 80h + 3 = 83h. The fraction begins
    // with the bits 10100100, or A4h, and its leading 1 gives way to the sign bit, 0 for a
    // positive number, which leaves 24h.
    const std::array<std::uint8_t, 4> expected{0x00, 0x00, 0x24, 0x83};
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), record.bytes().begin() + 44));
    EXPECT_EQ(record.income(CatalogVariant::cat3), 5.125);
}

TEST(SecurityRecord, LongSymbolsOnlyForTypesAToEOfCat3) {
    FileBytes file(128, 3);
    fixtures::putEntry(file, 1, 'A', "MMFUND7", "MONEY MARKET");
    fixtures::putEntry(file, 2, 'H', "IBM   NY", "INTL BUS MACH");
    const SecurityRecord cash = recordOf(file, 1);
    const SecurityRecord stock = recordOf(file, 2);

    EXPECT_EQ(cash.symbol(CatalogVariant::cat3), "MMFUND7");
    EXPECT_EQ(cash.exchange(CatalogVariant::cat3), "  ");
    EXPECT_EQ(securityKey(cash, CatalogVariant::cat3), "AMMFUND7");
    // Read as CAT2, the symbol ends after six characters and the 7 falls into the exchange field.
    // The key is still eight characters long, with a blank in place of the seventh symbol
    // character.
    EXPECT_EQ(cash.symbol(CatalogVariant::cat2), "MMFUND");
    EXPECT_EQ(securityKey(cash, CatalogVariant::cat2), "AMMFUND ");

    EXPECT_EQ(stock.symbol(CatalogVariant::cat3), "IBM   ");
    EXPECT_EQ(stock.exchange(CatalogVariant::cat3), "NY");
    EXPECT_EQ(securityKey(stock, CatalogVariant::cat3), "HIBM    ");
    EXPECT_EQ(stock.trimmedSymbol(CatalogVariant::cat3), "IBM");
}

TEST(SecurityRecord, LongSymbolLeavesAByte9BlankBehind) {
    SecurityRecord record;
    record.setTypeLetter('B');
    record.setSymbol(CatalogVariant::cat3, "MARGIN1");
    EXPECT_EQ(record.symbol(CatalogVariant::cat3), "MARGIN1");
    // The seventh character takes the first of the two exchange bytes, so the second must be
    // blanked or an old exchange letter would remain.
    EXPECT_EQ(record.bytes()[8], ' ');
}

TEST(SecurityRecord, FieldsSharingBytesAndCapacities) {
    SecurityRecord record;
    record.setTypeLetter('H');
    record.setCategory("TECHNOLOG");
    EXPECT_EQ(record.category(), "TECHNOLOG");
    record.setMaturity(90365);  // bytes 39-42 overwrite the end of the category
    // The nine characters of the category fill positions 34 to 42. The date takes the last four,
    // so just the first five can still be compared as text.
    EXPECT_EQ(record.category().substr(0, 5), "TECHN");
    EXPECT_EQ(record.maturity(), 90365);

    record.setCapacity(PriceLetter::Daily, 200);
    record.setCapacity(PriceLetter::Weekly, 52);
    record.setCapacity(PriceLetter::M, 24);
    EXPECT_EQ(record.bytes()[64], 200);
    EXPECT_EQ(record.bytes()[66], 52);
    EXPECT_EQ(record.bytes()[68], 24);
    EXPECT_EQ(record.dailyCapacity(), 200);
    EXPECT_EQ(record.weeklyCapacity(), 52);
    EXPECT_EQ(record.mCapacity(), 24);
}

TEST(SecurityRecord, ShortBufferReadsAsZeroBytesAndEntryRecordIsPadded) {
    const std::vector<std::uint8_t> shortRecord{'H', 'X'};
    const SecurityRecord record = SecurityRecord::fromBytes(shortRecord);
    EXPECT_EQ(record.typeLetter(), 'H');
    EXPECT_EQ(record.bytes()[2], 0);
    EXPECT_FALSE(record.isEmpty());
    EXPECT_TRUE(SecurityRecord().isEmpty());

    const auto written = encodeEntryRecord(record);
    EXPECT_EQ(written[0], 'H');
    // From offset 84 on, the record is filler after the entry's own bytes.
    EXPECT_TRUE(std::all_of(written.begin() + 84, written.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(StoredEntry, TakesEntryIFromRecordIPlusOne) {
    // Header, two whole entries, then a third the file ends inside.
    std::vector<std::uint8_t> file(3 * kCatalogRecordLength, 0);
    file[1 * kCatalogRecordLength] = 'A';
    file[2 * kCatalogRecordLength] = 'B';
    file[2 * kCatalogRecordLength + kSecurityRecordSize - 1] = 'Z';
    file[2 * kCatalogRecordLength + kSecurityRecordSize] = 'X';  // beyond the entry's bytes
    // Two bytes of a fourth record: entry 3 gets C and Q and zeros for the rest, while entry 4
    // would start past the end and reads as empty.
    file.push_back('C');
    file.push_back('Q');
    const struct {
        int index;
        char letter;
    } cases[] = {{1, 'A'}, {2, 'B'}, {3, 'C'}, {4, 0}};
    for (const auto& c : cases) EXPECT_EQ(storedEntry(file, c.index).typeLetter(), c.letter) << c.index;
    EXPECT_EQ(storedEntry(file, 2).bytes()[kSecurityRecordSize - 1], 'Z');
    EXPECT_EQ(storedEntry(file, 3).bytes()[1], 'Q');
    EXPECT_EQ(storedEntry(file, 3).bytes()[2], 0);
    EXPECT_TRUE(storedEntry(file, 4).isEmpty());
}

TEST(SymbolCharacters, LettersDigitsDashAndPercentOnly) {
    for (char c : std::string_view("AZ09-%")) EXPECT_TRUE(isSymbolCharacter(c)) << c;
    // Lower case is refused, not converted, and so is the blank that pads short symbols.
    for (char c : std::string_view("az .\\/:&*?\"<>|\x01")) EXPECT_FALSE(isSymbolCharacter(c)) << c;
}

}  // namespace
}  // namespace th::select
