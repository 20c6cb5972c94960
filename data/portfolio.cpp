/*
 * Keeps the lots sorted in a fixed array and converts between that array and the bytes of a stored
 * file. One ordering rule, after(), serves both insertLot and resortLots. A file comes in through
 * takePortfolio; a save takes its bytes from portfolioImage and calls markSaved once they are
 * written. That order matters, because both ask saveWritesLots, and markSaved clears the flag it
 * reads.
 */
#include "data/portfolio.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace th::trans {
namespace {

constexpr std::size_t kRecord = kPortfolioRecordLength;
constexpr std::uint8_t kBlank = ' ';
constexpr std::size_t kLastKeyByte = 7;

// Whether lot a belongs after lot b.
bool after(const Lot& a, const Lot& b) {
    const LotKey keyA = a.record.lotKey();
    const LotKey keyB = b.record.lotKey();
    if (keyA != keyB) return keyA > keyB;
    return a.record.purchaseDate() > b.record.purchaseDate();
}

}  // namespace

const Lot& Portfolio::lot(int index) const {
    if (index < 0 || index > size()) throw std::out_of_range("lot index");
    return lots[static_cast<std::size_t>(index)];
}

Lot& Portfolio::lot(int index) { return const_cast<Lot&>(static_cast<const Portfolio&>(*this).lot(index)); }

int Portfolio::insertLot(const Lot& lot) {
    // size() reads kNoPortfolio as 0, so the first lot of a new portfolio makes the count 1, not
    // 0. lotsChanged is left to the caller.
    lotCount = size() + 1;
    int at = lotCount;
    lots[static_cast<std::size_t>(at)] = lot;
    // The new lot moves down only past lots strictly after it, so it lands behind those with the
    // same key and date.
    while (at > 1 && after(lots[static_cast<std::size_t>(at - 1)], lots[static_cast<std::size_t>(at)])) {
        std::swap(lots[static_cast<std::size_t>(at - 1)], lots[static_cast<std::size_t>(at)]);
        --at;
    }
    return at;
}

void Portfolio::removeLot(int k) {
    // Blanked first, then swapped to the end: removing lot 2 of 4 leaves the blank in entry 4,
    // above the new count of 3. An index out of range throws before anything changes.
    lot(k) = Lot{};
    for (int i = k; i < lotCount; ++i)
        std::swap(lots[static_cast<std::size_t>(i)], lots[static_cast<std::size_t>(i + 1)]);
    --lotCount;
}

void Portfolio::resortLots() {
    // Each pass brings the last lot of its range into place, so the next can stop one earlier.
    // Swapping only neighbours strictly out of order keeps equal lots as they were.
    for (int n = size() - 1; n >= 1; --n) {
        bool exchanged = false;
        for (int i = 1; i <= n; ++i) {
            if (after(lots[static_cast<std::size_t>(i)], lots[static_cast<std::size_t>(i + 1)])) {
                std::swap(lots[static_cast<std::size_t>(i)], lots[static_cast<std::size_t>(i + 1)]);
                exchanged = true;
            }
        }
        if (!exchanged) return;
    }
}

// Integer division drops the remainder: 40 gives 1 * 32 + 31 = 63, while 31 and 255 stay as they
// are.
int roundedCapacity(int n) { return n / 32 * 32 + 31; }

Portfolio newPortfolio(int capacity) {
    Portfolio portfolio;
    portfolio.capacity = capacity;
    portfolio.lotsChanged = true;
    return portfolio;
}

