#include "kit/session_guard.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/values/data_file_name.h"

namespace th::kit {
namespace {

[[noreturn]] void refuseSecondSession(Module& module, long holder) {
    module.platform.beep();
    Console& console = module.console;
    console.setColours(module.colours.normalFg, module.colours.normalBg);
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

void holdWorkDirectory(Module& module) {
    if (const long holder = module.platform.holdWorkDirectory()) refuseSecondSession(module, holder);
}

void holdDataDirectory(Module& module) {
    const std::string path = dataFileName(module.control.dataPath(), "");
    if (const long holder = module.platform.holdDataDirectory(path)) refuseSecondSession(module, holder);
}

}  // namespace th::kit
