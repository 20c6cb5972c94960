// Selling the selected security's lots.
#pragma once

#include "trans/command.h"

namespace th::trans {

struct Session;

// The S command.
Restore sellLot(Session& session);

}  // namespace th::trans
