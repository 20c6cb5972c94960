// The names the report screens give the security types.
#pragma once

#include <string_view>

namespace th::reports {

// The 12-character name of type 0-15 ("NOT DEFINED" for 0, 15 and any
// other number).
std::string_view securityTypeName(int type);

}  // namespace th::reports
