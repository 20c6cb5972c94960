/*
 * Turns a role into a foreground and background pair from the module's colours and sets it on the
 * console. The printing helpers go back to Normal afterwards, so a caller using another role must
 * set it again.
 */
#include "kit/roles.h"

#include "kit/colours.h"
#include "kit/module.h"

namespace th::kit {

void useRole(Module& module, Role role) {
    const ColourRoles& colours = module.colours;
    switch (role) {
        case Role::Normal: module.console.setColours(colours.normalFg, colours.normalBg); return;
        case Role::Key: module.console.setColours(colours.keyFg, colours.normalBg); return;
        case Role::Highlight: module.console.setColours(colours.highlightFg, colours.highlightBg); return;
        case Role::Message: module.console.setColours(colours.messageFg, colours.normalBg); return;
        // Masking out the blink bit leaves the message colour otherwise unchanged.
        case Role::SteadyMessage: module.console.setColours(colours.messageFg & ~kBlink, colours.normalBg); return;
    }
}

void clearToPlainScreen(Module& module) {
    // A local copy: module.colours keeps the scheme, so a later useRole draws in it again.
    const ColourRoles plain = fallbackColours();
    Console& console = module.console;
    console.setColourSignal(plain.colourSignal);
    console.setColours(plain.normalFg, plain.normalBg);
    console.setBorder(plain.normalBg);
    console.clear();
}

void printInRole(Module& module, Role role, std::string_view text) {
    useRole(module, role);
    module.console.print(text);
    useRole(module, Role::Normal);
}

void printInRole(Module& module, Role role, int row, int column, std::string_view text) {
    module.console.locate(row, column);
    printInRole(module, role, text);
}

}  // namespace th::kit
