// The part of the catalog the transactions program holds: each entry's key,
// unit multiplier, current price and name, and a few header facts. The catalog's
// bytes are read and rewritten only through the catalog layout; of a stored
// catalog this changes header bytes 19-22 and entry bytes 49-56, nothing
// else. No screen, no file.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalog_format.h"
#include "data/portfolio_format.h"
#include "data/security_type.h"

namespace th::trans {

// The largest catalog whose keys are held.
inline constexpr int kMaxCatalogKeys = 255;

struct CatalogKey {
    LotKey key = LotKey(8, '\0');  // the entry's securityKey
    double unitMultiplier = 0;     // 0 stands for 1
    double currentPrice = 0;       // 0: no price recorded
    std::string name;              // the entry's name, trailing blanks cut

    std::uint8_t typeLetter() const { return static_cast<std::uint8_t>(key[0]); }
    int typeNumber() const { return select::typeNumber(typeLetter()); }
};

struct CatalogKeys {
    // Entry 0 stays all zero; entries 1 .. entryCount are the catalog's.
    std::array<CatalogKey, kMaxCatalogKeys + 1> keys{};
    int entryCount = 0;
    select::CatalogVariant variant = select::CatalogVariant::cat2;
    int selectedIndex = 0;           // the entry selected on the stock select screen
    std::int16_t diskId = 0;         // the identifier this program stamped
    int keyLimit = kMaxCatalogKeys;  // lowered to a smaller stored maximum
    bool catalogChanged = false;     // a multiplier or price differs from the file

    // Entry 0 .. entryCount; any other index throws std::out_of_range.
    const CatalogKey& key(int index) const;
    CatalogKey& key(int index);
    // The first entry whose key equals bytes 1-8, or 0.
    int findKey(std::string_view lotKey) const;
    // The first entry whose bytes 2-8 equal the typed symbol (its first 7
    // characters, blank-padded), or 0.
    int findSymbol(std::string_view typed) const;
};

enum class CatalogCheck { Usable, Defective };

// Checks a stored header and takes its facts: the kind, the count and the
// maximum that lowers the key limit. Defective: an unknown marker, or a
// count below 0 or above the key limit; the table is then left as it was.
CatalogCheck takeCatalogHeader(CatalogKeys& keys, const select::CatalogHeader& header);

// Takes the keys, multipliers and prices of entries 1 .. entryCount from
// the whole stored file (entry i in record i + 1) and the selected entry
// from its header; catalogChanged becomes false. A file too short to hold
// all its entries is defective and leaves the keys as they were.
CatalogCheck takeCatalogKeys(CatalogKeys& keys, std::span<const std::uint8_t> file);

// The whole file an update leaves: the stored bytes with today in header
// bytes 19-22 and each entry's multiplier and price in bytes 49-56.
std::vector<std::uint8_t> catalogUpdateImage(const CatalogKeys& keys, std::span<const std::uint8_t> stored,
                                             double today);

}  // namespace th::trans
