#include "platform/terminal/band_move.h"

#include <algorithm>

namespace th::platform::terminal {

std::optional<BandMove> findBandMove(const ScreenBuffer& shown, const ScreenBuffer& next) {
    // Most frames change a row or none (a key echoed, a message): no
    // search for them.
    int changedRows = 0;
    for (int row = 1; row <= kRows; ++row)
        if (!sameRow(next, row, shown, row)) ++changedRows;
    if (changedRows < 2) return std::nullopt;

    std::optional<BandMove> best;
    int bestMoved = 1;  // a single row is as cheap to send again
    for (int lines = -kMaxBandLines; lines <= kMaxBandLines; ++lines) {
        if (lines == 0) continue;
        // Runs of rows of `next` that `shown` has `lines` rows further down
        // (up for a negative count); those equal where they are anyway
        // count for nothing.
        int runStart = 0, moved = 0;
        for (int row = 1; row <= kRows + 1; ++row) {
            const int source = row + lines;
            const bool matches =
                row <= kRows && source >= 1 && source <= kRows && sameRow(next, row, shown, source);
            if (matches) {
                if (runStart == 0) runStart = row, moved = 0;
                if (!sameRow(next, row, shown, row)) ++moved;
                continue;
            }
            if (runStart != 0 && moved > bestMoved) {
                bestMoved = moved;
                const int runEnd = row - 1;
                best = lines > 0 ? BandMove{runStart, runEnd + lines, lines}
                                 : BandMove{runStart + lines, runEnd, lines};
            }
            runStart = 0;
        }
    }
    return best;
}

void applyBandMove(ScreenBuffer& screen, const BandMove& move) {
    auto copyRow = [&screen](int to, int from) { std::copy_n(&screen.at(from, 1), kColumns, &screen.at(to, 1)); };
    if (move.lines > 0) {
        for (int row = move.top; row + move.lines <= move.bottom; ++row) copyRow(row, row + move.lines);
    } else {
        for (int row = move.bottom; row + move.lines >= move.top; --row) copyRow(row, row + move.lines);
    }
}

}  // namespace th::platform::terminal
