// A scale of round numbers over a range of values and the mapping of a
// value to a half row of a panel: the block characters give every screen
// row an upper and a lower half, so a panel of n rows has 2n levels.
#pragma once

#include <string>
#include <vector>

namespace th::graphics {

struct ValueScale {
    double bottom = 0;  // the value of level 0
    double top = 1;     // the value of the highest level; always above bottom
    double step = 1;    // between two labels: 1, 2, 2.5 or 5 times a power of 10
    int decimals = 0;   // that the labels need
    int levels = 2;     // half rows of the panel

    // Level 0 (the panel's bottom half row) .. levels - 1; values outside
    // the scale are held at its ends.
    int level(double value) const;
    // The label values, bottom + k x step up to top.
    std::vector<double> labels() const;
    std::string labelText(double value) const;
};

// The round scale that holds every value from low to high on `levels` half
// rows, with about `labelCount` labels (one more or fewer where that is
// tighter). A flat range (low == high) gets a
// step of its own around the value; a range of positive values never goes
// below 0.
ValueScale roundScale(double low, double high, int levels, int labelCount);

}  // namespace th::graphics
