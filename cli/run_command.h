// The command line run: parsed, dispatched to its subcommand, its output
// written whole or not at all, and every failure turned into a message on
// standard error and the exit status.
#pragma once

#include <string>
#include <vector>

#include "platform/command/command_platform.h"

namespace th::cli {

// The arguments after the program's name; returns the exit status.
int runCommandLine(const std::vector<std::string>& arguments);

}  // namespace th::cli
