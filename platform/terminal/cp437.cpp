/*
 * Converts PC character codes to UTF-8 and Unicode characters back to codes, both from the one
 * table kCodePoints. The table is encoded into kGlyphs at compile time, so cp437Glyph() is a plain
 * lookup, and cp437Text() joins such lookups into a string. cp437FromUnicode() searches the upper
 * half of the same table in the other direction.
 */
#include "platform/terminal/cp437.h"

#include <array>

namespace th::platform::terminal {
namespace {

// Code point of every character code. 1-31 and 127 are the PC's glyphs for
// the control codes, not the controls themselves.
constexpr std::array<char32_t, 256> kCodePoints = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// The length marks where a glyph ends; unused bytes stay zero.
struct Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t length = 0;
};

// Three bytes reach up to U+FFFF, which covers the table; a higher code point would need a fourth
// branch. For example, U+00E9 becomes C3 A9 and U+2588 becomes E2 96 88.
constexpr Glyph encodeUtf8(char32_t c) {
    Glyph g;
    auto put = [&g](unsigned value) { g.bytes[g.length++] = static_cast<char>(value); };
    if (c < 0x80) {
        put(c);
    } else if (c < 0x800) {
        put(0xC0 | (c >> 6));
        put(0x80 | (c & 0x3F));
    } else {
        put(0xE0 | (c >> 12));
        put(0x80 | ((c >> 6) & 0x3F));
        put(0x80 | (c & 0x3F));
    }
    return g;
}

constexpr std::array<Glyph, 256> kGlyphs = [] {
    std::array<Glyph, 256> glyphs{};
    for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i] = encodeUtf8(kCodePoints[i]);
    return glyphs;
}();

}  // namespace

// The view points into the static table, so it stays valid after the call.
std::string_view cp437Glyph(std::uint8_t code) {
    const Glyph& g = kGlyphs[code];
    return {g.bytes.data(), g.length};
}

std::string cp437Text(std::string_view codes) {
    std::string text;
    // A lower bound, since a code gives one to three bytes.
    text.reserve(codes.size());
    // Where char is signed, codes from 128 are negative here and fail the ASCII test; the cast
    // makes them 128-255 again for the lookup.
    for (const char c : codes) {
        // Printable ASCII is its own glyph, and nearly all stored text holds.
        if (c >= ' ' && c <= '~')
            text += c;
        else
            text += cp437Glyph(static_cast<std::uint8_t>(c));
    }
    return text;
}

std::optional<std::uint8_t> cp437FromUnicode(char32_t character) {
    // U+00E9 is found at 130, while U+263A, the glyph of code 1, gives nothing.
    for (unsigned code = 128; code < 256; ++code)
        if (kCodePoints[code] == character) return static_cast<std::uint8_t>(code);
    return std::nullopt;
}

}  // namespace th::platform::terminal
