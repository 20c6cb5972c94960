// QXENTRY3, the historical data entry program: a security's price history
// shown, corrected, imported from CSV files and exported to them.
#include "entry/history_program.h"
#include "entry/traits.h"
#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::entry::kTraits, th::entry::runHistoryEntry);
}
