// tallyhorn-cli, the suite's command line: reports, journals and price
// imports on the same data files and the same code as its programs.
#include <string>
#include <vector>

#include "cli/run_command.h"

int main(int argc, char** argv) {
    return th::cli::runCommandLine(std::vector<std::string>(argv + 1, argv + argc));
}
