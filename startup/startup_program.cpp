/*
 * Reads the control file, stores a default one when it cannot be used, and passes control to the
 * master menu. The record ends up in module.control either way, and the menu starts only once a
 * record was accepted or a new one was written.
 */
#include "startup/startup_program.h"

#include <algorithm>
#include <string>
#include <vector>

#include "kit/control_file.h"
#include "kit/control_record.h"
#include "kit/handover.h"
#include "kit/prompts.h"
#include "kit/session_guard.h"
#include "platform/error_codes.h"

namespace th::startup {

namespace {

// The stored record when it is usable, else a fresh one.
kit::ControlRecord existingOrDefault(platform::Files& files, bool& usable) {
    std::vector<std::uint8_t> bytes;
    usable = false;
    // A longer file passes, since only its first kSize bytes are copied; a shorter one is refused
    // before the copy could run past its end.
    if (files.readFile(platform::Place::Work, kit::kControlFileName, bytes) != platform::err::kOk ||
        bytes.size() < kit::ControlRecord::kSize)
        return kit::defaultControlRecord();
    kit::ControlRecord record;
    std::copy_n(bytes.begin(), kit::ControlRecord::kSize, record.bytes().begin());
    if (!record.hasSignature()) return kit::defaultControlRecord();
    usable = true;
    return record;
}

}  // namespace

void runStartup(kit::Module& module) {
    kit::applyFallbackColours(module);
    kit::holdWorkDirectory(module);
    platform::Files& files = module.platform.files();
    // After a failed write the next pass reads the file again before writing, so one that has
    // become usable in the meantime is kept.
    for (;;) {
        bool usable = false;
        module.control = existingOrDefault(files, usable);
        if (usable) break;
        const auto& bytes = module.control.bytes();
        const int code = files.replaceFile(platform::Place::Work, kit::kControlFileName, bytes);
        if (code == platform::err::kOk) break;
        kit::showMessage(module, "Cannot create " + std::string(kit::kControlFileName) + ".");
        kit::pressEnterOrEsc(module, kit::PressForm::ReturnToDos);
    }
    // Set after the loop, because each pass replaces the whole record and would drop the letter.
    module.control.setCommandLetter('I');
    kit::startModuleDirect(module, "QXMMENU3");
}

}  // namespace th::startup
