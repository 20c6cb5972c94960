// QXPORTA3, the reports program: combines the lots of up to five
// portfolios and shows their performance over a period or their gains
// since purchase, with totals by security type.
#pragma once

namespace th::kit {
class Module;
}

namespace th::reports {

// The program's body after the common start; it ends by a hand-over or an
// exit and never returns.
void runReports(kit::Module& module);

}  // namespace th::reports
