// Microsoft Binary Format reals, the number format of every data file.
// A single is 4 bytes, a double 8; the last byte is the exponent e (0 means
// the value 0), the bytes before it hold the mantissa little-endian with the
// leading 1 implied and the sign in the top bit of the byte before the
// exponent. The value is +-(1 + m / 2^23) x 2^(e - 129) for a single and
// +-(1 + m / 2^55) x 2^(e - 129) for a double.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace th::kit::mbf {

// Decoding a single is exact. A double carries 56 significant bits, three
// more than an IEEE double, so it is rounded to the nearest double (ties to
// even); a value whose lowest three mantissa bits are 0 decodes exactly.
// An exponent byte of 0 gives 0 whatever the other bytes hold.
double decodeSingle(std::span<const std::uint8_t, 4> bytes);
double decodeDouble(std::span<const std::uint8_t, 8> bytes);

// Encoding into a single rounds to the nearest 24-bit significand (ties to
// even); encoding into a double is exact while the value lies in range.
// A value whose rounded magnitude is below the smallest of the format
// (2^-128) becomes 0, and so does -0; one above the largest, or an
// infinity, becomes the largest value of its sign, and a NaN +max. So a file
// never receives bytes that decode to something else than a finite number.
std::array<std::uint8_t, 4> encodeSingle(double value);
std::array<std::uint8_t, 8> encodeDouble(double value);

// Little-endian two's-complement 16-bit integers, the other number format
// of the files.
std::int16_t decodeInt16(std::span<const std::uint8_t, 2> bytes);
std::array<std::uint8_t, 2> encodeInt16(std::int16_t value);

}  // namespace th::kit::mbf
