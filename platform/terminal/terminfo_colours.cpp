#include "platform/terminal/terminfo_colours.h"

#include <unistd.h>

// term.h defines macros with everyday names; it stays in this file.
#include <term.h>

namespace th::platform::terminal {

int terminfoColourCount() {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != 0) return 0;  // 0 is OK
    const int colours = tigetnum("colors");
    del_curterm(cur_term);
    return colours > 0 ? colours : 0;
}

}  // namespace th::platform::terminal
