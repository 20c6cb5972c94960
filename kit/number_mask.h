// Number display masks: each "#" is a digit position, "." the decimal point,
// "," a thousands separator, a trailing "%" is printed as it is.
#pragma once

#include <string>
#include <string_view>

namespace th::kit {

// Formats value into exactly mask.size() characters: right-aligned, rounded
// to the decimals the mask shows, "," separators only between digits, a
// minus sign taking one digit position. A value too wide for the mask
// comes back as the mask's width filled with "*".
std::string formatNumber(double value, std::string_view mask);

}  // namespace th::kit
