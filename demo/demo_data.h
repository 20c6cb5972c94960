// The whole demo data set: the control file and, in the demo data
// directory, the catalog, the daily and weekly price histories and the two
// portfolios, as the bytes the suite's programs would have left. The same
// seed and today give the same bytes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace th::demo {

// The data path the control file names: a directory beside it.
inline constexpr std::string_view kDemoDataPath = "\\DEMO\\";
// The catalog's room: the smallest size above the demo's securities.
inline constexpr int kDemoCatalogMaximum = 31;

struct DemoFile {
    platform::Place place = platform::Place::Data;
    std::string name;  // a DOS name
    std::vector<std::uint8_t> bytes;
};

// today is a date number.
std::vector<DemoFile> demoFiles(std::uint64_t seed, double today);

}  // namespace th::demo
