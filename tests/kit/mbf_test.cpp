/*
 * Checks the conversion of IEEE doubles to and from MBF singles and doubles, and of 16-bit
 * integers to and from two bytes. Bytes run from lowest to highest: the last is the exponent, the
 * one before it carries the sign in its top bit, and the leading 1 of the mantissa is not stored.
 * Exponent byte 0 means zero, and the format has no infinity or NaN, so the encoders must map such
 * values into its range. Tables fix exact bytes and rounding edges, then random values check the
 * round trips.
 */
#include "kit/values/mbf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace th::kit::mbf {
namespace {

using Single = std::array<std::uint8_t, 4>;
using Double = std::array<std::uint8_t, 8>;

// An MBF double from its 55-bit mantissa field, sign and exponent byte.
Double makeDouble(std::uint64_t mantissa, bool negative, std::uint8_t exponent) {
    Double bytes{};
    // The top seven mantissa bits land in byte 6 and leave its bit 7 free for the sign. A mantissa
    // wider than 55 bits would spill into the sign.
    for (int i = 0; i < 7; ++i) bytes[i] = static_cast<std::uint8_t>(mantissa >> (8 * i));
    if (negative) bytes[6] |= 0x80;
    bytes[7] = exponent;
    return bytes;
}

constexpr Single kLargestSingle{0xFF, 0xFF, 0x7F, 0xFF};
constexpr Single kLowestSingle{0xFF, 0xFF, 0xFF, 0xFF};
// Twenty-four one bits as an integer, scaled down by 23 to lie just below 2, then up by the
// highest exponent, 255 - 129 = 126.
const double kLargestSingleValue = std::ldexp(std::ldexp(1.0, 24) - 1, 255 - 129 - 23);

TEST(MbfSingle, KnownValues) {
    struct Case {
        double value;
        Single bytes;
    };
    // 5.125 is 1.28125 * 2^2: the exponent byte is 2 + 129 = 0x83, and the fraction 0.28125 * 128
    // = 36 = 0x24 fills the top mantissa byte. The negative adds 0x80 to that byte, giving 0xA4.
    const Case cases[] = {
        {0, {0, 0, 0, 0}},
        {1000, {0x00, 0x00, 0x7A, 0x8A}},
        {1, {0x00, 0x00, 0x00, 0x81}},
        {-1, {0x00, 0x00, 0x80, 0x81}},
        {0.5, {0x00, 0x00, 0x00, 0x80}},
        {5.125, {0x00, 0x00, 0x24, 0x83}},
        {-5.125, {0x00, 0x00, 0xA4, 0x83}},
        {71004, {0x00, 0xAE, 0x0A, 0x91}},
        {std::ldexp(1.0, -128), {0, 0, 0, 0x01}},
        {kLargestSingleValue, kLargestSingle},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeSingle(c.value), c.bytes) << c.value;
        // Exact equality is right here, as the values in the table fit the format without
        // rounding.
        EXPECT_EQ(decodeSingle(c.bytes), c.value) << c.value;
    }
}

TEST(MbfDouble, KnownValues) {
    struct Case {
        double value;
        Double bytes;
    };
    const Case cases[] = {
        {0, {}},
        {31, {0, 0, 0, 0, 0, 0, 0x78, 0x85}},
        {-1, {0, 0, 0, 0, 0, 0, 0x80, 0x81}},
        {0.5, {0, 0, 0, 0, 0, 0, 0x00, 0x80}},
        {5.125, {0, 0, 0, 0, 0, 0, 0x24, 0x83}},
        // 1 + 2^-52, the lowest bit an IEEE double has, is mantissa bit 3.
        {1 + std::ldexp(1.0, -52), makeDouble(8, false, 0x81)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeDouble(c.value), c.bytes) << c.value;
        EXPECT_EQ(decodeDouble(c.bytes), c.value) << c.value;
    }
}

