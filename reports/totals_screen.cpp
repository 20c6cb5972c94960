#include "reports/totals_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "kit/command_keys.h"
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
constexpr int kWarningRow = 21;
constexpr int kTabPromptRow = 23;
constexpr int kEscPromptRow = kit::kPromptRow;

enum class TotalsKey { Tab, Esc };
constexpr auto kKeys = std::to_array<kit::CommandEntry<TotalsKey>>({
    {kit::CommandKey::plain(platform::keys::kTab), TotalsKey::Tab},
    {kit::CommandKey::plain(platform::keys::kEsc), TotalsKey::Esc},
});

// The last row a totals table may take: the gains table ends above its
// warning, the performance table above the prompts.
int lastTableRow(const ReportSession& session) {
    if (session.selection.format == ReportFormat::Gains) return kWarningRow - 1;
    return session.selection.hasBeginDate() ? kTabPromptRow - 1 : kEscPromptRow - 1;
}

void drawTotals(ReportSession& session) {
    kit::Module& module = session.module;
    const ReportFormat format = session.selection.format;
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawLine(module, 1, titleLine(format, session.selection, dateStyle(module)));
    std::vector<ReportLine> table = totalsTable(format, session.totals);
    // With (nearly) every security type held, the table runs into the rows
    // below it: it moves up a row then, and gives up its blank line if that
    // is still not enough, so that no total is written over.
    const int lastRow = lastTableRow(session);
    const auto rowsFrom = [&](int first) { return first + static_cast<int>(table.size()) - 1; };
    int row = kFirstTableRow;
    if (rowsFrom(row) > lastRow) --row;
    if (rowsFrom(row) > lastRow) {
        const auto blank = std::find_if(table.begin(), table.end(), [](const ReportLine& line) { return line.empty(); });
        if (blank != table.end()) table.erase(blank);
    }
    for (const ReportLine& line : table) drawLine(module, row++, line);
    if (const std::optional<ReportLine> note = totalsNote(format)) drawLine(module, kWarningRow, *note);
}

}  // namespace

void showTotals(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    for (;;) {
        drawTotals(session);
        if (!session.selection.hasBeginDate()) {
            console.locate(kEscPromptRow, 1);
            kit::printPrompt(module, {plain("Press the "), key("Esc"), plain(" key when finished viewing.")});
            kit::waitEnterOrEsc(module);
            return;
        }
        console.locate(kTabPromptRow, 1);
        kit::printPrompt(module, {plain("Press the "), key("Tab"), plain(" key to switch to the "),
                                  plain(session.selection.format == ReportFormat::Gains
                                            ? "Portfolio Performance Report screen format."
                                            : "Gains/Losses Since Purchase screen format.")});
        console.locate(kEscPromptRow, 1);
        kit::printPrompt(module, {plain("Press the "), key("Esc"), plain(" key when finished viewing.")});
        if (kit::waitForCommand(module, {kEscPromptRow, 41}, kKeys) == TotalsKey::Esc) return;
        session.selection.format = otherFormat(session.selection.format);
    }
}

}  // namespace th::reports
