// QXTRANS3, the transactions program: records the purchases, sales,
// corrections, distributions and splits of the active portfolio's lots.
#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"
#include "trans/traits.h"
#include "trans/transactions.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::trans::kTraits, th::trans::runTransactions);
}
