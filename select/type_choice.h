// The first step of adding a security: the choice of its type from a grid
// of the fourteen type names.
#pragma once

#include <optional>

#include "data/catalog_format.h"

namespace th::select {

struct Session;

// Returns the type number 1-14, or nothing after Esc. The help screens
// leave the view screen of the work record redrawn.
std::optional<int> chooseSecurityType(Session& session, const SecurityRecord& work);

}  // namespace th::select
