// The host-independent name of a data file: the data path as the control
// record holds it, trailing blanks cut, followed by the file's own name.
#pragma once

#include <string>
#include <string_view>

namespace th::kit {

std::string dataFileName(std::string_view dataPath, std::string_view name);

}  // namespace th::kit
