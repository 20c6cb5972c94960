/*
 * Draws the totals on a cleared screen and loops on the keys beneath them until Esc. Tab changes
 * the format in the session's selection, which the next pass reads afresh for title, table, note
 * and prompts, so the session is the only state carried between passes. A report without a
 * beginning date is drawn once and waits for Enter or Esc.
 */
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
#include "reports/session_returns.h"
#include "rules/realised_lines.h"
#include "rules/returns_lines.h"

namespace th::reports {
namespace {

using kit::key;
using kit::plain;

constexpr int kFirstTableRow = 3;
constexpr int kWarningRow = 21;
constexpr int kTabPromptRow = 23;
constexpr int kEscPromptRow = kit::kPromptRow;
constexpr int kReturnsKeyColumn = 50;

enum class TotalsKey { Tab, Returns, Esc };
constexpr auto kKeys = std::to_array<kit::CommandEntry<TotalsKey>>({
    {kit::CommandKey::plain(platform::keys::kTab), TotalsKey::Tab},
    {kit::CommandKey::letter('r'), TotalsKey::Returns},
    {kit::CommandKey::plain(platform::keys::kEsc), TotalsKey::Esc},
});

// The last row a totals table may take: the gains table ends above its
// warning, the performance table above the prompts.
int lastTableRow(const ReportSession& session) {
    // Gains tables stop at row 20, with or without a beginning date, because row 21 is kept for
    // the note. Other formats may run to row 22 when the Tab prompt takes row 23.
    if (session.selection.format == ReportFormat::Gains) return kWarningRow - 1;
    return session.selection.hasBeginDate() ? kTabPromptRow - 1 : kEscPromptRow - 1;
}

void drawTotals(ReportSession& session) {
    kit::Module& module = session.module;
    const ReportFormat format = session.selection.format;
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawLine(module, 1, titleLine(format, session.selection, dateStyle(module)));
    std::vector<ReportLine> table = totalsTableOf(session);
    // With (nearly) every security type held, the table runs into the rows
    // below it: it moves up a row then, and gives up its blank line if that
    // is still not enough, so that no total is written over.
    const int lastRow = lastTableRow(session);
    // Gives the last row filled from a given start. In the gains format 19 lines from row 3 would
    // end on row 21, past the limit of 20, so they start on row 2. With 20 lines even that ends on
    // row 21, and the blank line goes too.
    const auto rowsFrom = [&](int first) { return first + static_cast<int>(table.size()) - 1; };
    int row = kFirstTableRow;
    if (rowsFrom(row) > lastRow) --row;
    if (rowsFrom(row) > lastRow) {
        const auto blank = std::find_if(table.begin(), table.end(), [](const ReportLine& line) { return line.empty(); });
        // Only the first empty line is dropped, and a table without one must not reach erase with
        // the end iterator.
        if (blank != table.end()) table.erase(blank);
    }
    for (const ReportLine& line : table) drawLine(module, row++, line);
    if (const std::optional<ReportLine> note = totalsNote(format)) drawLine(module, kWarningRow, *note);
}

void showEscPrompt(kit::Module& module) {
    module.console.locate(kEscPromptRow, 1);
    kit::printPrompt(module, {plain("Press the "), key("Esc"), plain(" key when finished viewing.")});
}

// The period's returns and the reconciliation, until Esc or Enter.
void showReturns(ReportSession& session) {
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawLine(module, 1, titleLine(session.selection.format, session.selection, dateStyle(module)));
    int row = kFirstTableRow;
    // The dereference relies on R being accepted only where showsPeriodReturns holds, which
    // implies hasPeriodReturns; without a period the pointer would be null.
    for (const ReportLine& line : returnsTable(*periodReturnsOf(session))) drawLine(module, row++, line);
    showEscPrompt(module);
    kit::waitEnterOrEsc(module);
}

}  // namespace

std::vector<ReportLine> totalsTableOf(const ReportSession& session) {
    // Realised sales have their own totals in the session; the other formats share one set and
    // differ only in layout.
    if (session.selection.format == ReportFormat::Realised) return realisedTotalsTable(session.realisedTotals);
    return totalsTable(session.selection.format, session.totals);
}

void showTotals(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    for (;;) {
        drawTotals(session);
        // Neither Tab nor R is offered without a beginning date; the returns need that date as
        // well.
        if (!session.selection.hasBeginDate()) {
            showEscPrompt(module);
            kit::waitEnterOrEsc(module);
            return;
        }
        console.locate(kTabPromptRow, 1);
        // The prompt names the format that Tab leads to, not the one on screen.
        kit::printPrompt(module, {plain("Press the "), key("Tab"), plain(" key to switch to the "),
                                  plain(session.selection.format == ReportFormat::Gains
                                            ? "Portfolio Performance Report screen format."
                                            : "Gains/Losses Since Purchase screen format.")});
        showEscPrompt(module);
        if (showsPeriodReturns(session)) {
            console.locate(kEscPromptRow, kReturnsKeyColumn);
            kit::printPrompt(module, {key("R"), plain("=Returns of the period")});
        }
        // R only where the returns page is.
        const auto available = [&session](TotalsKey pressed) {
            return pressed != TotalsKey::Returns || showsPeriodReturns(session);
        };
        switch (kit::waitForCommand(module, {kEscPromptRow, 41}, kKeys, available)) {
            case TotalsKey::Esc: return;
            case TotalsKey::Tab: session.selection.format = otherFormat(session.selection.format); break;
            // The break leaves only the switch, so the loop draws the totals again after
            // showReturns has cleared them.
            case TotalsKey::Returns: showReturns(session); break;
        }
    }
}

}  // namespace th::reports
