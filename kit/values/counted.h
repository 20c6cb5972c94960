// A count with the noun that goes with it, as the messages and reports
// put it: "1 record", "5 records".
#pragma once

#include <string>
#include <string_view>

namespace th::kit {

inline std::string counted(long count, std::string_view one, std::string_view many) {
    return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace th::kit
