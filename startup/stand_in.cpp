/*
 * Shows one page with a program's name and title, waits for a key and starts the master menu. The
 * name picks the title in the traits, and the page reads both back from the module.
 */
#include "startup/stand_in.h"

#include <string>

#include "kit/handover.h"
#include "kit/prompts.h"
#include "startup/traits.h"

namespace th::startup {

kit::ModuleTraits standInTraits(std::string_view name) {
    std::string_view function = "Programs of the suite";
    if (name == "QXGRAPH3") function = "Graphic analysis of price histories";
    return {.name = name, .title = function};
}

void runStandIn(kit::Module& module) {
    kit::Console& console = module.console;
    console.clear();
    const std::string title = std::string(module.traits.name) + ": " + std::string(module.traits.title);
    // Centres the title around column 41: 45 characters give 41 - 22 = 19, so it fills columns 19
    // to 63.
    console.printAt(10, static_cast<int>(41 - title.size() / 2), title);
    console.printAt(12, 21, "This program is not part of this release.");
    console.locate(24, 1);
    kit::printPrompt(module, {kit::plain("Press "), kit::key("Enter"), kit::plain(" or "), kit::key("Esc"),
                              kit::plain(" to return to the master menu.")});
    kit::waitEnterOrEsc(module);
    kit::clearRows(module, 22);
    // The letter goes into the control record before the start, as nothing after that call runs.
    module.control.setCommandLetter('M');
    kit::startModuleDirect(module, "QXMMENU3");
}

}  // namespace th::startup
