// QXGRAPH3, the graphic analysis program: price charts of the security
// selected on the stock select screen.
#include "graphics/graphic_analysis.h"
#include "graphics/traits.h"
#include "kit/module.h"
#include "platform/settings.h"
#include "platform/terminal/terminal_platform.h"

int main() {
    auto platform = th::platform::terminal::makeTerminalPlatform(th::platform::readSettings());
    th::kit::runModule(*platform, th::graphics::kTraits, th::graphics::runGraphicAnalysis);
}
