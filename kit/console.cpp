/*
 * Writes text into the cells of the screen at a cursor position, in the current colours. Rows and
 * columns count from 1, and the console's own row and column are copied to the screen by
 * placeCursor whenever locate or print has moved them. setColours leaves existing cells alone and
 * affects only what is printed, cleared or scrolled in afterwards.
 */
#include "kit/console.h"

#include <algorithm>
#include <string>

namespace th::kit {

using platform::kColumns;
using platform::kRows;

void Console::locate(int row, int column) {
    row_ = std::clamp(row, 1, kRows);
    column_ = std::clamp(column, 1, kColumns);
    placeCursor();
}

void Console::setColours(int foreground, int background) {
    foreground_ = foreground;
    background_ = background;
}

void Console::print(std::string_view text) {
    const std::uint8_t attr = platform::makeAttribute(foreground_, background_);
    for (char c : text) {
        if (row_ > kRows) break;
        screen_.at(row_, column_) = {static_cast<std::uint8_t>(c), attr};
        if (++column_ > kColumns) {
            // Past the bottom-right cell the cursor stays put: the screen
            // never scrolls.
            if (row_ == kRows) {
                column_ = kColumns;
                // The rest of the text is dropped, and a further print would overwrite this last
                // cell.
                break;
            }
            column_ = 1;
            ++row_;
        }
    }
    placeCursor();
}

void Console::printAt(int row, int column, std::string_view text) {
    locate(row, column);
    print(text);
}

void Console::printCentred(int row, std::string_view text) {
    // Ten characters start five columns left of kColumns / 2 + 1; a text too long to centre starts
    // in column 1.
    printAt(row, std::max(1, kColumns / 2 + 1 - static_cast<int>(text.size() / 2)), text);
}

void Console::blanks(int count) { print(std::string(static_cast<std::size_t>(std::max(count, 0)), ' ')); }

void Console::clear() {
    screen_.fill({' ', platform::makeAttribute(foreground_, background_)});
    locate(1, 1);
}

void Console::scroll(int top, int bottom, int left, int right, int lines) {
    top = std::clamp(top, 1, kRows);
    bottom = std::clamp(bottom, top, kRows);
    left = std::clamp(left, 1, kColumns);
    right = std::clamp(right, left, kColumns);
    const platform::Cell blank{' ', platform::makeAttribute(foreground_, background_)};
    const int height = bottom - top + 1;
    // A source row outside the window yields blanks, which is how the freed rows are cleared.
    auto rowFrom = [&](int row, int source) {
        for (int column = left; column <= right; ++column)
            screen_.at(row, column) =
                (source >= top && source <= bottom) ? screen_.at(source, column) : blank;
    };
    if (lines > 0) {
        // Positive lines move the text up. Copying from the top reads each source row before it is
        // overwritten: with rows 5 to 10 and 2 lines, row 5 takes row 7 and rows 9 and 10 become
        // blank. A count of the height or more blanks the whole window.
        for (int row = top; row <= bottom; ++row) rowFrom(row, lines < height ? row + lines : bottom + 1);
    } else if (lines < 0) {
        // Moving down has to start at the bottom for the same reason.
        for (int row = bottom; row >= top; --row) rowFrom(row, -lines < height ? row + lines : top - 1);
    }
}

void Console::placeCursor() {
    screen_.cursorRow = row_;
    screen_.cursorColumn = column_;
}

}  // namespace th::kit
