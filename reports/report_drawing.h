// Drawing the report's lines on the screen: the title and headings, the
// page of lots in the data area and the command menu.
#pragma once

#include "rules/report_lines.h"

namespace th::kit {
class Module;
}

namespace th::reports {

struct ReportSession;

inline constexpr int kFirstDataRow = 5;
inline constexpr int kLastDataRow = 18;
inline constexpr int kRowsPerLot = 3;
inline constexpr int kPageStep = 4;

// The line at the row, the rest of the row blank.
void drawLine(kit::Module& module, int row, const ReportLine& line);

DateStyle dateStyle(kit::Module& module);

// Rows 1-4: title, headings and rule of the current format.
void drawHeadings(ReportSession& session);
// Blanks the data area.
void clearDataArea(ReportSession& session);
// Lot index at the row where its first line goes.
void drawLot(ReportSession& session, int index, int row);
// The page from the top lot; sets the bottom lot.
void drawPage(ReportSession& session);
// Rows 20-24; the rule on row 19 with a full redraw.
void drawMenu(ReportSession& session);
// The whole report screen from the top lot.
void drawReport(ReportSession& session);

}  // namespace th::reports
