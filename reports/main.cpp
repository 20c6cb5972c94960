// QXPORTA3, the reports program: performance and gains reports over the
// lots of up to five portfolios, on the screen and on the printer.
#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"
#include "reports/reports_program.h"
#include "reports/traits.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::reports::kTraits, th::reports::runReports);
}
