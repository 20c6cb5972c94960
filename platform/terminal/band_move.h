// Finding rows that moved up or down together between two frames, so that
// the terminal can scroll them instead of being sent them again.
#pragma once

#include <optional>

#include "platform/screen_buffer.h"

namespace th::platform::terminal {

// Rows top-bottom (1-based, the whole width) scrolled by `lines`: up when
// positive, down when negative. The rows scrolled in are left to redraw.
struct BandMove {
    int top = 0;
    int bottom = 0;
    int lines = 0;
    bool operator==(const BandMove&) const = default;
};

// The band move that brings the most rows of `shown` to where `next` has
// them, by up to kMaxBandLines, when at least two rows move; otherwise none.
inline constexpr int kMaxBandLines = 3;
std::optional<BandMove> findBandMove(const ScreenBuffer& shown, const ScreenBuffer& next);

// `screen` as the terminal shows it after the move, but for the rows
// scrolled in, whose contents the caller must redraw.
void applyBandMove(ScreenBuffer& screen, const BandMove& move);

}  // namespace th::platform::terminal
