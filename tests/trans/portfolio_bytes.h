// Hand-built portfolio files for the tests, filled at the byte positions
// of the layout.
#pragma once

#include <string>
#include <string_view>

#include "tests/support/data/file_bytes.h"

namespace th::trans::fixtures {

using select::fixtures::FileBytes;

// A preallocated file of capacity + 1 records with its header.
inline FileBytes portfolioFile(int capacity, int lotCount, double lastUpdated = 0) {
    FileBytes file(64, capacity + 1);
    file.text(1, 1, "POR2")
        .int16(1, 5, 64)
        .int16(1, 7, static_cast<std::int16_t>(capacity))
        .int16(1, 9, static_cast<std::int16_t>(lotCount))
        .single(1, 11, lastUpdated)
        .int16(1, 19, 2800)
        .int16(1, 21, 1000);
    return file;
}

struct LotFields {
    std::string key;  // type letter and symbol, padded to 8
    double rawUnits = 0, purchaseDate = 0, costBasis = 0;
    double unitsSold = 0, saleDate = 0, netProceeds = 0;
};

inline void putLot(FileBytes& file, int lot, const LotFields& fields) {
    std::string key = fields.key;
    key.resize(8, ' ');
    file.text(lot + 1, 1, key)
        .doubleReal(lot + 1, 9, fields.rawUnits)
        .single(lot + 1, 17, fields.purchaseDate)
        .doubleReal(lot + 1, 29, fields.costBasis)
        .doubleReal(lot + 1, 37, fields.unitsSold)
        .single(lot + 1, 45, fields.saleDate)
        .doubleReal(lot + 1, 57, fields.netProceeds);
}

}  // namespace th::trans::fixtures
