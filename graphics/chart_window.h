// Which records the chart shows and which one the cursor is on: a window
// of at most kPlotWidth records over the file that follows the cursor.
#pragma once

namespace th::graphics {

class ChartWindow {
public:
    // The newest records, the cursor on the newest.
    explicit ChartWindow(int records);

    int first() const { return first_; }
    int count() const { return count_; }
    int cursor() const { return cursor_; }
    int records() const { return records_; }

    // Each returns false, changing nothing, when the cursor (or the page)
    // cannot move that way.
    bool moveCursor(int records);  // by that many records, negative to the left
    bool toOldest();
    bool toNewest();
    bool page(int pages);  // a page back (negative) or forth; the cursor moves with it

private:
    void showCursor();

    int records_;
    int count_;
    int first_;
    int cursor_;
};

}  // namespace th::graphics
