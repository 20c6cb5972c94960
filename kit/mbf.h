// Microsoft Binary Format reals, the number format of every data file.
// A single is 4 bytes, a double 8; the last byte is the exponent (0 means
// the value 0), the mantissa is little-endian with the leading 1 implied and
// the sign in the top bit of the byte before the exponent.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace th::kit::mbf {

// Decoding is exact for every value the formats can hold.
double decodeSingle(std::span<const std::uint8_t, 4> bytes);
double decodeDouble(std::span<const std::uint8_t, 8> bytes);

// Encoding rounds to the nearest representable value. A value too small in
// magnitude for the format becomes 0; one too large, an infinity or a NaN
// becomes the largest value of its sign (NaN as +max), so a file never
// receives bytes that decode to something else than a finite number.
std::array<std::uint8_t, 4> encodeSingle(double value);
std::array<std::uint8_t, 8> encodeDouble(double value);

// Little-endian 16-bit integers, the other number format of the files.
std::int16_t decodeInt16(std::span<const std::uint8_t, 2> bytes);
std::array<std::uint8_t, 2> encodeInt16(std::int16_t value);

}  // namespace th::kit::mbf
