// The PC character set on a UTF-8 terminal: the glyph shown for each of the
// 256 character codes, and the way back from a typed Unicode character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace th::platform::terminal {

// The UTF-8 bytes that show the character; code 0 shows as a blank.
std::string_view cp437Glyph(std::uint8_t code);
// Stored text in UTF-8, every code shown as cp437Glyph shows it.
std::string cp437Text(std::string_view codes);

// The code 128-255 whose glyph is the Unicode character, if any. Codes
// below 128 are typed as themselves and never come from here.
std::optional<std::uint8_t> cp437FromUnicode(char32_t character);

}  // namespace th::platform::terminal
