/*
 * Holds a catalog in memory between reading its stored bytes and producing the bytes to write
 * back. loadCatalog builds the table from a header and repaired entries; insert, store, reposition
 * and remove then change it and raise entriesModified. That flag decides in catalogImage whether
 * entries are written and in headerToWrite whether the catalog gets a new date. markWritten clears
 * it, so it must run after the image is made and stored.
 */
#include "data/catalog_table.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "data/record_bytes.h"

namespace th::select {
namespace {

// A list window shows 13 entries: the selected one lies at most 12 below the top.
constexpr int kListRowsBelowTop = 12;
// Bytes 57-84: targets, capacities, beta, earnings and goals.
constexpr int kValuationFrom = 57;
constexpr int kCompareWidth = 7;  // typed symbols are compared with bytes 2-8

// Reads pass a lowest of 0 to reach the template; changes pass 1, which protects slot 0.
void checkIndex(const CatalogTable& table, int index, int lowest) {
    if (index < lowest || index > table.entryCount) throw std::out_of_range("catalog entry index");
}

// Record 1 starts at 0 and entry i at i record lengths. The offset of record n + 1 is also the
// size of n records.
std::size_t recordOffset(int record) { return static_cast<std::size_t>(record - 1) * kCatalogRecordLength; }

// The stored tag index, or 0 when it names no entry.
int storedTagIndex(const CatalogHeader& header, int entryCount) {
    return header.rsTagIndex >= 1 && header.rsTagIndex <= entryCount ? header.rsTagIndex : 0;
}

}  // namespace

const SecurityRecord& CatalogTable::entry(int index) const {
    checkIndex(*this, index, 0);
    return slots[static_cast<std::size_t>(index)];
}

int CatalogTable::insert(const SecurityRecord& record) {
    if (isFull()) throw std::out_of_range("catalog is full");
    // The record goes into the first free slot, and reposition walks it up from there and sets
    // entriesModified.
    slots[static_cast<std::size_t>(++entryCount)] = record;
    return reposition(entryCount);
}

void CatalogTable::store(int index, const SecurityRecord& record) {
    // The order is not restored here: after a change of key the caller must also call reposition.
    checkIndex(*this, index, 1);
    slots[static_cast<std::size_t>(index)] = record;
    entriesModified = true;
}

int CatalogTable::reposition(int index) {
    checkIndex(*this, index, 1);
    // The key is taken once, before the swaps change which entry the index names. The walk assumes
    // that the other entries are in order. With keys A, C, D and B in slot 4, B is swapped with D
    // and then C and ends at index 2. Both comparisons are strict, so an entry stops beside an
    // equal key instead of passing it.
    const SecurityKey key = keyOf(index);
    auto slot = [this](int i) -> SecurityRecord& { return slots[static_cast<std::size_t>(i)]; };
    for (; index > 1 && key < keyOf(index - 1); --index) std::swap(slot(index), slot(index - 1));
    for (; index < entryCount && key > keyOf(index + 1); ++index) std::swap(slot(index), slot(index + 1));
    entriesModified = true;
    return index;
}

void CatalogTable::remove(int index) {
    checkIndex(*this, index, 1);
    // The tag is compared before the move, since afterwards this index names the following entry.
    if (keyOf(index) == rsTagKey) rsTagKey = kNoTag;
    const auto first = slots.begin() + index;
    const auto end = slots.begin() + entryCount + 1;
    // With 5 entries and index 2, slots 3 to 5 move to 2 to 4, and slot 5 is then zeroed to keep
    // the unused slots empty.
    std::move(first + 1, end, first);
    slots[static_cast<std::size_t>(entryCount)] = SecurityRecord{};
    --entryCount;
    entriesModified = true;
}

int CatalogTable::find(const SecurityKey& key) const {
    for (int i = 1; i <= entryCount; ++i)
        if (keyOf(i) == key) return i;
    return 0;
}

bool CatalogTable::symbolExists(std::string_view typed) const {
    std::string wanted(typed.substr(0, kCompareWidth));
    wanted.resize(kCompareWidth, ' ');
    for (int i = 1; i <= entryCount; ++i) {
        const SecurityRecord& record = entry(i);
        std::string stored = bytes::text(record.bytes(), 2, kCompareWidth);
        // Without a long symbol, byte 8 can hold an exchange letter, which must not make a stored
        // symbol differ from the typed one.
        if (!record.hasLongSymbol(variant)) stored.back() = ' ';
        if (stored == wanted) return true;
    }
    return false;
}

CatalogCheck applyHeader(CatalogTable& table, const CatalogHeader& header) {
    if (!header.hasKnownMarker()) return CatalogCheck::Defective;
    // A stored maximum of 200 leaves a table limit of 127 in place, while one of 50 lowers it. A
    // count of 130 under a stored 200 is therefore refused below, as the table has no room for it.
    const int maximum =
        header.maxEntries > 0 && header.maxEntries < table.maxEntries ? header.maxEntries : table.maxEntries;
    if (header.maxEntries <= 0 || header.entryCount < 0 || header.entryCount > header.maxEntries ||
        header.entryCount > maximum)
        return CatalogCheck::Defective;

    table.variant = header.variant();
    table.lastUpdated = header.lastUpdated;
    table.transactionsDate = header.transactionsDate;
    table.maxEntries = maximum;
    table.entryCount = header.entryCount;
    // An interval other than the weekly one is taken as daily.
    table.chartInterval =
        header.chartInterval == days(ChartInterval::weekly) ? ChartInterval::weekly : ChartInterval::daily;
    if (table.entryCount == 0) {
        table.topIndex = table.selectedIndex = 0;
        return CatalogCheck::Usable;
    }
    // With a top of 3, a selection of 15 is 12 rows below and stays; 16 sends both to 1.
    table.topIndex = header.topIndex;
    table.selectedIndex = header.selectedIndex;
    // A selection too far below the top for the list window starts again
    // at the top; the list window brings any other stored position into view.
    if (table.selectedIndex - table.topIndex > kListRowsBelowTop) table.topIndex = table.selectedIndex = 1;
    return CatalogCheck::Usable;
}

CatalogCheck loadCatalog(CatalogTable& table, std::span<const std::uint8_t> file) {
    const CatalogHeader header = decodeCatalogHeader(file);
    // The work is done on a copy, so a defective file leaves the caller's table unchanged even
    // when the header passes and the length does not.
    CatalogTable loaded = table;
    if (applyHeader(loaded, header) == CatalogCheck::Defective || !holdsItsEntries(file))
        return CatalogCheck::Defective;

    const int tagIndex = storedTagIndex(header, loaded.entryCount);
    // The copy still carries the previous catalog's tag, flags and slots, which are cleared before
    // the new entries go in.
    loaded.rsTagKey = kNoTag;
    loaded.entriesModified = loaded.fieldsModified = false;
    loaded.slots.fill(SecurityRecord{});
    for (int i = 1; i <= loaded.entryCount; ++i) {
        SecurityRecord record = SecurityRecord::fromBytes(file.subspan(recordOffset(i + 1), kSecurityRecordSize));
        // The repair comes before the tag key is built, because it can change bytes that belong to
        // the key.
        if (repairRecord(record)) loaded.entriesModified = true;
        loaded.slots[static_cast<std::size_t>(i)] = record;
        if (i == tagIndex) loaded.rsTagKey = securityKey(record, loaded.variant);
    }
    table = loaded;
    return CatalogCheck::Usable;
}

bool repairRecord(SecurityRecord& record) {
    SecurityRecord::Bytes& b = record.bytes();
    std::uint8_t& byte8 = b[7];
    std::uint8_t& byte9 = b[8];
    bool repaired = false;
    // Types up to E have a blank in byte 9 (after a long symbol, or as
    // their empty exchange); the others an exchange letter or a blank in byte 8.
    const bool symbolEndBroken = record.typeLetter() <= 'E' ? byte9 != ' ' : byte8 < ' ';
    // Both bytes are blanked together: a type E entry with N in byte 9 also loses its byte 8.
    if (symbolEndBroken) {
        byte8 = byte9 = ' ';
        repaired = true;
    }
    const int daily = record.dailyCapacity();
    if (daily < 0 || daily > kLargestStoredCapacity) {
        std::fill(b.begin() + (kValuationFrom - 1), b.end(), 0);
        repaired = true;
    }
    return repaired;
}

CatalogHeader headerToWrite(const CatalogTable& table, const CatalogHeader& stored, double today) {
    CatalogHeader header;
    header.marker = table.variant == CatalogVariant::cat3 ? kCat3Marker : kCat2Marker;
    header.recordLength = kCatalogRecordLength;
    header.maxEntries = table.maxEntries;
    header.entryCount = table.entryCount;
    // A change of fieldsModified alone keeps the old date.
    header.lastUpdated = table.entriesModified ? today : table.lastUpdated;
    header.diskId = table.diskId;
    header.chartInterval = days(table.chartInterval);
    if (!table.newCatalog) {
        // The table keeps the tag as a key and looks up its index only now, so entries that moved
        // since loading do not make it wrong.
        header.rsTagIndex = table.rsTagIndex();
        header.transactionsDate = stored.transactionsDate;
    }
    // The two positions are replaced as a pair, so an empty catalog's zeros are stored as 1 and 1.
    const bool unset = table.topIndex <= 0 || table.selectedIndex <= 0;
    header.topIndex = unset ? 1 : table.topIndex;
    header.selectedIndex = unset ? 1 : table.selectedIndex;
    return header;
}

std::vector<std::uint8_t> catalogImage(const CatalogTable& table, std::span<const std::uint8_t> stored,
                                       double today) {
    std::vector<std::uint8_t> image;
    if (!table.newCatalog) image.assign(stored.begin(), stored.end());
    const int entryRecords = table.newCatalog ? table.maxEntries : table.entryCount;
    // The offset of record entryRecords + 2 is the size of the header and all entries: 3 entries
    // give the offset of record 5, which is 4 records.
    image.resize(std::max(image.size(), recordOffset(entryRecords + 2)), 0);

    const auto header = encodeCatalogHeader(headerToWrite(table, decodeCatalogHeader(stored), today));
    std::copy(header.begin(), header.end(), image.begin());
    // With neither flag set, only the header record is replaced. After a removal, the record
    // behind the new last entry keeps its old bytes, and the lower count in the header excludes
    // it.
    if (table.entriesModified || table.fieldsModified) {
        for (int i = 1; i <= entryRecords; ++i) {
            const auto record = encodeEntryRecord(table.slots[static_cast<std::size_t>(i)]);
            std::copy(record.begin(), record.end(),
                      image.begin() + static_cast<std::ptrdiff_t>(recordOffset(i + 1)));
        }
    }
    return image;
}

void markWritten(CatalogTable& table, double today) {
    table.fieldsModified = false;
    // This is the condition headerToWrite uses for the date, so memory and file agree if both get
    // the same today.
    if (table.entriesModified) {
        table.entriesModified = false;
        table.lastUpdated = today;
    }
    table.newCatalog = false;
}

}  // namespace th::select
