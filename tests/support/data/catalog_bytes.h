// Catalogs for the tests, built from and read back into the records of
// the catalog layout.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_format.h"

namespace th::select {

// A security as the tests need one: type letter, symbol, name and the
// capacities of its price history files.
inline SecurityRecord security(char type, std::string_view symbol, int daily = 0, int weekly = 0) {
    SecurityRecord record;
    record.setTypeLetter(type);
    record.setSymbol(CatalogVariant::cat2, symbol);
    record.setName("NAME OF " + std::string(symbol));
    record.setDailyCapacity(daily);
    record.setWeeklyCapacity(weekly);
    return record;
}

// Common stocks S01, S02, ... in key order.
inline std::vector<SecurityRecord> numberedStocks(int count) {
    std::vector<SecurityRecord> stocks;
    for (int i = 1; i <= count; ++i) {
        const std::string symbol = (i < 10 ? "S0" : "S") + std::to_string(i);
        stocks.push_back(security('H', symbol, 50));
    }
    return stocks;
}

// The bytes of a catalog holding the entries (in the order given) in a file
// of maxEntries entry records; the header's count, marker and maximum are
// set from them, and an unset interval or position is made 1.
inline std::vector<std::uint8_t> catalogBytes(CatalogHeader& header, const std::vector<SecurityRecord>& entries,
                                              int maxEntries = 127, bool cat3 = false) {
    header.marker = std::string(cat3 ? kCat3Marker : kCat2Marker);
    header.maxEntries = maxEntries;
    header.entryCount = static_cast<int>(entries.size());
    if (header.chartInterval == 0) header.chartInterval = 1;
    if (header.topIndex == 0) header.topIndex = header.selectedIndex = 1;
    const auto head = encodeCatalogHeader(header);
    std::vector<std::uint8_t> bytes(head.begin(), head.end());
    for (int i = 0; i < maxEntries; ++i) {
        const SecurityRecord record =
            i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)] : SecurityRecord{};
        const auto encoded = encodeEntryRecord(record);
        bytes.insert(bytes.end(), encoded.begin(), encoded.end());
    }
    return bytes;
}

// The catalog as stored: header and entries.
struct StoredCatalog {
    CatalogHeader header;
    std::vector<SecurityRecord> entries;
};

inline StoredCatalog decodeStoredCatalog(const std::vector<std::uint8_t>& bytes) {
    StoredCatalog catalog;
    catalog.header = decodeCatalogHeader(bytes);
    for (int i = 1; i <= catalog.header.entryCount; ++i) {
        const std::size_t offset = static_cast<std::size_t>(i) * kCatalogRecordLength;
        catalog.entries.push_back(
            SecurityRecord::fromBytes(std::span(bytes).subspan(offset, kSecurityRecordSize)));
    }
    return catalog;
}

}  // namespace th::select