TEST(MbfEncode, OutOfRangeAndSpecialValues) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        Single single;
        Double dbl;
    };
    const Double largestDouble = makeDouble((std::uint64_t{1} << 55) - 1, false, 0xFF);
    const Double lowestDouble = makeDouble((std::uint64_t{1} << 55) - 1, true, 0xFF);
    // 2^-129 would need exponent byte 0, which already means zero, so values this small become
    // zero and lose their sign. Values too large are held at the largest of their sign, infinities
    // included, while NaN gives the positive largest whatever its sign.
    const Case cases[] = {
        {-0.0, {}, {}},
        {std::ldexp(1.0, -129), {}, {}},
        {-std::ldexp(1.0, -200), {}, {}},
        {std::numeric_limits<double>::denorm_min(), {}, {}},
        {1e39, kLargestSingle, largestDouble},
        {-1e39, kLowestSingle, lowestDouble},
        {std::numeric_limits<double>::max(), kLargestSingle, largestDouble},
        {inf, kLargestSingle, largestDouble},
        {-inf, kLowestSingle, lowestDouble},
        {nan, kLargestSingle, largestDouble},
        {-nan, kLargestSingle, largestDouble},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeSingle(c.value), c.single) << c.value;
        EXPECT_EQ(encodeDouble(c.value), c.dbl) << c.value;
    }
}

TEST(MbfEncode, SingleRoundsToNearestEven) {
    const double ulp = std::ldexp(1.0, -23);  // of 1.0 in a single
    struct Case {
        double value;
        Single bytes;
    };
    // 2 - ulp/4 lies nearer to 2 than to the single below it, so the mantissa overflows to 0 and
    // the exponent goes up by one. Scaled by 2^-129, it has exponent byte 0 before rounding and 1
    // after, so a check for too small a value made before rounding would wrongly give zero. Scaled
    // by 2^126, the carry would need 256 and the result is held at the largest.
    const Case cases[] = {
        {1 + ulp / 2, {0, 0, 0, 0x81}},                          // tie, kept even
        {1 + ulp / 2 + std::ldexp(1.0, -40), {1, 0, 0, 0x81}},  // above the tie
        {1 + 3 * ulp / 2, {2, 0, 0, 0x81}},                      // tie, up to even
        {1 + ulp / 2 - std::ldexp(1.0, -40), {0, 0, 0, 0x81}},  // below the tie
        {-(1 + 3 * ulp / 2), {2, 0, 0x80, 0x81}},
        {2 - ulp / 4, {0, 0, 0, 0x82}},                          // carries into the exponent
        {std::ldexp(2 - ulp / 4, -129), {0, 0, 0, 0x01}},        // carries up to the smallest
        {std::ldexp(2 - ulp / 4, 126), kLargestSingle},          // carries past the largest
    };
    for (const Case& c : cases) EXPECT_EQ(encodeSingle(c.value), c.bytes) << c.value;
}

TEST(MbfDecode, DoubleRoundsToNearestEven) {
    const double ulp = std::ldexp(1.0, -52);  // of 1.0 in an IEEE double
    struct Case {
        std::uint64_t mantissa;  // the three lowest bits are below the IEEE double
        double value;
    };
    // The mantissa field has 55 bits against 52 in an IEEE double, so 0b100 is exactly half a
    // unit. 0b1100 is one and a half units and goes to 2, the even neighbour. The field of all
    // ones carries up to 2.
    const Case cases[] = {
        {0b011, 1},
        {0b100, 1},  // tie, kept even
        {0b101, 1 + ulp},
        {0b1100, 1 + 2 * ulp},  // tie, up to even
        {(std::uint64_t{1} << 55) - 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeDouble(makeDouble(c.mantissa, false, 0x81)), c.value) << c.mantissa;
        EXPECT_EQ(decodeDouble(makeDouble(c.mantissa, true, 0x81)), -c.value) << c.mantissa;
    }
}

