#include "kit/session_end.h"

#include <utility>

#include "kit/module.h"

namespace th::kit {

void setExitSave(Module& module, std::function<void()> save) { module.exitSave = std::move(save); }

void clearExitSave(Module& module) { module.exitSave = nullptr; }

void endSession(Module& module) {
    module.sessionEnding = true;
    // After a failure the state in memory is not to be trusted: the fatal
    // error screen leaves without saving, and so does its session's end.
    // In the middle of a multi-file operation a write of the file that
    // decides it would make the next start complete what was not done:
    // the files are left to that start, which undoes the steps taken.
    if (module.exitSave && !module.ending && !module.operationUnderWay) {
        // Taken out first: a save that fails on the fatal error screen
        // must not run again.
        const std::function<void()> save = std::exchange(module.exitSave, nullptr);
        save();
    }
    exitProgram(module);
}

}  // namespace th::kit
