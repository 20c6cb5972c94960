// The stock select screen: the catalog's list window with its headings,
// the command rows, and the loop that dispatches the command keys.
#pragma once

namespace th::select {

struct Session;

// Rows 1-4: the title with the date of the last update and the headings.
void drawHeadingRows(Session& session);
// The date of the last update on row 1.
void drawLastUpdated(Session& session);

// The command loop, once rows 1-17 are drawn; it ends only by starting
// another program. With an empty catalog the add sequence runs first.
[[noreturn]] void runStockSelectScreen(Session& session);

}  // namespace th::select
