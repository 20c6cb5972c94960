// The master menu: its screen, its command keys and the start of the
// program each command leads to.
#pragma once

namespace th::kit {
class Module;
}

namespace th::menu {

// The menu's loop, after the common start-up. It ends by starting another
// program or by leaving to DOS; it never returns.
[[noreturn]] void runMasterMenu(kit::Module& module);

}  // namespace th::menu
