/*
 * Translates PC text attributes into pens and pens into SGR sequences. penFor() splits the
 * attribute byte and applies either the colour or the monochrome rules, and borderPen() builds an
 * attribute so that it can use the same rules. sgrChange() writes the change between two pens in
 * two ways, by single differences and by a reset, and returns the shorter. The functions keep no
 * state; the caller remembers which pen the terminal has.
 */
#include "platform/terminal/pen.h"

#include <array>

#include "platform/screen_buffer.h"

namespace th::platform::terminal {
namespace {

// The PC orders its colours blue, green, red from bit 0; ANSI red, green, blue.
constexpr std::array<int, 8> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// 0-7 become 30-37 and 8-15 become 90-97, so 12 gives 94. The default, -1, has no code here and
// must be handled by the caller.
int foregroundCode(int colour) { return colour < 8 ? 30 + colour : 90 + colour - 8; }

void addParameter(std::string& params, int value) {
    if (!params.empty()) params += ';';
    params += std::to_string(value);
}

// The parameters that set `pen` on a terminal whose attributes are reset.
std::string parametersFromReset(const Pen& pen) {
    // Default colours add nothing, as the reset has already set them; the default pen gives an
    // empty string.
    std::string params;
    if (pen.bold) addParameter(params, 1);
    if (pen.underline) addParameter(params, 4);
    if (pen.blink) addParameter(params, 5);
    if (pen.foreground >= 0) addParameter(params, foregroundCode(pen.foreground));
    if (pen.background >= 0) addParameter(params, 40 + pen.background);
    return params;
}

// The pens must differ: equal ones give an empty list, and SGR without parameters is a reset.
std::string parametersFromPen(const Pen& from, const Pen& to) {
    std::string params;
    if (from.bold != to.bold) addParameter(params, to.bold ? 1 : 22);
    if (from.underline != to.underline) addParameter(params, to.underline ? 4 : 24);
    if (from.blink != to.blink) addParameter(params, to.blink ? 5 : 25);
    if (from.foreground != to.foreground)
        addParameter(params, to.foreground < 0 ? 39 : foregroundCode(to.foreground));
    if (from.background != to.background)
        addParameter(params, to.background < 0 ? 49 : 40 + to.background);
    return params;
}

std::string sgr(const std::string& params) { return "\x1b[" + params + "m"; }

}  // namespace

Pen penFor(std::uint8_t attribute, bool colourSignal, ColourDepth depth) {
    const int foreground = attribute & 0x0F;
    // Three bits only, because bit 7 is blink.
    const int background = (attribute >> 4) & 0x07;
    Pen pen;
    pen.blink = (attribute & 0x80) != 0;
    if (!colourSignal) {
        const bool bright = (foreground & 0x08) != 0;
        // 0x70 has foreground 0 on background 7 and is shown black on white; 0x17 has foreground 7
        // and stays white on black.
        const bool blackOnWhite = background != 0 && (foreground & 0x07) != 7;
        pen.underline = !blackOnWhite && (foreground & 0x07) == 1;
        pen.foreground = blackOnWhite ? 0 : 7;
        pen.background = blackOnWhite ? 7 : 0;
        // Bright black on white becomes bold even with sixteen colours, since colour 15 would
        // vanish on the white background.
        if (bright && !blackOnWhite && depth == ColourDepth::Sixteen)
            pen.foreground = 15;
        else
            pen.bold = bright;
        return pen;
    }
    pen.background = kAnsiOfPc[background];
    // 0x1E has background 1, ANSI 4, and foreground 14: its low bits 6 give ANSI 3, which becomes
    // 11 with sixteen colours, or 3 and bold with eight.
    pen.foreground = kAnsiOfPc[foreground & 0x07];
    if (foreground & 0x08) {
        if (depth == ColourDepth::Sixteen)
            pen.foreground += 8;
        else
            pen.bold = true;
    }
    return pen;
}

Pen borderPen(int border, bool colourSignal, ColourDepth depth) {
    const int shade = border & 0x07;
    // Without colour, any border but black shows as the light shade.
    const int foreground = !colourSignal && shade != 0 ? 0 : 7;
    // Without colour, penFor() turns foreground 0 on a nonzero shade into black on white, so the
    // background comes out as 7; foreground 7 would leave it black.
    return penFor(makeAttribute(foreground, shade), colourSignal, depth);
}

std::string sgrChange(const std::optional<Pen>& from, const Pen& to) {
    // An unknown pen never equals a known one, so it goes on to the reset.
    if (from == to) return {};
    const std::string reset = parametersFromReset(to);
    const std::string viaReset = sgr(reset.empty() ? "0" : "0;" + reset);
    if (!from) return viaReset;
    const std::string direct = sgr(parametersFromPen(*from, to));
    // From bold and underlined to the default pen, "0" beats "22;24"; with colours 7 on 0 kept,
    // "22;24" beats "0;37;40".
    return direct.size() <= viaReset.size() ? direct : viaReset;
}

}  // namespace th::platform::terminal
