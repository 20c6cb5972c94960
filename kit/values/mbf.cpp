#include "kit/values/mbf.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>

namespace th::kit::mbf {
namespace {

// value = 1.m x 2^(e - kBias), for the single and the double alike.
constexpr int kBias = 129;
constexpr int kLargestExponent = 255;
constexpr int kIeeeDoubleBits = std::numeric_limits<double>::digits;  // 53

// The layout of an N-byte real: the mantissa fills the bytes before the
// exponent byte except for the sign bit.
template <std::size_t N>
struct Layout {
    static constexpr int kMantissaBits = 8 * static_cast<int>(N - 1) - 1;
    static constexpr int kSignificandBits = kMantissaBits + 1;  // with the implied 1
    static constexpr std::uint64_t kMantissaMask = (std::uint64_t{1} << kMantissaBits) - 1;
    static constexpr std::uint64_t kSignBit = std::uint64_t{1} << kMantissaBits;
};

// significand / 2^bits, rounded to nearest with ties to even. The result may
// reach the next power of two, which the caller folds into the exponent.
std::uint64_t shiftRightRounded(std::uint64_t significand, int bits) {
    const std::uint64_t half = std::uint64_t{1} << (bits - 1);
    const std::uint64_t rest = significand & ((half << 1) - 1);
    std::uint64_t kept = significand >> bits;
    if (rest > half || (rest == half && (kept & 1) != 0)) ++kept;
    return kept;
}

template <std::size_t N>
double decode(std::span<const std::uint8_t, N> bytes) {
    using L = Layout<N>;
    const int exponent = bytes[N - 1];
    if (exponent == 0) return 0.0;

    std::uint64_t raw = 0;
    for (std::size_t i = N - 1; i-- > 0;) raw = raw << 8 | bytes[i];
    std::uint64_t significand = (raw & L::kMantissaMask) | (std::uint64_t{1} << L::kMantissaBits);
    // The value is significand / 2^(significand bits - 1) x 2^power.
    int power = exponent - kBias;

    // The significand in the 53 bits of a double, its leading 1 at bit 52.
    constexpr int kExcessBits = L::kSignificandBits - kIeeeDoubleBits;
    if constexpr (kExcessBits > 0) {
        significand = shiftRightRounded(significand, kExcessBits);
        if ((significand >> kIeeeDoubleBits) != 0) {  // rounded up to 2.0
            significand >>= 1;
            ++power;
        }
    } else {
        significand <<= -kExcessBits;
    }
    // Every MBF exponent lies well inside the range of normal doubles, so the
    // double is put together from its sign, exponent and fraction fields.
    constexpr int kDoubleBias = 1023;
    constexpr std::uint64_t kFractionMask = (std::uint64_t{1} << (kIeeeDoubleBits - 1)) - 1;
    const std::uint64_t sign = (raw & L::kSignBit) != 0 ? std::uint64_t{1} << 63 : 0;
    return std::bit_cast<double>(sign | static_cast<std::uint64_t>(power + kDoubleBias) << (kIeeeDoubleBits - 1) |
                                 (significand & kFractionMask));
}

template <std::size_t N>
std::array<std::uint8_t, N> pack(bool negative, int exponent, std::uint64_t significand) {
    using L = Layout<N>;
    const std::uint64_t raw = (significand & L::kMantissaMask) | (negative ? L::kSignBit : 0);
    std::array<std::uint8_t, N> bytes{};
    for (std::size_t i = 0; i + 1 < N; ++i) bytes[i] = static_cast<std::uint8_t>(raw >> (8 * i));
    bytes[N - 1] = static_cast<std::uint8_t>(exponent);
    return bytes;
}

template <std::size_t N>
std::array<std::uint8_t, N> largest(bool negative) {
    return pack<N>(negative, kLargestExponent, Layout<N>::kMantissaMask);
}

template <std::size_t N>
std::array<std::uint8_t, N> encode(double value) {
    using L = Layout<N>;
    if (std::isnan(value)) return largest<N>(false);
    const bool negative = std::signbit(value);
    if (std::isinf(value)) return largest<N>(negative);
    if (value == 0) return {};

    // |value| = fraction x 2^binaryExponent with fraction in [0.5, 1), so
    // the leading 1 stands for 2^(binaryExponent - 1).
    int binaryExponent = 0;
    const double fraction = std::frexp(std::fabs(value), &binaryExponent);
    std::uint64_t significand = static_cast<std::uint64_t>(std::ldexp(fraction, kIeeeDoubleBits));
    int exponent = binaryExponent - 1 + kBias;

    if constexpr (L::kSignificandBits < kIeeeDoubleBits) {
        significand = shiftRightRounded(significand, kIeeeDoubleBits - L::kSignificandBits);
        if ((significand >> L::kSignificandBits) != 0) {  // rounded up to 2.0
            significand >>= 1;
            ++exponent;
        }
    } else {
        significand <<= L::kSignificandBits - kIeeeDoubleBits;
    }

    if (exponent < 1) return {};
    if (exponent > kLargestExponent) return largest<N>(negative);
    return pack<N>(negative, exponent, significand);
}

}  // namespace

double decodeSingle(std::span<const std::uint8_t, 4> bytes) { return decode<4>(bytes); }
double decodeDouble(std::span<const std::uint8_t, 8> bytes) { return decode<8>(bytes); }

std::array<std::uint8_t, 4> encodeSingle(double value) { return encode<4>(value); }
std::array<std::uint8_t, 8> encodeDouble(double value) { return encode<8>(value); }

std::int16_t decodeInt16(std::span<const std::uint8_t, 2> bytes) {
    return static_cast<std::int16_t>(bytes[0] | bytes[1] << 8);
}

std::array<std::uint8_t, 2> encodeInt16(std::int16_t value) {
    const auto bits = static_cast<std::uint16_t>(value);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8)};
}

}  // namespace th::kit::mbf
