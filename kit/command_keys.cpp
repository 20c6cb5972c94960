#include "kit/command_keys.h"

#include "kit/module.h"
#include "kit/screen_rows.h"

namespace th::kit {

platform::Key waitCommandKey(Module& module) {
    module.console.locate(kPromptRow, kCommandColumn);
    module.console.showCursor();
    return waitKey(module);
}

}  // namespace th::kit
