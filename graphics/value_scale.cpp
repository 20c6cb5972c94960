#include "graphics/value_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>

namespace th::graphics {
namespace {

// Slack for values that are a whole number of steps but carry the error of
// their binary fractions.
constexpr double kSlack = 1e-9;

struct RoundStep {
    double step;
    int decimals;
};

// The smallest of 1, 2, 2.5, 5 and 10 times a power of 10 not below raw.
RoundStep roundStep(double raw) {
    const int exponent = static_cast<int>(std::floor(std::log10(raw)));
    const double power = std::pow(10.0, exponent);
    constexpr std::array<double, 5> kMultiples{1, 2, 2.5, 5, 10};
    for (const double multiple : kMultiples) {
        if (multiple * power >= raw * (1 - kSlack)) {
            const int fraction = multiple == 2.5 ? 1 : 0;
            const int decimals = multiple == 10 ? std::max(0, -exponent - 1) : std::max(0, fraction - exponent);
            return {multiple * power, decimals};
        }
    }
    return {10 * power, std::max(0, -exponent - 1)};
}

// The multiples of the step around low and high.
ValueScale scaleOfStep(double low, double high, RoundStep step, int levels) {
    ValueScale scale{.bottom = std::floor(low / step.step + kSlack) * step.step,
                     .top = std::ceil(high / step.step - kSlack) * step.step,
                     .step = step.step,
                     .decimals = step.decimals,
                     .levels = levels};
    if (scale.top <= scale.bottom) {
        // A flat range: the value in the middle of one step either side.
        scale.top = scale.bottom + step.step;
        if (low >= 0 && scale.bottom - step.step < 0) return scale;
        scale.bottom -= step.step;
    }
    return scale;
}

}  // namespace

int ValueScale::level(double value) const {
    const double share = (value - bottom) / (top - bottom);
    const long scaled = std::lround(share * (levels - 1));
    return static_cast<int>(std::clamp<long>(scaled, 0, levels - 1));
}

std::vector<double> ValueScale::labels() const {
    std::vector<double> values;
    for (int k = 0; bottom + k * step <= top + step * kSlack; ++k) values.push_back(bottom + k * step);
    return values;
}

std::string ValueScale::labelText(double value) const {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

ValueScale roundScale(double low, double high, int levels, int labelCount) {
    if (high < low) std::swap(low, high);
    double range = high - low;
    if (range <= 0) range = low != 0 ? std::fabs(low) * 0.1 : 1;
    // One label more or fewer may give a tighter round scale: the narrowest
    // wins, the asked-for count on a tie.
    const int intervals = std::max(2, labelCount - 1);
    std::optional<ValueScale> best;
    for (const int tried : {intervals, intervals + 1, intervals - 1}) {
        const ValueScale scale = scaleOfStep(low, high, roundStep(range / tried), levels);
        if (!best || scale.top - scale.bottom < (best->top - best->bottom) * (1 - kSlack)) best = scale;
    }
    return *best;
}

}  // namespace th::graphics
