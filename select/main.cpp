// QXADDEL3, the stock select program: adds, shows, changes and deletes the
// securities of the catalog, and starts the programs that work on one.
#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"
#include "select/stock_select.h"
#include "select/traits.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::select::kTraits, th::select::runStockSelect);
}
