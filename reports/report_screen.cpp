/*
 * Runs the report list: it shows the last page of lots, then waits for a command, carries it out
 * and waits again until the user leaves. The commands share topLot and bottomLot in the session.
 * Jumps set topLot and redraw the page, while single steps shift both and scroll. Commands that
 * overwrite only the dialogue rows restore the menu afterwards, and the others redraw the whole
 * report.
 */
#include "reports/report_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "kit/command_keys.h"
#include "kit/handover.h"
#include "kit/help_viewer.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "reports/report_drawing.h"
#include "reports/report_printing.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"
#include "reports/totals_screen.h"

namespace th::reports {
namespace {

namespace keys = platform::keys;

constexpr std::string_view kAtBeginning = "Display is already at beginning of data";
constexpr std::string_view kAtEnd = "Display is already at end of data.";

enum class Command { Up, Down, Home, PageUp, End, PageDown, Tab, Help, Quit, Exit, Find, Print, Totals };

constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {kit::CommandKey::move(kit::Move::Up), Command::Up},
    {kit::CommandKey::move(kit::Move::Down), Command::Down},
    {kit::CommandKey::move(kit::Move::Home), Command::Home},
    {kit::CommandKey::move(kit::Move::PageUp), Command::PageUp},
    {kit::CommandKey::move(kit::Move::End), Command::End},
    {kit::CommandKey::move(kit::Move::PageDown), Command::PageDown},
    {kit::CommandKey::plain(keys::kTab), Command::Tab},
    {kit::CommandKey::letter('h'), Command::Help},
    {kit::CommandKey::letter('q'), Command::Quit},
    {kit::CommandKey::letter('x'), Command::Exit},
    {kit::CommandKey::plain(keys::kEsc), Command::Exit},
    {kit::CommandKey::letter('f'), Command::Find},
    {kit::CommandKey::letter('p'), Command::Print},
    {kit::CommandKey::letter('t'), Command::Totals},
});

int lotCount(const ReportSession& session) { return static_cast<int>(session.lots.size()); }
// The comparison is not a plain equality, so an empty list, with bottomLot at 1 and a count of 0,
// also counts as the end.
bool atLastLot(const ReportSession& session) { return session.bottomLot >= lotCount(session); }

// Only the lower end is limited here. Callers pass at most the lot count less four, which keeps
// the last page full; with three lots that gives -1, raised to 1.
void moveTo(ReportSession& session, int top) {
    session.topLot = std::max(1, top);
    drawPage(session);
}

// Moves the rows on the screen instead of redrawing the page. The scroll by three rows pushes the
// bottom lot out of the data area and frees rows 5 to 7 for the new top lot. Both indices step
// together, so the page keeps its number of lots and bottomLot stays right without drawPage.
void lineUp(ReportSession& session) {
    if (session.topLot == 1) return kit::showMessage(session.module, kAtBeginning);
    --session.topLot;
    --session.bottomLot;
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    module.console.scroll(kFirstDataRow, kLastDataRow, 1, 80, -kRowsPerLot);
    drawLot(session, session.topLot, kFirstDataRow);
}

void lineDown(ReportSession& session) {
    if (atLastLot(session)) return kit::showMessage(session.module, kAtEnd);
    ++session.topLot;
    ++session.bottomLot;
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    module.console.scroll(kFirstDataRow, kLastDataRow, 1, 80, kRowsPerLot);
    // The freed place follows from the indices: on a page of five lots the difference is 4, so the
    // new lot goes on row 5 + 3 * 4 = 17.
    drawLot(session, session.bottomLot, kFirstDataRow + kRowsPerLot * (session.bottomLot - session.topLot));
}

