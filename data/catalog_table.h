// The catalog as the stock select program holds it: the entries in key
// order with the header fields, the checks and repairs applied when a
// stored catalog is taken in, and the bytes written back. No screen, no
// file: the results say what happened.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/catalog_format.h"

namespace th::select {

// The largest catalog the program holds.
inline constexpr int kMaxCatalogEntries = 127;

struct CatalogTable {
    // Slot 0 stays all zero bytes (the template of a new security); slots
    // 1 .. entryCount hold the entries in ascending key order; the slots
    // above are all zero.
    std::array<SecurityRecord, kMaxCatalogEntries + 1> slots{};
    int entryCount = 0;
    // The in-memory maximum: 127, lowered to a smaller stored maximum.
    int maxEntries = kMaxCatalogEntries;
    double lastUpdated = 0;
    double transactionsDate = 0;
    int topIndex = 0;
    int selectedIndex = 0;
    std::int16_t diskId = 0;
    ChartInterval chartInterval = ChartInterval::daily;
    SecurityKey rsTagKey = kNoTag;
    CatalogVariant variant = CatalogVariant::cat2;
    bool entriesModified = false;  // the entries differ from the file
    // Only fields the other programs keep (unitMultiplier, currentPrice)
    // differ: the entries are written, lastUpdated stays.
    bool fieldsModified = false;
    bool newCatalog = false;  // the catalog is being created

    // Entry 1 .. entryCount (0 gives the template). Any other index throws
    // std::out_of_range.
    const SecurityRecord& entry(int index) const;
    SecurityKey keyOf(int index) const { return securityKey(entry(index), variant); }
    bool isFull() const { return entryCount >= maxEntries; }
    // Whether selectedIndex names an entry.
    bool hasSelection() const { return selectedIndex >= 1 && selectedIndex <= entryCount; }

    // The entry operations below keep the key order and set entriesModified.
    // Adds a security at its place in key order (after any entry with an
    // equal key) and returns its index; the table must not be full.
    int insert(const SecurityRecord& record);
    // Replaces entry index, which stays where it is (see reposition).
    void store(int index, const SecurityRecord& record);
    // Moves entry index, whose key has changed, to its place in key order
    // and returns its new index.
    int reposition(int index);
    // Removes entry index; the entries below move up one slot. Removing the
    // tagged security removes the tag.
    void remove(int index);

    // The first entry with the key, or 0.
    int find(const SecurityKey& key) const;
    // Whether a typed symbol (its first 7 characters, blank-padded) equals
    // the symbol of any entry: bytes 2-8, byte 8 counted as a blank except
    // for a long symbol. Symbols are unique whatever the type.
    bool symbolExists(std::string_view typed) const;
    // The index of the tagged entry, 0 when none.
    int rsTagIndex() const { return find(rsTagKey); }
};

enum class CatalogCheck { Usable, Defective };

// Takes a stored header into the table: its variant, dates, maximum,
// count, chart interval and list positions. Defective: an unknown marker, a
// maximum of 0 or less, or a count below 0 or above either maximum; the
// table is then left as it was. The identifier is not looked at.
CatalogCheck applyHeader(CatalogTable& table, const CatalogHeader& header);

// Takes the whole stored file into the table: the header as applyHeader
// does, then entries 1 .. entryCount (entry i in record i + 1), each
// repaired, and the tag. A file too short to hold all its entries is
// defective. entriesModified tells whether any entry was repaired.
CatalogCheck loadCatalog(CatalogTable& table, std::span<const std::uint8_t> file);

// The repairs of a stored entry: the symbol and exchange bytes 8-9 blanked
// when they cannot be what the type allows, and bytes 57-84 zeroed when
// the daily capacity lies outside 0 .. 1023. True when anything changed.
bool repairRecord(SecurityRecord& record);

// The header a write stores. stored is the header on disk now (its
// transactionsDate is kept), unused for a new catalog.
CatalogHeader headerToWrite(const CatalogTable& table, const CatalogHeader& stored, double today);

// The whole file a write leaves: the stored bytes (none for a new catalog)
// with the new header in record 1 and, when entriesModified or
// fieldsModified, the entries in records 2 .. entryCount + 1 (for a new
// catalog all maxEntries records, the unused ones zero). Records the write
// does not touch keep their bytes.
std::vector<std::uint8_t> catalogImage(const CatalogTable& table, std::span<const std::uint8_t> stored,
                                       double today);

// After a successful write: the entries are on the file, dated today.
void markWritten(CatalogTable& table, double today);

}  // namespace th::select
