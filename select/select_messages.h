// Messages that more than one screen of the stock select program shows.
#pragma once

#include <string_view>

namespace th::select {

inline constexpr std::string_view kNoData = "Catalog does not have any data.";
inline constexpr std::string_view kAtBeginning = "Selector block is at beginning of data.";
inline constexpr std::string_view kAtEnd = "Selector block is at end of data.";

}  // namespace th::select
