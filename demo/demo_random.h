// The generator's source of chance: a small seeded generator of its own,
// so that the same seed gives the same numbers with any standard library.
#pragma once

#include <cstdint>

namespace th::demo {

class DemoRandom {
public:
    explicit DemoRandom(std::uint64_t seed) : state_(seed) {}

    // A uniform number in [0, 1).
    double uniform();
    // A standard normal number.
    double normal();
    // A whole number in [low, high].
    int between(int low, int high);

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace th::demo