PortfolioCheck takePortfolio(Portfolio& portfolio, std::span<const std::uint8_t> file, const CatalogKeys& keys) {
    if (file.size() < kRecord) return PortfolioCheck::Damaged;
    const PortfolioHeader header = decodePortfolioHeader(file.first(kRecord));
    const int capacity = std::min(kMaxLots, header.capacity);
    const int lotCount = header.lotCount;
    // A file is preallocated to all its records when it is created, and
    // every save writes a count of 0 or more: a negative one is damage,
    // which a save of the empty portfolio it reads as would wipe out.
    if (lotCount < 0 || lotCount > capacity || file.size() < static_cast<std::size_t>(capacity + 1) * kRecord)
        return PortfolioCheck::Damaged;

    Portfolio taken;
    taken.capacity = capacity;
    taken.lotCount = lotCount;
    taken.lastUpdated = header.lastUpdated;
    taken.windowTop = lotCount > 0 ? header.windowTop : 0;
    taken.selectedLot = lotCount > 0 ? header.selectedLot : 0;
    taken.reservedA = header.reservedA;
    taken.reservedB = header.reservedB;
    for (int i = 1; i <= lotCount; ++i) {
        Lot& lot = taken.lots[static_cast<std::size_t>(i)];
        lot.record = LotRecord::fromBytes(file.subspan(static_cast<std::size_t>(i) * kRecord, kRecord));
        const int type = lot.record.typeNumber();
        if (type < 1 || type > kLastLotType) return PortfolioCheck::Damaged;
        auto& lastKeyByte = lot.record.bytes()[kLastKeyByte];
        // Done before the key is read below, so the comparison and the catalog lookup see the
        // corrected byte.
        if (lastKeyByte < kBlank) lastKeyByte = kBlank;
        const Lot& previous = taken.lots[static_cast<std::size_t>(i - 1)];
        // Neighbours with one key share a single lookup. Lot 1 is left out because the entry
        // before it is the blank template.
        lot.catalogIndex = i > 1 && previous.record.lotKey() == lot.record.lotKey()
                               ? previous.catalogIndex
                               : keys.findKey(lot.record.lotKey());
    }
    taken.lotsChanged = false;
    // Assigned only after every lot has passed, so a damaged file leaves the caller's portfolio
    // untouched.
    portfolio = taken;
    return PortfolioCheck::Usable;
}

bool saveWritesLots(const Portfolio& portfolio) { return portfolio.lotCount <= 0 || portfolio.lotsChanged; }

std::vector<std::uint8_t> portfolioImage(const Portfolio& portfolio, std::span<const std::uint8_t> stored,
                                         double today) {
    PortfolioHeader header;
    header.capacity = portfolio.capacity;
    header.lastUpdated = saveWritesLots(portfolio) ? today : portfolio.lastUpdated;
    header.lotCount = portfolio.size();
    if (portfolio.size() > 0) {
        // Unless both positions are set, both go to 1: a top of 5 with no selected lot is stored
        // as 1 and 1.
        const bool placed = portfolio.windowTop > 0 && portfolio.selectedLot > 0;
        header.windowTop = placed ? portfolio.windowTop : 1;
        header.selectedLot = placed ? portfolio.selectedLot : 1;
    }
    header.reservedA = portfolio.reservedA;
    header.reservedB = portfolio.reservedB;

    // An empty portfolio rewrites every preallocated record, all blank.
    const int written = !saveWritesLots(portfolio) ? 0
                        : portfolio.size() > 0     ? portfolio.size()
                                                   : std::max(0, portfolio.capacity);
    std::vector<std::uint8_t> image(stored.begin(), stored.end());
    // Grows the file but never shortens it. Ten lots need at least 11 * 64 = 704 bytes, and a
    // header alone needs 64.
    image.resize(std::max(image.size(), static_cast<std::size_t>(written + 1) * kRecord), 0);
    const auto encoded = encodePortfolioHeader(header);
    std::copy(encoded.begin(), encoded.end(), image.begin());
    for (int i = 1; i <= written; ++i) {
        const auto& bytes = portfolio.lots[static_cast<std::size_t>(i)].record.bytes();
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(i * kRecord));
    }
    return image;
}

void markSaved(Portfolio& portfolio, double today) {
    // Has to come before lotsChanged is cleared, or changed lots would keep their old date.
    if (saveWritesLots(portfolio)) portfolio.lastUpdated = today;
    // Turns kNoPortfolio into 0 once a file exists.
    portfolio.lotCount = portfolio.size();
    portfolio.lotsChanged = false;
}

}  // namespace th::trans
