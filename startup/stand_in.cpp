#include "startup/stand_in.h"

#include <string>

#include "kit/handover.h"
#include "kit/prompts.h"

namespace th::startup {

std::string_view standInFunction(std::string_view program) {
    if (program == "QXGRAPH3") return "Graphic analysis of price histories";
    if (program == "QXENTRY3") return "Historical data entry and import";
    return "Programs of the suite";
}

void runStandIn(kit::Module& module) {
    kit::Console& console = module.console;
    console.clear();
    const std::string title = std::string(module.traits.name) + ": " + std::string(standInFunction(module.traits.name));
    console.printAt(10, static_cast<int>(41 - title.size() / 2), title);
    console.printAt(12, 21, "This program is not part of this release.");
    console.locate(24, 1);
    kit::printPrompt(module, {kit::plain("Press "), kit::key("Enter"), kit::plain(" or "), kit::key("Esc"),
                              kit::plain(" to return to the master menu.")});
    kit::waitEnterOrEsc(module);
    kit::clearRows(module, 22);
    module.control.setCommandLetter('M');
    kit::startModuleDirect(module, "QXMMENU3");
}

}  // namespace th::startup
