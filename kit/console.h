// Drawing on the 80x25 screen as the screens are written down: a cursor
// position, current colours, and text printed at the cursor.
#pragma once

#include <string_view>

#include "platform/screen_buffer.h"

namespace th::kit {

class Console {
public:
    explicit Console(platform::ScreenBuffer& screen) : screen_(screen) {}

    void locate(int row, int column);
    int row() const { return row_; }
    int column() const { return column_; }

    // Foreground 0-31 (16 added blinks) on background 0-7.
    void setColours(int foreground, int background);
    void setForeground(int foreground) { foreground_ = foreground; }
    int foreground() const { return foreground_; }
    int background() const { return background_; }
    void setBorder(int colour) { screen_.border = colour; }
    void setColourSignal(bool on) { screen_.colourSignal = on; }

    // Prints at the cursor in the current colours and moves the cursor
    // behind the text. Text past column 80 goes on at the next row, and
    // past row 25 column 80 it is dropped: the screen never scrolls.
    void print(std::string_view text);
    void printAt(int row, int column, std::string_view text);
    // A title centred on the row; one too wide for it starts at column 1.
    void printCentred(int row, std::string_view text);
    void printChar(std::uint8_t ch) { print(std::string_view(reinterpret_cast<const char*>(&ch), 1)); }
    void blanks(int count);

    // Blanks the whole screen in the current colours; cursor to row 1, column 1.
    void clear();
    // Scrolls the window rows top-bottom, columns left-right up (lines > 0)
    // or down (lines < 0), filling the freed rows with blanks in the
    // current colours.
    void scroll(int top, int bottom, int left, int right, int lines);

    // The cursor is shown only while the program waits for a key.
    void showCursor() { screen_.cursorVisible = true; placeCursor(); }
    void hideCursor() { screen_.cursorVisible = false; }

    const platform::ScreenBuffer& screen() const { return screen_; }
    platform::ScreenBuffer& screen() { return screen_; }

private:
    void placeCursor();

    platform::ScreenBuffer& screen_;
    int row_ = 1;
    int column_ = 1;
    int foreground_ = 7;
    int background_ = 0;
};

}  // namespace th::kit
