// The portfolio as a program holds it: the lots in order with the header
// fields, the checks applied when a stored file is taken in, and the bytes
// a save leaves. No screen, no file.
//
// Order: by lot key (bytes 1-8 as a byte string), lots of one key by
// purchase date, lots with equal key and date in the order they were
// entered. The lots of one security so form one group in date order, which
// the sales rely on.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/catalog_keys.h"
#include "data/portfolio_format.h"

namespace th::trans {

// A lot and the number of its catalog entry (0: missing from the catalog).
struct Lot {
    LotRecord record;
    int catalogIndex = 0;
    bool operator==(const Lot&) const = default;
};

// The lot count of a portfolio whose file was not found.
inline constexpr int kNoPortfolio = -1;

struct Portfolio {
    // Entry 0 stays blank (the template of a new lot); entries 1 .. lotCount
    // hold the lots in order; the entries above are blank.
    std::array<Lot, kMaxLots + 1> lots{};
    int lotCount = kNoPortfolio;
    int capacity = 0;
    double lastUpdated = 0;
    int windowTop = 0;
    int selectedLot = 0;
    std::int16_t reservedA = kReservedA;
    std::int16_t reservedB = kReservedB;
    bool lotsChanged = false;  // the lots differ from the file

    // Lot 0 .. lotCount; any other index throws std::out_of_range.
    const Lot& lot(int index) const;
    Lot& lot(int index);
    // The number of lots, 0 when there is no portfolio.
    int size() const { return lotCount > 0 ? lotCount : 0; }
    bool isFull() const { return size() >= capacity; }

    // Puts a new lot at its place in the order and returns its index; the
    // portfolio must not be full.
    int insertLot(const Lot& lot);
    // Deletes lot k; the lots after it move up one place, in their order.
    void removeLot(int k);
    // Restores the order after keys have changed; lots that compare equal
    // keep their order.
    void resortLots();
};

// The capacity of a new portfolio asked for n lots (31-255): n rounded up
// to the next 32 k - 1.
int roundedCapacity(int n);

// An empty portfolio of that capacity, as created: lotCount kNoPortfolio
// until the first save, lotsChanged set.
Portfolio newPortfolio(int capacity);

enum class PortfolioCheck {
    Usable,
    Damaged,  // outside what the file can hold; never to be written over
};

// Takes a whole stored file. Damaged: a file shorter than the header and
// the capacity records it was created with, a lot count below 0 or above
// the capacity (at most 255), or a lot whose type letter is not "A"-"M"; the
// portfolio is then left as it was. A header
// capacity above 255 is taken as 255. Each lot gets its catalog index, and a
// byte 8 below a blank becomes a blank; lotsChanged becomes false.
PortfolioCheck takePortfolio(Portfolio& portfolio, std::span<const std::uint8_t> file, const CatalogKeys& keys);

// Whether a save writes the lots, not only the header.
bool saveWritesLots(const Portfolio& portfolio);

// The whole file a save leaves: the stored bytes (none for a new file) with
// the header in record 1 and, when the lots are written, lots 1 .. lotCount
// in records 2 onward, or for an empty portfolio all capacity records
// blank. Records the save does not touch keep their bytes.
std::vector<std::uint8_t> portfolioImage(const Portfolio& portfolio, std::span<const std::uint8_t> stored,
                                         double today);

// After a successful save: the lots are on the file, dated today if they
// were written.
void markSaved(Portfolio& portfolio, double today);

}  // namespace th::trans
