// The 80x25 text screen as the programs see it: CP437 characters with PC
// attributes, a cursor and a border colour. Backends only read it.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace th::platform {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// A PC text attribute: bits 0-3 foreground, bits 4-6 background, bit 7 blink.
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    bool operator==(const Cell&) const = default;
};

// Builds the attribute byte from the suite's colour values: a foreground of
// 0-15, plus 16 for blink, on a background of 0-7.
constexpr std::uint8_t makeAttribute(int foreground, int background) {
    return static_cast<std::uint8_t>((foreground & 0x0F) | ((background & 0x07) << 4) |
                                     ((foreground & 0x10) ? 0x80 : 0));
}

struct ScreenBuffer {
    std::array<Cell, kRows * kColumns> cells{};
    int cursorRow = 1;  // 1-based, as the screens address it
    int cursorColumn = 1;
    bool cursorVisible = false;
    int border = 0;
    // Off for the monochrome presentation of the white-on-black and
    // black-on-white schemes.
    bool colourSignal = false;

    Cell& at(int row, int column) { return cells[(row - 1) * kColumns + (column - 1)]; }
    const Cell& at(int row, int column) const { return cells[(row - 1) * kColumns + (column - 1)]; }

    void fill(Cell cell) { cells.fill(cell); }
    bool operator==(const ScreenBuffer&) const = default;
};

// Whether row `rowOfA` of `a` holds the same cells as row `rowOfB` of `b`.
inline bool sameRow(const ScreenBuffer& a, int rowOfA, const ScreenBuffer& b, int rowOfB) {
    const Cell* first = &a.at(rowOfA, 1);
    return std::equal(first, first + kColumns, &b.at(rowOfB, 1));
}

}  // namespace th::platform
