// The transactions program QXTRANS3: the lots of the active portfolio on
// the transaction screen, from start-up to the hand-over that leaves it.
#pragma once

namespace th::kit {
class Module;
}

namespace th::trans {

// Runs after the common start; never returns (every way out is a
// hand-over).
[[noreturn]] void runTransactions(kit::Module& module);

}  // namespace th::trans
