// The historical data entry program: the security that stock select
// passed, its price history of the chosen interval, and the history
// screen.
#pragma once

namespace th::kit {
class Module;
}

namespace th::entry {

// Reads the catalog (which must bear the diskette identifier stock select
// passed), the selected security and its file, and runs the history
// screen; every way out goes to the master menu.
[[noreturn]] void runHistoryEntry(kit::Module& module);

// Letter "M" into the control record and the master menu started.
[[noreturn]] void leaveForMenu(kit::Module& module);

}  // namespace th::entry
