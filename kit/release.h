// The release every program's title names.
#pragma once

#include <string_view>

namespace th::kit {

inline constexpr std::string_view kRelease = "3.11";

}  // namespace th::kit
