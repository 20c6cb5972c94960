#include "reports/totals_screen.h"

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "reports/report_drawing.h"
#include "reports/report_session.h"

namespace th::reports {
namespace {

using kit::key;
using kit::plain;

constexpr int kFirstTableRow = 3;

void drawTotals(ReportSession& session) {
    kit::Module& module = session.module;
    const ReportFormat format = session.selection.format;
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawLine(module, 1, titleLine(format, session.selection, dateStyle(module)));
    int row = kFirstTableRow;
    for (const ReportLine& line : totalsTable(format, session.totals)) drawLine(module, row++, line);
    if (format == ReportFormat::Gains)
        drawLine(module, 21,
                 {{1, "*** WARNING ***", kit::Role::SteadyMessage},
                  {16, " Items sold on or before the ending report date are not included."}});
}

}  // namespace

void showTotals(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    for (;;) {
        drawTotals(session);
        if (!session.selection.hasBeginDate()) {
            console.locate(24, 1);
            kit::printPrompt(module, {plain("Press the "), key("Esc"), plain(" key when finished viewing.")});
            kit::waitEnterOrEsc(module);
            return;
        }
        console.locate(23, 1);
        kit::printPrompt(module, {plain("Press the "), key("Tab"), plain(" key to switch to the "),
                                  plain(session.selection.format == ReportFormat::Gains
                                            ? "Portfolio Performance Report screen format."
                                            : "Gains/Losses Since Purchase screen format.")});
        console.locate(24, 1);
        kit::printPrompt(module, {plain("Press the "), key("Esc"), plain(" key when finished viewing.")});
        for (;;) {
            console.locate(24, 41);
            console.showCursor();
            const platform::Key pressed = kit::waitKey(module);
            if (module.escPressed) return;
            if (pressed.code == platform::keys::kTab) break;
            kit::wrongKey(module);
        }
        session.selection.format = otherFormat(session.selection.format);
    }
}

}  // namespace th::reports
