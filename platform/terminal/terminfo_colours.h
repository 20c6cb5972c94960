// What the terminal's terminfo entry says about colour.
#pragma once

namespace th::platform::terminal {

// The number of colours of the terminal named by TERM; 0 when it has none
// or is unknown.
int terminfoColourCount();

}  // namespace th::platform::terminal
