// QXUPDAT3, the price input program: daily and weekly prices typed in for
// every security, and the transfer of daily prices to the weekly files.
#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"
#include "update/price_input.h"
#include "update/traits.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::update::kTraits, th::update::runPriceInput);
}
