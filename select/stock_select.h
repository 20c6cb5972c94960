// QXADDEL3, the stock select program: the catalog of securities and their
// price history files.
#pragma once

namespace th::kit {
class Module;
}

namespace th::select {

// The program's own start, after the common start-up: the catalog is
// taken in and the stock select screen runs. It ends only by starting
// another program.
[[noreturn]] void runStockSelect(kit::Module& module);

}  // namespace th::select
