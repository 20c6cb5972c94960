// The selector of a list that shows a window of its rows: where the
// vertical moves take it, held within the list, and which rows show it.
#pragma once

#include <string_view>

#include "kit/command_keys.h"

namespace th::kit {

// The row that an Up, Down, PageUp, PageDown, Home or End move selects
// from row `selected` of a list of rows 0 to count - 1, held within the
// list; a page is `pageStep` rows. Left and Right leave the row.
int movedRow(int selected, int count, Move move, int pageStep);

// The first row of a window of `rows` rows after row `index` is selected:
// `top` while the window shows the index, else the nearest one that does.
int windowTopShowing(int top, int index, int rows);

// The choice before or after `current` of choices 1 to count, going round
// from either end to the other, as a highlight moved along a row or a
// column of choices does.
int previousInCycle(int current, int count);
int nextInCycle(int current, int count);

// What a move says when the selector is at that end of the list already.
std::string_view selectorAtEndMessage(Move move);

// A window of list rows 1 to count, from row `top`, and its selected row,
// as the stock select and transaction lists move it: Up and Down go a row
// and scroll the window by one at its edge; PgUp and PgDn turn the window
// by its height less one row, Home and End to either end of the list,
// selecting the first or last row shown; on the first (last) page they
// select the first (last) row instead.
struct PagedWindow {
    int top = 1;
    int selected = 1;
};

// What a move did to the window.
enum class WindowStep {
    Selected,      // the window stays; another row may be selected
    ScrolledBack,  // the window moved back a row: the new top row comes into view
    ScrolledOn,    // the window moved on a row: the new last row comes into view
    Paged,         // the window shows other rows
    AtBeginning,   // the first row was selected already
    AtEnd,         // the last row was selected already
};

// Moves the window of `rows` rows over a list of `count` (at least one)
// rows; Left and Right leave it alone.
WindowStep stepWindow(PagedWindow& window, int count, int rows, Move move);

}  // namespace th::kit
