/*
 * Passes text to the platform's printer calls, where 0 means success, and keeps the first failure
 * in a flag that later calls test.
 */
#include "kit/printout.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"

namespace th::kit {

bool Printout::line(std::string_view text) { return send(std::string(text) + "\r\n"); }

bool Printout::formFeed() { return send("\f"); }

bool Printout::close() {
    // The close is tried even after a failed write, but without a second message.
    if (module_.platform.printerClose() != 0 && !failed_) fault();
    return !failed_;
}

bool Printout::send(std::string_view text) {
    if (failed_) return false;
    if (module_.platform.printerWrite(text) == 0) return true;
    fault();
    return false;
}

void Printout::fault() {
    failed_ = true;
    showMessage(module_, "Printer fault");
}

}  // namespace th::kit
