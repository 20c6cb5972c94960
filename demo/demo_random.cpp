#include "demo/demo_random.h"

#include <cmath>
#include <numbers>

namespace th::demo {

// splitmix64: every seed, 0 included, gives a well-mixed sequence.
std::uint64_t DemoRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

double DemoRandom::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double DemoRandom::normal() {
    // Box-Muller; 1 - u keeps the logarithm away from 0.
    const double u = 1.0 - uniform();
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

int DemoRandom::between(int low, int high) {
    return low + static_cast<int>(uniform() * static_cast<double>(high - low + 1));
}

}  // namespace th::demo
