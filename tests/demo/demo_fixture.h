// The demo data set made for a fixed seed and day, by file name.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "demo/demo_data.h"
#include "kit/values/compact_date.h"

namespace th::demo::fixtures {

inline double date(int year, int month, int day) {
    return static_cast<double>(kit::compactDate(year - 1920, month, day));
}

inline constexpr std::uint64_t kSeed = 7;
// A Wednesday.
inline const double kToday = date(2025, 3, 12);

using FilesByName = std::map<std::string, std::vector<std::uint8_t>>;

inline FilesByName byName(const std::vector<DemoFile>& files) {
    FilesByName named;
    for (const DemoFile& file : files) named[file.name] = file.bytes;
    return named;
}

inline std::string dataFile(const std::string& name) { return std::string(kDemoDataPath) + name; }

}  // namespace th::demo::fixtures