TEST(MbfDecode, ZeroExponentIsZeroWhateverTheMantissa) {
    // The sign bit is set in both patterns as well; the comparison accepts a zero of either sign.
    EXPECT_EQ(decodeSingle(Single{0xFF, 0xFF, 0xFF, 0x00}), 0);
    EXPECT_EQ(decodeDouble(makeDouble(12345, true, 0)), 0);
}

TEST(MbfDecode, LargestDoubleRoundsAboveTheFormatAndEncodesBackAsLargest) {
    const Double largest = makeDouble((std::uint64_t{1} << 55) - 1, false, 0xFF);
    // Rounding takes the mantissa up to 2, and 2 * 2^126 is 2^127, one step past the format.
    // Encoding then holds it at the largest, which gives the same bytes again.
    EXPECT_EQ(decodeDouble(largest), std::ldexp(1.0, 127));
    EXPECT_EQ(encodeDouble(decodeDouble(largest)), largest);
}

TEST(MbfEncode, DecimalValuesComeBackAsCloseAsTheFormatAllows) {
    for (double value : {0.1, -0.3, 1e-30, -1e-30, 1e38, -1e38, 123.456, 71004.0, 1.5e-38}) {
        // The wider mantissa makes the double round trip exact, while a single may be off by half
        // of its last bit, at most 2^-24 of the value.
        EXPECT_EQ(decodeDouble(encodeDouble(value)), value);
        EXPECT_NEAR(decodeSingle(encodeSingle(value)), value, std::fabs(value) * std::ldexp(1.0, -24));
    }
}

TEST(MbfRoundTrip, RandomBitPatterns) {
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    std::mt19937_64 random(20240611);
    for (int n = 0; n < 100000; ++n) {
        const std::uint64_t bits = random();
        Single single;
        Double dbl;
        for (int i = 0; i < 4; ++i) single[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        for (int i = 0; i < 8; ++i) dbl[i] = static_cast<std::uint8_t>(bits >> (8 * i));
        // With exponent byte 0 the pattern decodes to zero and encodes as all zero bytes, so its
        // other bits cannot come back.
        if (single[3] != 0) {
            EXPECT_EQ(encodeSingle(decodeSingle(single)), single);
        }
        dbl[0] &= 0xF8;  // the three bits an IEEE double cannot carry
        if (dbl[7] != 0) {
            EXPECT_EQ(encodeDouble(decodeDouble(dbl)), dbl);
        }
    }
}

TEST(MbfRoundTrip, DoublesThroughTheDoubleFormatAreExact) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> mantissa(1, 2);
    // With a mantissa from 1 up to 2, these exponents give exponent bytes 1 to 255.
    std::uniform_int_distribution<int> exponent(-128, 126);  // the whole range of the format
    std::bernoulli_distribution negative;
    for (int n = 0; n < 100000; ++n) {
        const double magnitude = std::ldexp(mantissa(random), exponent(random));
        const double value = negative(random) ? -magnitude : magnitude;
        EXPECT_EQ(decodeDouble(encodeDouble(value)), value);
    }
}

TEST(Int16, LittleEndianTwosComplement) {
    struct Case {
        std::int16_t value;
        std::array<std::uint8_t, 2> bytes;
    };
    const Case cases[] = {
        {0, {0x00, 0x00}},      {1, {0x01, 0x00}},      {-1, {0xFF, 0xFF}},
        {0x1234, {0x34, 0x12}}, {32767, {0xFF, 0x7F}},  {-32768, {0x00, 0x80}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(encodeInt16(c.value), c.bytes) << c.value;
        EXPECT_EQ(decodeInt16(c.bytes), c.value) << c.value;
    }
    // The counter is an int because a 16-bit one could never exceed 32767, and the loop would not
    // end.
    for (int v = -32768; v <= 32767; ++v) {
        const auto value = static_cast<std::int16_t>(v);
        ASSERT_EQ(decodeInt16(encodeInt16(value)), value);
    }
}

}  // namespace
}  // namespace th::kit::mbf
