// The one translation from host errno values to the suite's error codes.
#pragma once

namespace th::platform {

// The code of error_codes.h for a failed host call. A missing entry is
// 53 here; callers that know a directory of the path is missing say 76.
int errorCodeFor(int hostError);

}  // namespace th::platform
