// How stored amounts are rounded: money to whole cents, units and prices to
// thousandths, as INT(x x 100 + 0.5) / 100 and INT(x x 1000 + 0.5) / 1000
// with INT the floor. A half rounds upwards, so -0.005 becomes -0.00 while
// 0.005 becomes 0.01; the display masks round a half away from zero instead.
#pragma once

#include <cmath>

namespace th::kit {

inline double roundCents(double x) { return std::floor(x * 100 + 0.5) / 100; }
inline double roundThousandths(double x) { return std::floor(x * 1000 + 0.5) / 1000; }

}  // namespace th::kit
