/*
 * Moves keys, multipliers and prices between a catalog's stored bytes and a table in memory.
 * takeCatalogHeader comes first, because takeCatalogKeys loops to the entryCount and builds keys
 * with the variant that it set. catalogUpdateImage later lays the table's values over a copy of
 * the stored bytes. Record 1 is the header, which puts entry i in record i + 1 and leaves 0 free
 * to mean no match.
 */
#include "data/catalog_keys.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace th::trans {
namespace {

constexpr std::size_t kRecord = select::kCatalogRecordLength;

// Records count from 1, so record 3 starts at 2 * kRecord. subspan does not check its range: the
// caller must know that the file reaches record n.
std::span<const std::uint8_t> recordOf(std::span<const std::uint8_t> file, int n) {
    return file.subspan(static_cast<std::size_t>(n - 1) * kRecord, kRecord);
}

}  // namespace

const CatalogKey& CatalogKeys::key(int index) const {
    // Index 0 passes, so the 0 of a failed search can be looked up without a throw.
    if (index < 0 || index > entryCount) throw std::out_of_range("catalog key index");
    return keys[static_cast<std::size_t>(index)];
}

CatalogKey& CatalogKeys::key(int index) {
    return const_cast<CatalogKey&>(static_cast<const CatalogKeys&>(*this).key(index));
}

int CatalogKeys::findKey(std::string_view lotKey) const {
    for (int i = 1; i <= entryCount; ++i)
        if (keys[static_cast<std::size_t>(i)].key == lotKey) return i;
    return 0;
}

int CatalogKeys::findSymbol(std::string_view typed) const {
    std::string symbol(typed.substr(0, 7));
    symbol.resize(7, ' ');
    for (int i = 1; i <= entryCount; ++i)
        if (std::string_view(keys[static_cast<std::size_t>(i)].key).substr(1) == symbol) return i;
    return 0;
}

CatalogCheck takeCatalogHeader(CatalogKeys& keys, const select::CatalogHeader& header) {
    if (!header.hasKnownMarker() || header.entryCount < 0 || header.entryCount > keys.keyLimit)
        return CatalogCheck::Defective;
    keys.variant = header.variant();
    keys.entryCount = header.entryCount;
    // The minimum can only lower the limit; a later header with a larger maximum does not raise it
    // again.
    keys.keyLimit = std::min(keys.keyLimit, header.maxEntries);
    return CatalogCheck::Usable;
}

CatalogCheck takeCatalogKeys(CatalogKeys& keys, std::span<const std::uint8_t> file) {
    if (!select::holdsItsEntries(file)) return CatalogCheck::Defective;
    keys.selectedIndex = select::decodeCatalogHeader(recordOf(file, 1)).selectedIndex;
    for (int i = 1; i <= keys.entryCount; ++i) {
        const auto entry = select::SecurityRecord::fromBytes(recordOf(file, i + 1));
        CatalogKey& key = keys.keys[static_cast<std::size_t>(i)];
        key.key = select::securityKey(entry, keys.variant);
        key.unitMultiplier = entry.unitMultiplier();
        key.currentPrice = entry.currentPrice();
        key.name = entry.name();
        // For a name of blanks alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // name is erased.
        key.name.erase(key.name.find_last_not_of(' ') + 1);
    }
    keys.catalogChanged = false;
    return CatalogCheck::Usable;
}

std::vector<std::uint8_t> catalogUpdateImage(const CatalogKeys& keys, std::span<const std::uint8_t> stored,
                                             double today) {
    std::vector<std::uint8_t> image(stored.begin(), stored.end());
    // The image may grow but is not cut: 3 entries need 4 records, and stored bytes beyond those
    // stay.
    image.resize(std::max(image.size(), static_cast<std::size_t>(keys.entryCount + 1) * kRecord), 0);
    select::stampTransactionsDate(std::span(image).first(kRecord), today);
    for (int i = 1; i <= keys.entryCount; ++i) {
        const auto record = std::span(image).subspan(static_cast<std::size_t>(i) * kRecord, kRecord);
        auto entry = select::SecurityRecord::fromBytes(record);
        const CatalogKey& key = keys.keys[static_cast<std::size_t>(i)];
        // Setting only what differs keeps every stored byte of an unchanged
        // value, including encodings of 0 other than four zero bytes.
        if (entry.unitMultiplier() != key.unitMultiplier) entry.setUnitMultiplier(key.unitMultiplier);
        if (entry.currentPrice() != key.currentPrice) entry.setCurrentPrice(key.currentPrice);
        std::copy(entry.bytes().begin(), entry.bytes().end(), record.begin());
    }
    return image;
}

}  // namespace th::trans
