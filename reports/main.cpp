// QXPORTA3, the reports program: performance and gains reports over the
// lots of up to five portfolios, on the screen and on the printer.
#include "kit/module.h"
#include "platform/terminal/terminal_platform.h"
#include "reports/reports_program.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform();
    th::kit::runModule(*platform, th::kit::traits::kReports, th::reports::runReports);
}
