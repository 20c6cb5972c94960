// Turns screen buffers into the bytes that show them on an ANSI terminal.
// The renderer keeps a model of what the terminal shows (cells, drawing
// attributes, cursor) and sends only the difference: changed cells, the
// shortest cursor moves and attribute changes, and rows that moved
// together as a scroll of the terminal's scroll region when that is
// shorter. It does no I/O.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/screen_buffer.h"
#include "platform/terminal/band_move.h"
#include "platform/terminal/pen.h"

namespace th::platform::terminal {

class Renderer {
public:
    // erasesInColour: the terminal clears in the current background colour
    // (terminfo's bce), not in its own default. scrollsRegion: it has a
    // scroll region (terminfo's csr).
    explicit Renderer(ColourDepth depth = ColourDepth::Sixteen, bool erasesInColour = true,
                      bool scrollsRegion = true);

    // The bytes that bring the terminal from its last frame to `next`. The
    // first frame, the first after forget(), and one with another colour
    // signal or border clear and redraw all, and paint the part of a larger
    // window outside the 80x25 screen in the border colour: the clear does
    // it where the terminal erases in colour, blanks elsewhere. Autowrap
    // must be off: the bottom-right cell is written like any other.
    std::string render(const ScreenBuffer& next);

    // The terminal's contents are no longer known (resized, or written by
    // someone else); the next frame redraws everything.
    void forget();
    // The terminal's columns and rows (80 x 25 until told), for the part
    // outside the screen.
    void setTerminalSize(int columns, int rows);

private:
    std::string update(const ScreenBuffer& next);
    std::string scrollBand(const BandMove& move);
    void paintOutsideScreen(std::string& out, const Pen& border);
    Pen penOf(const ScreenBuffer& screen, const Cell& cell) const;
    bool looksCleared(const ScreenBuffer& screen, const Cell& cell, const Pen& clearPen) const;
    void moveTo(std::string& out, const ScreenBuffer& next, int row, int column);
    std::optional<std::string> rewriteOfGap(const ScreenBuffer& next, int row, int column,
                                            std::size_t limit) const;

    ColourDepth depth_;
    bool erasesInColour_;
    bool scrollsRegion_;
    int terminalColumns_ = kColumns;
    int terminalRows_ = kRows;
    std::optional<ScreenBuffer> shown_;
    std::optional<Pen> pen_;
    // The terminal's cursor, 1-based; 0 when not known. Writing the last
    // column leaves the column unknown, as terminals differ there.
    int row_ = 0;
    int column_ = 0;
    std::optional<bool> cursorShown_;
    // Rows scrolled into the region, whose cells the terminal holds blank
    // in a colour the model does not know.
    std::array<bool, kRows + 1> staleRows_{};
};

}  // namespace th::platform::terminal
