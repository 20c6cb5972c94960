// Correcting the highlighted data item of the selected lot.
#pragma once

#include "trans/command.h"

namespace th::trans {

struct Session;

// The C command, acting on selectedColumn of the selected lot.
Restore correctItem(Session& session);

}  // namespace th::trans
