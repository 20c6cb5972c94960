#include "kit/command_keys.h"

#include "kit/module.h"

namespace th::kit {

platform::Key waitKeyAt(Module& module, KeyPlace place) {
    module.console.locate(place.row, place.column);
    module.console.showCursor();
    return waitKey(module);
}

}  // namespace th::kit
