#include "platform/terminal/terminfo_colours.h"

#include <unistd.h>

// term.h defines macros with everyday names; it stays in this file.
#include <term.h>

namespace th::platform::terminal {

TerminfoColours terminfoColours() {
    int status = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &status) != 0) return {};  // 0 is OK
    const int count = tigetnum("colors");
    const bool erasesInColour = tigetflag("bce") > 0;
    del_curterm(cur_term);
    return {count > 0 ? count : 0, erasesInColour};
}

}  // namespace th::platform::terminal
