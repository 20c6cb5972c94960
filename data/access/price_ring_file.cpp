/*
 * Moves a price history between its stored file and a PriceRing, whole in both directions. A read
 * takes in all the bytes through the kit before it parses them; a write builds the full image
 * before the kit replaces the file. The kit's outcomes become RingRead and RingWrite results, and
 * nothing is kept between calls.
 */
#include "data/access/price_ring_file.h"

#include <cstdint>
#include <vector>

#include "data/access/data_file.h"
#include "kit/module.h"

namespace th::select {
namespace {

using kit::DataRead;
using kit::DataWrite;

// Fatal error screen locations.
constexpr int kLocationRead = 3301;
constexpr int kLocationWrite = 3302;

}  // namespace

std::optional<std::string> priceFileName(const kit::Module& module, PriceLetter letter,
                                         const SecurityRecord& security, CatalogVariant variant) {
    // The first argument is the data path, not a module, so this reaches another overload and does
    // not call itself.
    return th::select::priceFileName(module.control.dataPath(), letter, security, variant);
}

PriceFileRead readPriceFile(kit::Module& module, const std::string& name, std::vector<std::uint8_t>& bytes,
                            const std::function<void()>& beforeEachRead) {
    return kit::readWholeFile(module, name, bytes, kLocationRead, beforeEachRead);
}

RingRead readPriceRing(kit::Module& module, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    switch (readPriceFile(module, name, bytes)) {
        case PriceFileRead::Read: break;
        case PriceFileRead::Missing: return {RingRead::Result::Missing, std::nullopt};
        case PriceFileRead::GivenUp: return {RingRead::Result::GivenUp, std::nullopt};
    }
    std::optional<PriceRing> ring = PriceRing::fromFile(bytes);
    // The bytes were read without trouble but did not parse, which is kept apart from Missing.
    if (!ring) return {RingRead::Result::Defective, std::nullopt};
    return {RingRead::Result::Read, std::move(ring)};
}

RingWrite writePriceRing(kit::Module& module, const std::string& name, const PriceRing& ring) {
    const std::vector<std::uint8_t> image = ring.image();
    // The image is built once above, so every attempt writes the same bytes.
    switch (kit::retrying([&] { return kit::replaceDataFile(module, name, image, kLocationWrite); })) {
        case DataWrite::Written: return RingWrite::Written;
        case DataWrite::NoRoom: return RingWrite::NoRoom;
        case DataWrite::Retry:
        case DataWrite::GivenUp: return RingWrite::GivenUp;
    }
    return RingWrite::GivenUp;
}

}  // namespace th::select
