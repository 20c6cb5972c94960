#include "reports/report_rows.h"

#include <string>

#include "kit/module.h"

namespace th::reports {

void blankRow(kit::Module& module, int row) {
    module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    module.console.printAt(row, 1, std::string(row == 24 ? 79 : 80, ' '));
}

void showProgress(kit::Module& module, std::string_view text) {
    blankRow(module, kProgressRow);
    module.console.printAt(kProgressRow, 1, text);
    module.platform.flush();
}

void blankProgress(kit::Module& module) { blankRow(module, kProgressRow); }

}  // namespace th::reports
