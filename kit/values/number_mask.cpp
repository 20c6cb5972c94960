#include "kit/values/number_mask.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>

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

// The decimal digits of a whole, finite, non-negative double, exactly.
std::string wholeDigits(double whole) {
    std::array<char, 320> buffer;  // the largest double has 309 digits
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), whole, std::chars_format::fixed, 0);
    return std::string(buffer.data(), result.ptr);
}

std::string groupThousands(const std::string& digits) {
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// The value as the field shows it, before alignment; nullopt when it has
// no digits to show.
std::optional<std::string> fieldText(double value, const Field& field) {
    const double scaled = std::floor(std::fabs(value) * std::pow(10.0, field.decimals) + 0.5);
    if (!std::isfinite(scaled)) return std::nullopt;

    std::string digits = wholeDigits(scaled);
    const std::size_t atLeast = static_cast<std::size_t>(field.decimals) + 1;
    if (digits.size() < atLeast) digits.insert(0, atLeast - digits.size(), '0');
    const std::size_t wholeLength = digits.size() - static_cast<std::size_t>(field.decimals);

    std::string wholePart = digits.substr(0, wholeLength);
    if (field.grouped) wholePart = groupThousands(wholePart);
    const std::string sign = value < 0 && scaled > 0 ? "-" : "";
    const std::string fraction = field.point ? "." + digits.substr(wholeLength) : "";

    if (wholePart == "0" && field.point && sign.size() + 1 + fraction.size() > field.width) wholePart.clear();
    return sign + wholePart + fraction;
}

}  // namespace

std::string formatNumber(double value, std::string_view mask) {
    const Field field = parseField(mask);
    const std::string_view literal = mask.substr(field.width);
    const std::optional<std::string> text = fieldText(value, field);
    if (!text || text->size() > field.width) return std::string(field.width, '*').append(literal);
    return std::string(field.width - text->size(), ' ').append(*text).append(literal);
}

}  // namespace th::kit
