// What the terminal's terminfo entry says about colour.
#pragma once

namespace th::platform::terminal {

struct TerminfoColours {
    int count = 0;                // 0 when the terminal has none or is unknown
    bool erasesInColour = false;  // clears in the current background (bce)
};

// What the entry of the terminal named by TERM says.
TerminfoColours terminfoColours();

}  // namespace th::platform::terminal
