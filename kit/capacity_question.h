// The question that fixes how many entries a new data file can hold: four
// rows of text, the answer typed on the first of them at column 62, Enter
// alone for the largest number.
#pragma once

#include <string_view>

#include "kit/typed_entry.h"

namespace th::kit {

class Module;

struct CapacityQuestion {
    int firstRow;
    int smallest;
    int largest;
    // The third row, and the warning that begins the fourth, as each file
    // has always worded them.
    std::string_view limitedLine;
    std::string_view warning;
    // How the program takes numbers: enterNumber or enterFraction.
    NumberEntry (*enter)(Module&, double, double, bool);
};

// The number typed (whole, from smallest to largest), largest for Enter
// alone, or 0 after Esc.
int askCapacity(Module& module, const CapacityQuestion& question);

}  // namespace th::kit
