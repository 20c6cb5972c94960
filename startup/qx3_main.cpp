#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"
#include "startup/startup_program.h"
#include "startup/traits.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::platform::Platform& host = *platform;
    // The start-up program reads no hand-over: it makes the control file.
    th::kit::Module module(host, th::startup::kTraits);
    th::startup::runStartup(module);
}
