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

// What a move says when the selector is at that end of the list already.
std::string_view selectorAtEndMessage(Move move);

}  // namespace th::kit
