/*
 * Checks the conversion between the PC character set and Unicode in both directions. Single codes
 * and whole strings are turned into UTF-8, and the upper half is then led back from its glyphs to
 * its codes.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/cp437.h"

namespace th::platform::terminal {
namespace {

TEST(Cp437, GlyphsOfTheControlCodesAndBoxDrawing) {
    struct Case {
        std::uint8_t code;
        std::string glyph;
    };
    const Case cases[] = {
        {0, " "},     {1, "☺"},   {13, "♪"},   {24, "↑"},   {25, "↓"},   {26, "→"},
        {27, "←"},    {'A', "A"}, {127, "⌂"},  {128, "Ç"},  {130, "é"},  {158, "₧"},
        {176, "░"},   {179, "│"}, {196, "─"},  {201, "╔"},  {205, "═"},  {219, "█"},
        {225, "ß"},   {227, "π"}, {241, "±"},  {248, "°"},  {254, "■"},  {255, "\u00A0"},
    };
    for (const Case& c : cases) EXPECT_EQ(cp437Glyph(c.code), c.glyph) << int(c.code);
}

// Text of printable ASCII is shown as it is stored, without the table.
TEST(Cp437, PrintableAsciiIsItsOwnGlyph) {
    // The loop ends at '~', code 126, because 127 has a glyph of its own, the house.
    for (char c = ' '; c <= '~'; ++c) EXPECT_EQ(cp437Glyph(static_cast<std::uint8_t>(c)), std::string(1, c)) << c;
}

TEST(Cp437, TextShowsEveryCodeAsItsGlyph) {
    // The third string needs its length of 9 to keep the closing NUL, which shows as a blank. It
    // is split before the 1, which would otherwise be read as part of the hex escape.
    const struct {
        std::string codes;
        std::string text;
    } cases[] = {
        {"", ""},
        {"ACME Corp.", "ACME Corp."},
        {std::string("Caf\x82 \xAE" "1\xAF\x00", 9), "Café «1» "},
        {"\x7F~\x01", "⌂~☺"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp437Text(c.codes), c.text) << c.codes;
}

// Every upper-half glyph leads back to its own code, which catches a
// duplicated or misplaced entry in the table.
TEST(Cp437, UpperHalfRoundTripsThroughUnicode) {
    for (int code = 128; code < 256; ++code) {
        const std::string_view glyph = cp437Glyph(static_cast<std::uint8_t>(code));
        ASSERT_GE(glyph.size(), 2u) << code;
        // The UTF-8 is decoded by hand: a two-byte lead keeps five bits, a three-byte lead four.
        // For é, C3 A9, that is 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t c = static_cast<unsigned char>(glyph[0]) & (glyph.size() == 2 ? 0x1F : 0x0F);
        for (std::size_t i = 1; i < glyph.size(); ++i)
            c = (c << 6) | (static_cast<unsigned char>(glyph[i]) & 0x3F);
        EXPECT_EQ(cp437FromUnicode(c), code) << code;
    }
    EXPECT_EQ(cp437FromUnicode(U'A'), std::nullopt);
    // The way back covers the upper half alone, so ☺ has no code here although code 1 shows it.
    EXPECT_EQ(cp437FromUnicode(U'☺'), std::nullopt);
    EXPECT_EQ(cp437FromUnicode(U'€'), std::nullopt);
}

}  // namespace
}  // namespace th::platform::terminal
