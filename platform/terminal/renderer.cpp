#include "platform/terminal/renderer.h"

#include <algorithm>

#include "platform/terminal/cp437.h"

namespace th::platform::terminal {
namespace {

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J";
constexpr std::string_view kHideCursor = "\x1b[?25l";
constexpr std::string_view kShowCursor = "\x1b[?25h";

std::string cursorPosition(int row, int column) {
    if (column == 1) return row == 1 ? "\x1b[H" : "\x1b[" + std::to_string(row) + "H";
    return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

std::string cursorForward(int count) {
    return count == 1 ? "\x1b[C" : "\x1b[" + std::to_string(count) + "C";
}

}  // namespace

Renderer::Renderer(ColourDepth depth, bool erasesInColour, bool scrollsRegion)
    : depth_(depth), erasesInColour_(erasesInColour), scrollsRegion_(scrollsRegion) {}

void Renderer::forget() {
    shown_.reset();
    staleRows_.fill(false);
    pen_.reset();
    row_ = column_ = 0;
    cursorShown_.reset();
}

Pen Renderer::penOf(const ScreenBuffer& screen, const Cell& cell) const {
    return penFor(cell.attr, screen.colourSignal, depth_);
}

// A blank shows only its background, and an underline.
bool Renderer::looksCleared(const ScreenBuffer& screen, const Cell& cell, const Pen& clearPen) const {
    if (cell.ch != ' ' && cell.ch != 0) return false;
    const Pen pen = penOf(screen, cell);
    return pen.background == clearPen.background && !pen.underline;
}

void Renderer::setTerminalSize(int columns, int rows) {
    terminalColumns_ = std::max(columns, kColumns);
    terminalRows_ = std::max(rows, kRows);
}

// Blanks right of the screen's rows and below them, where the clear left
// the terminal's own colours.
void Renderer::paintOutsideScreen(std::string& out, const Pen& border) {
    if (terminalColumns_ == kColumns && terminalRows_ == kRows) return;
    out += sgrChange(pen_, border);
    pen_ = border;
    const std::string right(static_cast<std::size_t>(terminalColumns_ - kColumns), ' ');
    if (!right.empty())
        for (int row = 1; row <= kRows; ++row) out += cursorPosition(row, kColumns + 1) + right;
    const std::string below(static_cast<std::size_t>(terminalColumns_), ' ');
    for (int row = kRows + 1; row <= terminalRows_; ++row) out += cursorPosition(row, 1) + below;
    row_ = column_ = 0;
}

// With rows that moved together, both ways are tried, and the shorter kept.
std::string Renderer::render(const ScreenBuffer& next) {
    const bool sameLook = shown_ && shown_->colourSignal == next.colourSignal && shown_->border == next.border;
    if (!scrollsRegion_ || !sameLook) return update(next);
    const std::optional<BandMove> move = findBandMove(*shown_, next);
    if (!move) return update(next);
    Renderer scrolled = *this;
    std::string viaScroll = scrolled.scrollBand(*move);
    viaScroll += scrolled.update(next);
    std::string direct = update(next);
    if (viaScroll.size() >= direct.size()) return direct;
    *this = std::move(scrolled);
    return viaScroll;
}

// Scrolls within a scroll region set for the band: line feeds at its
// bottom row move it up, reverse index at its top row down.
std::string Renderer::scrollBand(const BandMove& move) {
    std::string out = "\x1b[" + std::to_string(move.top) + ";" + std::to_string(move.bottom) + "r";
    const int count = move.lines > 0 ? move.lines : -move.lines;
    out += cursorPosition(move.lines > 0 ? move.bottom : move.top, 1);
    for (int i = 0; i < count; ++i) out += move.lines > 0 ? "\n" : "\x1bM";
    out += "\x1b[r";  // the whole screen again; the cursor goes home
    applyBandMove(*shown_, move);
    const int firstStale = move.lines > 0 ? move.bottom - count + 1 : move.top;
    for (int row = firstStale; row < firstStale + count; ++row) staleRows_[static_cast<std::size_t>(row)] = true;
    row_ = column_ = 0;
    return out;
}

std::string Renderer::update(const ScreenBuffer& next) {
    std::string out;
    const bool redrawAll = !shown_ || shown_->colourSignal != next.colourSignal || shown_->border != next.border;
    const Pen clearPen = erasesInColour_ ? borderPen(next.border, next.colourSignal, depth_) : Pen{};
    if (redrawAll) {
        out += sgrChange(std::nullopt, clearPen);
        out += kClearScreen;
        pen_ = clearPen;
        row_ = column_ = 1;
        if (!erasesInColour_) paintOutsideScreen(out, borderPen(next.border, next.colourSignal, depth_));
    }
    if (!next.cursorVisible && cursorShown_ != false) {
        out += kHideCursor;
        cursorShown_ = false;
    }
    for (int row = 1; row <= kRows; ++row) {
        const bool stale = staleRows_[static_cast<std::size_t>(row)];
        // Most frames change a row or two: the others are passed over whole.
        if (!redrawAll && !stale && sameRow(*shown_, row, next, row)) continue;
        for (int column = 1; column <= kColumns; ++column) {
            const Cell& cell = next.at(row, column);
            const bool showing =
                redrawAll ? looksCleared(next, cell, clearPen)
                          : !stale && shown_->at(row, column) == cell;
            if (showing) continue;
            moveTo(out, next, row, column);
            const Pen pen = penOf(next, cell);
            out += sgrChange(pen_, pen);
            pen_ = pen;
            out += cp437Glyph(cell.ch);
            column_ = column == kColumns ? 0 : column + 1;
        }
    }
    if (next.cursorVisible) {
        moveTo(out, next, std::clamp(next.cursorRow, 1, kRows),
               std::clamp(next.cursorColumn, 1, kColumns));
        if (cursorShown_ != true) {
            out += kShowCursor;
            cursorShown_ = true;
        }
    }
    shown_ = next;
    staleRows_.fill(false);
    return out;
}

// Chooses the shortest way to the cell: an absolute position, a carriage
// return (and line feed, never from the bottom row), a forward move, or
// writing again the unchanged cells in between when they share the pen.
void Renderer::moveTo(std::string& out, const ScreenBuffer& next, int row, int column) {
    if (row == row_ && column == column_) return;
    std::string best = cursorPosition(row, column);
    auto consider = [&best](std::string candidate) {
        if (candidate.size() < best.size()) best = std::move(candidate);
    };
    if (row_ > 0 && column == 1) {
        if (row == row_) consider("\r");
        if (row == row_ + 1) consider("\r\n");
    }
    if (row == row_ && column_ > 0 && column > column_) {
        consider(cursorForward(column - column_));
        if (auto gap = rewriteOfGap(next, row, column, best.size())) consider(*gap);
    }
    out += best;
    row_ = row;
    column_ = column;
}

// The glyphs from the cursor up to `column`, when they are drawn with the
// current pen and shorter than `limit` bytes.
std::optional<std::string> Renderer::rewriteOfGap(const ScreenBuffer& next, int row, int column,
                                                  std::size_t limit) const {
    if (!pen_) return std::nullopt;
    std::string text;
    for (int c = column_; c < column; ++c) {
        const Cell& cell = next.at(row, c);
        if (penOf(next, cell) != *pen_) return std::nullopt;
        text += cp437Glyph(cell.ch);
        if (text.size() >= limit) return std::nullopt;
    }
    return text;
}

}  // namespace th::platform::terminal
