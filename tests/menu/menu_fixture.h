// Runs the whole master menu program on the headless platform, from a
// control file written into the sandbox.
#pragma once

#include "menu/master_menu.h"
#include "tests/support/program_test.h"

namespace th::menu {

// Started back from the transactions program, as most tests need.
struct MenuProgram : testing::ProgramTest<menu::kTraits, runMasterMenu> {
    MenuProgram() { control.setCommandLetter('M'); }
};

using testing::messageLine;

}  // namespace th::menu
