// Drawing the transaction screen: the heading rows, the lot rows of the
// window, the totals and the command rows.
#pragma once

namespace th::trans {

struct Session;

// Rows 1-4: title with the date of the last update, column headings, rule.
void drawHeadingRows(Session& session);
// Rows 5-15 from windowTop; rows without a lot are blank.
void drawWindow(Session& session);
// The row of lot index, at its place in the window.
void drawLot(Session& session, int index);
// Only the value and gain columns of lot index.
void drawLotValue(Session& session, int index);
// The selectedColumn item of the selected lot, highlighted or in the
// normal colours.
void drawSelectedItem(Session& session, bool highlighted);
// Highlights, or shows again in the normal colours, one item of the
// selected lot.
void drawItem(Session& session, int item, bool highlighted);
// Rows 16-19: rules, labels and both totals.
void drawTotalsRows(Session& session);
// Rows 20-24: the keys of the screen and the portfolio's fill.
void drawCommandRows(Session& session);

}  // namespace th::trans
