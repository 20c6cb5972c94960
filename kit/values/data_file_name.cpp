/*
 * An empty or all-blank path leaves the bare name, and no separator is added between the two
 * parts.
 */
#include "kit/values/data_file_name.h"

namespace th::kit {

std::string dataFileName(std::string_view dataPath, std::string_view name) {
    const std::size_t end = dataPath.find_last_not_of(' ');
    return std::string(dataPath.substr(0, end == std::string_view::npos ? 0 : end + 1)) + std::string(name);
}

}  // namespace th::kit
