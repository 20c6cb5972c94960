/*
 * Keeps the visible stretch of records and the cursor within the data, the cursor always inside
 * the stretch.
 */
#include "graphics/chart_window.h"

#include <algorithm>

#include "graphics/chart_layout.h"

namespace th::graphics {

// first_ is computed from count_, so count_ must be declared before it.
ChartWindow::ChartWindow(int records)
    : records_(records), count_(std::min(records, kPlotWidth)), first_(records - count_), cursor_(records - 1) {}

bool ChartWindow::moveCursor(int records) {
    // The inner maximum keeps the clamp bounds in order when there are no records.
    const int moved = std::clamp(cursor_ + records, 0, std::max(0, records_ - 1));
    if (moved == cursor_) return false;
    cursor_ = moved;
    showCursor();
    return true;
}

bool ChartWindow::toOldest() { return moveCursor(-cursor_); }
bool ChartWindow::toNewest() { return moveCursor(records_ - 1 - cursor_); }

bool ChartWindow::page(int pages) {
    const int first = std::clamp(first_ + pages * count_, 0, records_ - count_);
    if (first == first_) return false;
    // The cursor keeps its column: with first_ 20, count_ 60 and cursor_ 50, a page back gives
    // first 0 and cursor 30.
    cursor_ = std::clamp(cursor_ + first - first_, first, first + count_ - 1);
    first_ = first;
    return true;
}

void ChartWindow::showCursor() {
    if (cursor_ < first_) first_ = cursor_;
    if (cursor_ >= first_ + count_) first_ = cursor_ - count_ + 1;
}

}  // namespace th::graphics
