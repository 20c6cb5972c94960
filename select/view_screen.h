// The view screen, on which a security is added and on which its data is
// viewed and changed: the headings and the fifteen items of one security.
#pragma once

#include "data/catalog_format.h"

namespace th::select {

struct Session;

// The row of items 1-7 on this screen (items 8-15 are on row 15).
inline constexpr int kViewUpperRow = 8;

// Clears the screen and draws the headings and every item of the record.
void drawViewScreen(Session& session, const SecurityRecord& record);
// Items 1-15 and the income heading of the record's type, over the ones shown.
void drawViewItems(Session& session, const SecurityRecord& record);
// The heading of the income column, which names what the type earns.
void drawIncomeHeading(Session& session, int type);
void drawViewItem(Session& session, const SecurityRecord& record, int item, bool highlighted);

// The item marked on the view screen, of the selected entry.
void drawMarkedItem(Session& session, bool highlighted);

}  // namespace th::select
