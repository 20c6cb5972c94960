// The start-up program: makes sure a usable control file exists and starts
// the master menu with the letter that asks it to test the data path.
#pragma once

#include "kit/module.h"

namespace th::startup {

[[noreturn]] void runStartup(kit::Module& module);

}  // namespace th::startup
