// Wiping out the selected lot.
#pragma once

#include "trans/command.h"

namespace th::trans {

struct Session;

// The W command: asks, removes the selected lot and closes the window up;
// an emptied portfolio goes on to the buy dialogue at once.
Restore wipeLot(Session& session);

}  // namespace th::trans
