// Reading a price history file and writing it back whole, with the local
// checks of their failures (the kit's messages and prompts). Every program
// reads a stored price history through readPriceFile.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/access/data_file.h"
#include "data/catalog_format.h"
#include "data/price_ring.h"

namespace th::kit {
class Module;
}

namespace th::select {

struct RingRead {
    enum class Result {
        Read,
        Missing,    // no file, an empty one, or no usable name for it
        Defective,  // the bytes are no price history
        GivenUp,    // the user pressed Esc at a prompt
    } result = Result::Missing;
    std::optional<PriceRing> ring;  // for Read
};

// The file's name in the data directory; nothing for a symbol that can
// bear no file name.
std::optional<std::string> priceFileName(const kit::Module& module, PriceLetter letter,
                                         const SecurityRecord& security, CatalogVariant variant);

// Read, Missing (no file, or an empty one) or GivenUp.
using PriceFileRead = kit::WholeRead;

// The whole stored file, with the drive prompts and retries; what the
// screen shows before every attempt (a progress line) comes first.
[[nodiscard]] PriceFileRead readPriceFile(kit::Module& module, const std::string& name,
                                          std::vector<std::uint8_t>& bytes,
                                          const std::function<void()>& beforeEachRead = {});

// Shows no message of its own: the caller says what a result means.
RingRead readPriceRing(kit::Module& module, const std::string& name);

enum class RingWrite {
    Written,
    NoRoom,   // "Data disk is full!" or "Directory is full on data diskette!" is showing
    GivenUp,  // Esc at a diskette or drive prompt
};

// Replaces the whole file at once: a failed write leaves it as it was.
RingWrite writePriceRing(kit::Module& module, const std::string& name, const PriceRing& ring);

}  // namespace th::select
