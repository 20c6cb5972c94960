#include "kit/list_cursor.h"

#include <algorithm>

namespace th::kit {

int movedRow(int selected, int count, Move move, int pageStep) {
    int target = selected;
    switch (move) {
        case Move::Up: target -= 1; break;
        case Move::Down: target += 1; break;
        case Move::PageUp: target -= pageStep; break;
        case Move::PageDown: target += pageStep; break;
        case Move::Home: target = 0; break;
        case Move::End: target = count - 1; break;
        case Move::Left:
        case Move::Right: return selected;
    }
    return std::max(0, std::min(target, count - 1));
}

int windowTopShowing(int top, int index, int rows) { return std::clamp(top, index - (rows - 1), index); }

std::string_view selectorAtEndMessage(Move move) {
    const bool backwards = move == Move::Up || move == Move::PageUp || move == Move::Home;
    return backwards ? "Selector block is at beginning of data." : "Selector block is at end of data.";
}

}  // namespace th::kit
