#include "platform/terminal/terminfo_capabilities.h"

#include <unistd.h>

// term.h defines macros with everyday names; it stays in this file.
#include <term.h>

namespace th::platform::terminal {

TerminalCapabilities terminfoCapabilities() {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != 0) return {};  // 0 is OK
    const int colours = tigetnum("colors");
    const char* scrollRegion = tigetstr("csr");
    const TerminalCapabilities capabilities{
        .colours = colours > 0 ? colours : 0,
        .erasesInColour = tigetflag("bce") > 0,
        // Absent (null) or not a string capability ((char*)-1).
        .scrollsRegion = scrollRegion != nullptr && scrollRegion != reinterpret_cast<char*>(-1),
    };
    del_curterm(cur_term);
    return capabilities;
}

}  // namespace th::platform::terminal
