// QXMMENU3, the master menu: the hub from which the other programs of the
// suite are started.
#include "kit/module.h"
#include "menu/master_menu.h"
#include "menu/traits.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::menu::kTraits, th::menu::runMasterMenu);
}
