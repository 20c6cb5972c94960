// The list window of the stock select screen: rows 5-17 show thirteen
// entries from topIndex on, and the selector block marks the selected one.
#pragma once

#include "kit/command_keys.h"

namespace th::select {

struct Session;

inline constexpr int kListTopRow = 5;
inline constexpr int kListBottomRow = 17;

// The top entry that puts entry index on the middle row of the window,
// limited as below.
int centringTopIndex(int index, int entryCount);

// topIndex limited so that the window is as full as the catalog allows:
// at most entryCount - 12, at least 1.
int limitedTopIndex(int topIndex, int entryCount);

// Blanks the window and draws the entries from topIndex on (limited). A
// selected index outside the drawn rows, which a damaged header can hold,
// is moved onto the nearest of them.
void drawListWindow(Session& session);
// The symbol field of the selected entry, in the highlight colours or not.
void drawSelector(Session& session, bool highlighted);

using Move = kit::Move;
// Moves the selector, scrolling or redrawing the window as needed; at
// either end of the catalog, or with no entries, it shows a message.
void moveSelector(Session& session, Move move);

// After the selected entry was removed from the catalog: closes the gap
// its row left and selects a neighbour.
void closeUpListWindow(Session& session);

// The row of the selected entry.
int selectedRow(const Session& session);

}  // namespace th::select
