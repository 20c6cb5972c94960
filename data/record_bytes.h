// Fields of the fixed-length records of the data files, addressed by the
// 1-based byte positions of their layouts. A field that lies wholly or
// partly beyond the end of the bytes reads as zero bytes, and a write
// beyond the end is dropped, so a short record is never read or written out
// of bounds.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace th::select::bytes {

// The width bytes from position as characters, exactly as stored.
std::string text(std::span<const std::uint8_t> record, int position, int width);
// Stores text into the field, cut to its width and padded with blanks.
void setText(std::span<std::uint8_t> record, int position, int width, std::string_view text);

std::int16_t int16(std::span<const std::uint8_t> record, int position);
void setInt16(std::span<std::uint8_t> record, int position, std::int16_t value);

// An MBF single (4 bytes).
double single(std::span<const std::uint8_t> record, int position);
void setSingle(std::span<std::uint8_t> record, int position, double value);

// An MBF double (8 bytes).
double doubleReal(std::span<const std::uint8_t> record, int position);
void setDoubleReal(std::span<std::uint8_t> record, int position, double value);

// A 16-bit field for a count that may be any int: the value limited to
// -32768 .. 32767.
std::int16_t clampToInt16(long value);

}  // namespace th::select::bytes
