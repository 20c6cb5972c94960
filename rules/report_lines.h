// The lines of the report list, its headings and the totals tables, as
// pieces of text at print positions, so that the screen and the printer
// show the same lines.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/roles.h"
#include "rules/report_computations.h"
#include "rules/report_lot.h"
#include "rules/report_selection.h"

namespace th::reports {

// A piece of text at its print position and the colour role it has on
// the screen (the printer shows only the text): negative amounts, losses
// and missing prices in SteadyMessage, the rules in Key.
struct Piece {
    int column = 1;
    std::string text;
    kit::Role role = kit::Role::Normal;
};

using ReportLine = std::vector<Piece>;

// The line as printed: the pieces at their columns, padded with blanks to
// at least column 79.
std::string plainText(const ReportLine& line);

// How dates are shown: the 9-character form of the configured order.
struct DateStyle {
    char order = 'M';
    char separator = '-';
    std::string operator()(double date) const;
};

// The print-using patterns of amounts, units and prices, and rates.
inline constexpr std::string_view kMoneyPattern = "#########,.##";
inline constexpr std::string_view kUnitsPattern = "#####,.###";
inline constexpr std::string_view kRatePattern = "###.##%";

std::string money(double value);  // kMoneyPattern
// Text in the alert shade: a loss, a fault, something missing.
Piece alertPiece(int column, std::string text);
// A number in a pattern, in the alert shade when it shows as negative.
Piece numberPiece(int column, double value, std::string_view pattern);
// A gain as its size followed by (G) or (L); 0.00 alone below half a cent.
Piece gainPiece(int column, double gain);

// Title row and the two heading rows of a format, and the rule below them.
ReportLine titleLine(ReportFormat format, const ReportSelection& selection, const DateStyle& dates);
std::array<ReportLine, 2> headingLines(ReportFormat format);
ReportLine ruleLine();

std::array<ReportLine, 2> lotLines(ReportFormat format, const ReportLot& lot, const ReportSelection& selection,
                                   const DateStyle& dates);

// The totals table of the performance or gains format, without the title
// row, and the warning that follows the gains table: what its sums leave
// out.
std::vector<ReportLine> totalsTable(ReportFormat format, const TypeTotals& totals);
std::optional<ReportLine> totalsNote(ReportFormat format);
// The type rows a printed totals table holds, and the lines around them.
int printedTotalsLines(ReportFormat format, const TypeTotals& totals);

}  // namespace th::reports
