#include "kit/session_guard.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/values/data_file_name.h"

namespace th::kit {
namespace {

[[noreturn]] void refuseSecondSession(Module& module, long holder) {
    module.platform.beep();
    Console& console = module.console;
    useRole(module, Role::Normal);
    clearRows(module, 22);
    std::string text = "TALLYHORN is already running in this directory";
    if (holder > 0) text += " (process " + std::to_string(holder) + ")";
    console.printAt(22, 1, text + ".");
    console.printAt(23, 1, "Use that session, or end it before starting another.");
    console.locate(kPromptRow, 1);
    printPrompt(module, {plain("Press "), key("Enter"), plain(" or "), key("Esc"), plain(" to return to DOS.")});
    waitEnterOrEsc(module);
    exitProgram(module);
}

}  // namespace

// Temporary files are left only by a program that ended during a write,
// which ends its session too; so the program that takes a directory's hold
// first in a session, whichever program that is, clears them away, and
// the programs handed over to after it need not read the directory.
void holdWorkDirectory(Module& module) {
    platform::Platform& platform = module.platform;
    if (const long holder = platform.holdWorkDirectory()) refuseSecondSession(module, holder);
    if (!platform.workDirectoryInherited()) (void)platform.files().removeLeftovers(platform::Place::Work, "");
}

void holdDataDirectory(Module& module) {
    platform::Platform& platform = module.platform;
    const std::string path = dataFileName(module.control.dataPath(), "");
    if (const long holder = platform.holdDataDirectory(path)) refuseSecondSession(module, holder);
    if (!platform.dataDirectoryInherited()) (void)platform.files().removeLeftovers(platform::Place::Data, path);
}

}  // namespace th::kit
