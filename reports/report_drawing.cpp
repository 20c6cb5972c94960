/*
 * Paints the report screen from the session, whose topLot decides which lots appear. The rules
 * functions supply each line as pieces with a role and a column, and drawLine puts them on a row.
 * drawPage works out bottomLot from topLot, and the scrolling commands rely on that pair, so
 * topLot must be set before a page is drawn.
 */
#include "reports/report_drawing.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"

namespace th::reports {
namespace {

using kit::key;
using kit::plain;

}  // namespace

// The row is blanked first because the pieces cover only their own columns, and text left from an
// earlier line would show between them. A piece at column 58 keeps at most 23 characters and one
// at column 80 keeps one. Columns must not exceed 81, where the room is zero: beyond that it would
// turn negative and wrap to a huge length.
void drawLine(kit::Module& module, int row, const ReportLine& line) {
    blankRow(module, row);
    for (const Piece& piece : line) {
        // Nothing beyond column 80: the screen never scrolls.
        const std::size_t room = static_cast<std::size_t>(81 - piece.column);
        kit::printInRole(module, piece.role, row, piece.column, std::string_view(piece.text).substr(0, room));
    }
}

DateStyle dateStyle(kit::Module& module) { return {kit::dateOrder(module), kit::dateSeparator(module)}; }

void drawHeadings(ReportSession& session) {
    const ReportFormat format = session.selection.format;
    drawLine(session.module, 1, titleLine(format, session.selection, dateStyle(session.module)));
    const auto headings = headingLines(format);
    drawLine(session.module, 2, headings[0]);
    drawLine(session.module, 3, headings[1]);
    drawLine(session.module, 4, ruleLine());
}

void clearDataArea(ReportSession& session) {
    for (int row = kFirstDataRow; row <= kLastDataRow; ++row) blankRow(session.module, row);
}

// The index counts from 1. Only two of the lot's three rows are written, so the spacing row below
// must already be blank.
void drawLot(ReportSession& session, int index, int row) {
    const auto lines =
        lotLines(session.selection.format, session.lot(index), session.selection, dateStyle(session.module));
    drawLine(session.module, row, lines[0]);
    drawLine(session.module, row + 1, lines[1]);
}

void drawPage(ReportSession& session) {
    clearDataArea(session);
    const int count = static_cast<int>(session.lots.size());
    session.bottomLot = session.topLot;
    // Lots start on rows 5, 8, 11, 14 and 17, which makes five to a page. A sixth would start on
    // row 20, outside the data area. With no lots the loop does not run and bottomLot stays equal
    // to topLot.
    for (int index = session.topLot, row = kFirstDataRow; index <= count && row + 1 <= kLastDataRow;
         ++index, row += kRowsPerLot) {
        drawLot(session, index, row);
        session.bottomLot = index;
    }
}

void drawMenu(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    blankDialogueRows(module);
    const std::string arrows{kit::kUpArrow, ' ', kit::kDownArrow};
    console.locate(kDialogueRow, 1);
    kit::printPrompt(module, {plain("Use the  "), key(arrows + "  PgUp PgDn Home End"),
                              plain("  keys to scan through the individual tax lots.")});
    if (session.selection.hasBeginDate()) {
        console.locate(21, 1);
        kit::printPrompt(module, {plain("Press the "), key("Tab"), plain(" key to switch to the  "),
                                  plain(session.selection.format == ReportFormat::Gains
                                            ? "Portfolio Performance Report screen format. "
                                            : "Gains/Losses Since Purchase  screen format. ")});
    }
    console.locate(22, 1);
    kit::printPrompt(module, {key("T"), plain("=Totals by security type     "), key("F"),
                              plain("=Find specified symbol     "), key("H"), plain("=Help screen display ")});
    console.locate(23, 1);
    kit::printPrompt(module, {key("P"), plain("=Print all data + totals     "), key("Q"),
                              plain("=Quit & return to DOS      "), key("X"), plain("=eXit to master menu ")});
    // The label and gap take 67 characters, so with three-character numbers the line ends at
    // column 79 and leaves the last column of the row free.
    console.printAt(kit::kPromptRow, 1,
                    "Press appropriate key for required function:" + std::string(23, ' ') +
                        kit::formatNumber(session.lotCount, "###") + "/" +
                        kit::formatNumber(session.lotCapacity, "###") + " full");
}

void drawReport(ReportSession& session) {
    kit::Module& module = session.module;
    kit::useRole(module, kit::Role::Normal);
    module.console.clear();
    drawHeadings(session);
    drawPage(session);
    drawLine(module, 19, ruleLine());
    drawMenu(session);
}

}  // namespace th::reports
