#include "kit/values/number_mask.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

namespace th::kit {
namespace {

struct Field {
    std::size_t width = 0;
    int decimals = 0;
    bool point = false;
    bool grouped = false;
};

Field parseField(std::string_view mask) {
    Field field;
    std::size_t i = 0;
    for (; i < mask.size() && (mask[i] == '#' || mask[i] == ','); ++i) {
        if (mask[i] == ',') field.grouped = true;
    }
    if (i < mask.size() && mask[i] == '.') {
        field.point = true;
        for (++i; i < mask.size() && mask[i] == '#'; ++i) ++field.decimals;
    }
    field.width = i;
    return field;
}

// 10 to the power: from a table for the decimals masks have, each power
// exact as pow gives it, without pow's cost for every number shown.
double powerOfTen(int exponent) {
    static constexpr auto kPowers = [] {
        std::array<double, 23> powers{};  // 10^22 is the largest a double holds exactly
        double power = 1;
        for (double& exact : powers) {
            exact = power;
            power *= 10;
        }
        return powers;
    }();
    const auto index = static_cast<std::size_t>(exponent);
    return index < kPowers.size() ? kPowers[index] : std::pow(10.0, exponent);
}

// The decimal digits of a whole, finite, non-negative double, exactly. One
// below 2^64 goes through the integer it equals, many times quicker than
// the double's own conversion; the largest double has 309 digits.
std::string_view wholeDigits(double whole, std::array<char, 320>& buffer) {
    char* const first = buffer.data();
    char* const last = first + buffer.size();
    const auto result = whole < 0x1p64 ? std::to_chars(first, last, static_cast<std::uint64_t>(whole))
                                       : std::to_chars(first, last, whole, std::chars_format::fixed, 0);
    return {first, result.ptr};
}

// Writes the value as the field shows it at the right end of `field`;
// false when it has no digits to show or does not fit.
bool writeField(double value, const Field& field, std::span<char> out) {
    const double scaled = std::floor(std::fabs(value) * powerOfTen(field.decimals) + 0.5);
    if (!std::isfinite(scaled)) return false;

    std::array<char, 320> buffer;
    const std::string_view digits = wholeDigits(scaled, buffer);
    // The digits with zeros before them, to show at least one before the
    // point and all the decimals.
    const auto decimals = static_cast<std::size_t>(field.decimals);
    const std::size_t wholeLength = digits.size() > decimals ? digits.size() - decimals : 1;
    const std::size_t zeros = wholeLength + decimals - digits.size();
    const auto digit = [&](std::size_t i) { return i < zeros ? '0' : digits[i - zeros]; };

    const std::size_t sign = value < 0 && scaled > 0 ? 1 : 0;
    const std::size_t fractionLength = field.point ? decimals + 1 : 0;
    const bool zeroWhole = wholeLength == 1 && digit(0) == '0';
    const bool wholeShown = !(zeroWhole && field.point && sign + 1 + fractionLength > field.width);
    const std::size_t commas = field.grouped ? (wholeLength - 1) / 3 : 0;
    const std::size_t length = sign + (wholeShown ? wholeLength + commas : 0) + fractionLength;
    if (length > out.size()) return false;

    char* next = out.data() + (out.size() - length);
    if (sign > 0) *next++ = '-';
    for (std::size_t i = 0; wholeShown && i < wholeLength; ++i) {
        if (field.grouped && i > 0 && (wholeLength - i) % 3 == 0) *next++ = ',';
        *next++ = digit(i);
    }
    if (field.point) {
        *next++ = '.';
        for (std::size_t i = wholeLength; i < wholeLength + decimals; ++i) *next++ = digit(i);
    }
    return true;
}

}  // namespace

std::string formatNumber(double value, std::string_view mask) {
    const Field field = parseField(mask);
    std::string shown(field.width, ' ');
    shown.append(mask.substr(field.width));
    if (!writeField(value, field, std::span(shown).first(field.width)))
        std::fill_n(shown.begin(), field.width, '*');
    return shown;
}

}  // namespace th::kit
