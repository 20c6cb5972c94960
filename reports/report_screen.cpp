#include "reports/report_screen.h"

#include <algorithm>
#include <string>

#include "kit/handover.h"
#include "kit/help_viewer.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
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

enum class Command { None, Up, Down, Home, PageUp, End, PageDown, Tab, Help, Quit, Exit, Find, Print, Totals };

// Extended keys by scan code, the others by letter or keypad digit.
Command commandOf(const kit::Module& module, platform::Key pressed) {
    if (module.escPressed) return Command::Exit;
    if (pressed.isExtended()) {
        switch (pressed.scan) {
            case keys::kUp: return Command::Up;
            case keys::kDown: return Command::Down;
            case keys::kHome: return Command::Home;
            case keys::kPgUp: return Command::PageUp;
            case keys::kEnd: return Command::End;
            case keys::kPgDn: return Command::PageDown;
            default: return Command::None;
        }
    }
    switch (pressed.code) {
        case '8': return Command::Up;
        case '2': return Command::Down;
        case '7': return Command::Home;
        case '9': return Command::PageUp;
        case '1': return Command::End;
        case '3': return Command::PageDown;
        case keys::kTab: return Command::Tab;
        case 'h': case 'H': return Command::Help;
        case 'q': case 'Q': return Command::Quit;
        case 'x': case 'X': return Command::Exit;
        case 'f': case 'F': return Command::Find;
        case 'p': case 'P': return Command::Print;
        case 't': case 'T': return Command::Totals;
        default: return Command::None;
    }
}

int lotCount(const ReportSession& session) { return static_cast<int>(session.lots.size()); }
bool atLastLot(const ReportSession& session) { return session.bottomLot >= lotCount(session); }

void moveTo(ReportSession& session, int top) {
    session.topLot = std::max(1, top);
    drawPage(session);
}

void lineUp(ReportSession& session) {
    if (session.topLot == 1) return kit::showMessage(session.module, kAtBeginning);
    --session.topLot;
    --session.bottomLot;
    kit::Module& module = session.module;
    module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    module.console.scroll(kFirstDataRow, kLastDataRow, 1, 80, -kRowsPerLot);
    drawLot(session, session.topLot, kFirstDataRow);
}

void lineDown(ReportSession& session) {
    if (atLastLot(session)) return kit::showMessage(session.module, kAtEnd);
    ++session.topLot;
    ++session.bottomLot;
    kit::Module& module = session.module;
    module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    module.console.scroll(kFirstDataRow, kLastDataRow, 1, 80, kRowsPerLot);
    drawLot(session, session.bottomLot, kFirstDataRow + kRowsPerLot * (session.bottomLot - session.topLot));
}

void switchFormat(ReportSelection& selection) {
    selection.format = selection.format == ReportFormat::Performance ? ReportFormat::Gains : ReportFormat::Performance;
}

// The symbol's latest lot moved to the last row of the page.
void findSymbol(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    for (int row = 20; row <= 24; ++row) blankRow(module, row);
    console.printAt(20, 1, "This function finds the specified symbol in the data selected and shows the");
    console.printAt(21, 1, "latest transaction for it near the bottom of the screen.");
    console.printAt(22, 1, "Enter the symbol for the security to be found:");
    for (int length = kit::inputBlock(module, 7);; length = kit::resumeInputBlock(module)) {
        if (length <= 0) return;
        const std::string symbol = module.work.substr(0, 7);
        int found = lotCount(session);
        while (found >= 1 && session.lot(found).symbol() != symbol) --found;
        if (found < 1) {
            kit::showMessage(module, "That symbol is not in the selected data.");
            continue;
        }
        if (found == session.bottomLot || lotCount(session) <= 5 || (found - kPageStep <= 1 && session.topLot == 1)) {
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
    session.topLot = std::max(1, lotCount(session) - kPageStep);
    drawPage(session);
    drawLine(module, 19, ruleLine());
    drawMenu(session);
    for (;;) {
        module.console.locate(24, 45);
        module.console.showCursor();
        const platform::Key pressed = kit::waitKey(module);
        switch (commandOf(module, pressed)) {
            case Command::Up: lineUp(session); break;
            case Command::Down: lineDown(session); break;
            case Command::Home:
                if (session.topLot == 1) kit::showMessage(module, kAtBeginning);
                else moveTo(session, 1);
                break;
            case Command::PageUp:
                if (session.topLot == 1) kit::showMessage(module, kAtBeginning);
                else moveTo(session, session.topLot - kPageStep);
                break;
            case Command::End:
                if (atLastLot(session)) kit::showMessage(module, kAtEnd);
                else moveTo(session, lotCount(session) - kPageStep);
                break;
            case Command::PageDown:
                if (atLastLot(session)) kit::showMessage(module, kAtEnd);
                else moveTo(session, std::min(session.topLot + kPageStep, lotCount(session) - kPageStep));
                break;
            case Command::Tab:
                if (!session.selection.hasBeginDate()) {
                    kit::wrongKey(module);
                    break;
                }
                switchFormat(session.selection);
                drawReport(session);
                break;
            case Command::Help:
                blankRow(module, 20);
                if (kit::showHelp(module, "QXPFRET3.HLP")) drawReport(session);
                else drawMenu(session);
                break;
            case Command::Quit: kit::exitProgram(module);
            case Command::Exit:
                blankRow(module, 20);
                leaveForMasterMenu(session);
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
            case Command::None: kit::wrongKey(module); break;
        }
    }
}

}  // namespace th::reports
