// The lines of the tax-year report of realised gains: its title and
// headings, the two lines of a sale, and its totals, drawn on the screen
// and printed as the other reports' lines are.
#pragma once

#include <array>
#include <vector>

#include "rules/realised_gains.h"
#include "rules/report_lines.h"
#include "rules/report_selection.h"

namespace th::reports {

ReportLine realisedTitleLine(const ReportSelection& selection);
std::array<ReportLine, 2> realisedHeadingLines();
std::array<ReportLine, 2> realisedLotLines(const ReportLot& sale, const DateStyle& dates);
// The totals by holding term, the wash-sale losses and what the marks are.
std::vector<ReportLine> realisedTotalsTable(const RealisedTotals& totals);

}  // namespace th::reports
