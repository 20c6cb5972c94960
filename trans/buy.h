// Buying: a new lot of a security in the catalog, or more of the selected
// lot's security, with its date, units, cost and, when the catalog has
// none, the current price.
#pragma once

#include "trans/command.h"

namespace th::trans {

struct Session;

// The B command; also run at the start when the portfolio is empty.
Restore buyLot(Session& session);
// At the start after the stock select program's B: offers to buy the
// catalog entry selected there.
Restore buyHandOver(Session& session, int entry);

}  // namespace th::trans
