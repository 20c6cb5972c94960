// The colours of the chart in the graphics scheme chosen on the master
// menu's graphics colour screen (control record byte 20):
//   0 monochrome: white on black, the close on a bar as a notch;
//   1 and 3 cyan, magenta and white, on black and on blue;
//   2 and 4 green, red and brown, on black and on blue.
// Every colour but the background's lies in 0-7, so that any two can share
// a cell, one as the foreground of a half block, the other as its background.
#pragma once

namespace th::graphics {

// Scheme 0 as it stands.
struct GraphColours {
    int background = 0;
    int text = 7;       // scales, dates, titles and labels
    int price = 7;      // the close line, the high-low bars and the volume
    int closeMark = 0;  // the close on a high-low bar
    int average = 7;
    int targets = 7;   // buy and sell targets, price goals
    int strength = 7;  // relative strength

    bool operator==(const GraphColours&) const = default;
};

// Scheme 0-4; any other number gives scheme 0.
GraphColours graphColours(int scheme);
// Scheme number from byte 20 of the control record ("0"-"4", else 0).
int graphSchemeNumber(char graphicsScheme);

}  // namespace th::graphics
