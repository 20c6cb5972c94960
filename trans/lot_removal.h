// Taking the selected lot out of the portfolio and the window: after the
// wipe-out, and when a buy is cancelled after its lot was put in.
#pragma once

namespace th::trans {

struct Session;

// Removes the selected lot without asking and closes the window up over
// it; the totals are recomputed.
void removeSelectedLot(Session& session);

}  // namespace th::trans
