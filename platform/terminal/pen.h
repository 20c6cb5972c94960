// How a PC text attribute looks on an ANSI terminal, and the SGR sequence
// that changes the terminal's drawing attributes from one look to another.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace th::platform::terminal {

// Terminals with only eight colours show the bright foregrounds as bold.
enum class ColourDepth { Sixteen, Eight };

// The terminal's drawing attributes. Colours are ANSI numbers: -1 is the
// terminal's own default, 0-7 the normal colours, 8-15 (foreground only)
// the bright ones.
struct Pen {
    int foreground = -1;
    int background = -1;
    bool bold = false;
    bool underline = false;
    bool blink = false;
    bool operator==(const Pen&) const = default;
};

// With the colour signal off the attribute is shown the way a monochrome
// adapter shows it, in explicit white and black (not the terminal's own
// colours, which may be dark on light): white on black, bright white for
// a bright foreground, foreground 1 underlined, a dark foreground on a
// light background as black on white.
Pen penFor(std::uint8_t attribute, bool colourSignal, ColourDepth depth);

// The look of the screen's border colour (0-15; only its background
// shade shows), in the same presentations.
Pen borderPen(int border, bool colourSignal, ColourDepth depth);

// The shortest SGR sequence turning `from` into `to`; empty when they are
// equal. An unknown `from` is reset first.
std::string sgrChange(const std::optional<Pen>& from, const Pen& to);

}  // namespace th::platform::terminal
