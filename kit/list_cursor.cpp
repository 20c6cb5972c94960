/*
 * Works out where a selection and its window land after a move, without drawing anything. movedRow
 * counts rows from 0, while the cycle functions and stepWindow count from 1, so their results
 * can't be mixed without converting. stepWindow alone changes its argument, and its result tells
 * the caller what kind of change to show.
 */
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
    // The order matters for an empty list: min gives -1, then max lifts it to row 0.
    return std::max(0, std::min(target, count - 1));
}

// With 5 rows and index 9, top is held within 5 to 9: 2 becomes 5, 12 becomes 9. rows must be at
// least 1, or the bounds cross.
int windowTopShowing(int top, int index, int rows) { return std::clamp(top, index - (rows - 1), index); }

int previousInCycle(int current, int count) { return current == 1 ? count : current - 1; }
int nextInCycle(int current, int count) { return current == count ? 1 : current + 1; }

std::string_view selectorAtEndMessage(Move move) {
    const bool backwards = move == Move::Up || move == Move::PageUp || move == Move::Home;
    return backwards ? "Selector block is at beginning of data." : "Selector block is at end of data.";
}

namespace {

// On the first or last page: the end row is selected, unless it was already.
WindowStep selectEnd(PagedWindow& window, int row, WindowStep already) {
    if (window.selected == row) return already;
    window.selected = row;
    return WindowStep::Selected;
}

}  // namespace

WindowStep stepWindow(PagedWindow& window, int count, int rows, Move move) {
    // For 12 rows in a window of 5, lastTop is 8, the top of a full last page. A list shorter than
    // the window gives 1.
    const int lastShown = std::min(window.top + rows - 1, count);
    const int lastTop = std::max(1, count - (rows - 1));
    switch (move) {
        case Move::Up:
            if (window.selected > window.top) {
                --window.selected;
                return WindowStep::Selected;
            }
            if (window.top <= 1) return WindowStep::AtBeginning;
            window.selected = --window.top;
            return WindowStep::ScrolledBack;
        case Move::Down:
            if (window.selected < lastShown) {
                ++window.selected;
                return WindowStep::Selected;
            }
            if (lastShown >= count) return WindowStep::AtEnd;
            ++window.top;
            // lastShown dates from before the scroll, so one more is the row that has just come
            // into view.
            window.selected = lastShown + 1;
            return WindowStep::ScrolledOn;
        case Move::PageUp:
        case Move::Home:
            if (window.top <= 1) return selectEnd(window, 1, WindowStep::AtBeginning);
            // Turning by rows - 1 keeps one row in sight: with 5 rows, top 8 becomes 4, and row 8
            // is now the bottom one.
            window.top = move == Move::Home ? 1 : std::max(1, window.top - (rows - 1));
            window.selected = window.top;
            return WindowStep::Paged;
        case Move::PageDown:
        case Move::End:
            if (lastShown >= count) return selectEnd(window, count, WindowStep::AtEnd);
            // Capped so that the last page stays full: 12 rows in a window of 5 go from top 1 to
            // 5, then to 8 instead of 9.
            window.top = move == Move::End ? lastTop : std::min(window.top + (rows - 1), lastTop);
            window.selected = std::min(window.top + rows - 1, count);
            return WindowStep::Paged;
        case Move::Left:
        case Move::Right: return WindowStep::Selected;
    }
    return WindowStep::Selected;
}

}  // namespace th::kit
