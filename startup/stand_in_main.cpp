#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"
#include "startup/stand_in.h"
#include "startup/traits.h"

// STAND_IN_NAME is the program's name, set by the build.
int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::startup::standInTraits(STAND_IN_NAME), th::startup::runStandIn);
}