// The symbol's latest lot moved to the last row of the page.
void findSymbol(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    blankDialogueRows(module);
    console.printAt(kDialogueRow, 1,
                    "This function finds the specified symbol in the data selected and shows the");
    console.printAt(21, 1, "latest transaction for it near the bottom of the screen.");
    console.printAt(22, 1, "Enter the symbol for the security to be found:");
    for (int length = kit::inputBlock(module, 7);; length = kit::resumeInputBlock(module)) {
        if (length <= 0) return;
        // The symbol is taken at the full width of the field and compared untrimmed, so trailing
        // blanks count in the match.
        const std::string symbol = module.work.substr(0, 7);
        // The search runs from the end of the list, so of several lots with the symbol the last
        // one is found. It stops at 0 when there is none.
        int found = lotCount(session);
        while (found >= 1 && session.lot(found).symbol() != symbol) --found;
        if (found < 1) {
            kit::showMessage(module, "That symbol is not in the selected data.");
            continue;
        }
        // Redrawing would change nothing in these cases: the lot is already at the bottom, the
        // whole list fits on one page, or the lot is among the first five and the page starts at
        // lot 1. Otherwise lot 12, for example, gives a top of 8 and appears last on the page.
        if (found == session.bottomLot || lotCount(session) <= 5 ||
            (found - kPageStep <= 1 && session.topLot == 1)) {
            kit::showMessage(module, "That symbol is already on your screen.");
            return;
        }
        moveTo(session, found - kPageStep);
        return;
    }
}

}  // namespace

void leaveForMasterMenu(ReportSession& session) {
    session.module.control.setCommandLetter('M');
    kit::startModuleDirect(session.module, "QXMMENU3");
}

void runReportScreen(ReportSession& session) {
    kit::Module& module = session.module;
    // Starts with the last full page: 20 lots give a top of 16 and show lots 16 to 20. The
    // headings must already be on the screen, since only the page, the rule and the menu are drawn
    // here.
    session.topLot = std::max(1, lotCount(session) - kPageStep);
    drawPage(session);
    drawLine(module, 19, ruleLine());
    drawMenu(session);
    // The format switches only when there is a beginning date.
    const auto available = [&session](Command command) {
        return command != Command::Tab || session.selection.hasBeginDate();
    };
    for (;;) {
        switch (kit::waitForCommand(module, kCommands, available)) {
            case Command::Up: lineUp(session); break;
            case Command::Down: lineDown(session); break;
            case Command::Home:
                if (session.topLot == 1)
                    kit::showMessage(module, kAtBeginning);
                else
                    moveTo(session, 1);
                break;
            case Command::PageUp:
                if (session.topLot == 1)
                    kit::showMessage(module, kAtBeginning);
                else
                    moveTo(session, session.topLot - kPageStep);
                break;
            case Command::End:
                if (atLastLot(session))
                    kit::showMessage(module, kAtEnd);
                else
                    moveTo(session, lotCount(session) - kPageStep);
                break;
            case Command::PageDown:
                // A page step is four lots, so one lot of the old page stays in view. The minimum
                // stops the step at the last full page: with 20 lots and a top of 14, the new top
                // is 16 and not 18.
                if (atLastLot(session))
                    kit::showMessage(module, kAtEnd);
                else
                    moveTo(session, std::min(session.topLot + kPageStep, lotCount(session) - kPageStep));
                break;
            // topLot is kept, so the same lots appear in the other format. The headings and the
            // menu's Tab line change too, hence the full redraw.
            case Command::Tab:
                session.selection.format = otherFormat(session.selection.format);
                drawReport(session);
                break;
            case Command::Help:
                blankRow(module, kDialogueRow);
                if (kit::showHelp(module, "QXPFRET3.HLP"))
                    drawReport(session);
                else
                    drawMenu(session);
                break;
            case Command::Quit: kit::exitProgram(module);
            // leaveForMasterMenu does not return, so control cannot run on into the next case.
            case Command::Exit: blankRow(module, kDialogueRow); leaveForMasterMenu(session);
            case Command::Find:
                findSymbol(session);
                drawMenu(session);
                break;
            case Command::Print:
                printReport(session);
                drawMenu(session);
                break;
            case Command::Totals:
                showTotals(session);
                drawReport(session);
                break;
        }
    }
}

}  // namespace th::reports
