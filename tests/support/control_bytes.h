// Writes into a control record byte by byte, as a damaged or foreign
// control file holds it; the programs use the record's named setters.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "kit/control_record.h"

namespace th::testing {

// 1-based, as the layout is written down.
inline void putControlByte(kit::ControlRecord& record, int position, std::uint8_t value) {
    record.bytes()[static_cast<std::size_t>(position - 1)] = value;
}

// The text padded with blanks to the width.
inline void putControlText(kit::ControlRecord& record, int position, int width, std::string_view text) {
    for (int i = 0; i < width; ++i)
        putControlByte(record, position + i,
                       static_cast<std::uint8_t>(
                           i < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(i)] : ' '));
}

}  // namespace th::testing
