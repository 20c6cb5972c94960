// The transfer from the daily to the weekly price histories: one progress
// line per security that has both files, and a summary.
#pragma once

namespace th::kit {
class Module;
}
namespace th::select {
struct CatalogTable;
}

namespace th::update {

// Transfers every security's new weeks, then waits for Enter or Esc and
// returns to the master menu.
[[noreturn]] void runTransfer(kit::Module& module, const select::CatalogTable& catalog);

}  // namespace th::update
