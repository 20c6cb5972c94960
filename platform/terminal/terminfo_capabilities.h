// What the terminal's terminfo entry says about colour and scrolling.
#pragma once

namespace th::platform::terminal {

struct TerminalCapabilities {
    int colours = 0;              // 0 when the terminal has none or is unknown
    bool erasesInColour = false;  // clears in the current background (bce)
    bool scrollsRegion = false;   // has a scroll region (csr)
};

// The capabilities of the terminal named by TERM; none when it is unknown.
TerminalCapabilities terminfoCapabilities();

}  // namespace th::platform::terminal
