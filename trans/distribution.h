// Distributions and splits of the selected security.
#pragma once

#include "trans/command.h"

namespace th::trans {

struct Session;

// The D command.
Restore applyDistribution(Session& session);

}  // namespace th::trans
