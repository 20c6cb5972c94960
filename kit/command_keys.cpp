/*
 * Holds the waits that need no template: one for a key at a given place, and one for Esc, run as a
 * one-entry command table so that wrong keys are answered as on other screens.
 */
#include "kit/command_keys.h"

#include <array>

#include "kit/module.h"

namespace th::kit {

platform::Key waitKeyAt(Module& module, KeyPlace place) {
    module.console.locate(place.row, place.column);
    module.console.showCursor();
    return waitKey(module);
}

void waitForEsc(Module& module, KeyPlace place) {
    enum class Esc { Pressed };
    constexpr auto kEscOnly =
        std::to_array<CommandEntry<Esc>>({{CommandKey::plain(platform::keys::kEsc), Esc::Pressed}});
    waitForCommand(module, place, kEscOnly);
}

}  // namespace th::kit
