/*
 * Lays out the realised gains report as lines of pieces, each a column and its text. A sale takes
 * two lines that match the two heading lines, and the totals table follows the same pattern of
 * label and figures for each term. Figures come ready from the sales and totals passed in; only a
 * sale's gain and term are worked out here, through realisedGain and termOf.
 */
#include "rules/realised_lines.h"

#include <string>

#include "kit/values/number_mask.h"
#include "rules/type_names.h"

namespace th::reports {
namespace {

constexpr std::string_view kLotCount = "#####";

std::string termName(const ReportLot& sale) { return termOf(sale) == HoldingTerm::Long ? "LONG" : "SHORT"; }

// The columns are shared by the term rows and the totals row, so moving one here moves it in all
// three; the table's headings and its wash sale line set their own.
ReportLine sumsRow(const char* label, const RealisedSums& sums) {
    return {{1, label},
            {18, kit::formatNumber(sums.lots, kLotCount)},
            numberPiece(25, sums.proceeds, kMoneyPattern),
            numberPiece(40, sums.cost, kMoneyPattern),
            numberPiece(55, sums.gain, kMoneyPattern)};
}

}  // namespace

ReportLine realisedTitleLine(const ReportSelection& selection) {
    return {{1, "GAINS/LOSSES REALIZED IN THE TAX YEAR " + std::to_string(selection.taxYear) + ", BY TAX LOT"}};
}

// The upper line heads the first line of a lot and the lower line the second, so a column changed
// here has its counterpart in realisedLotLines.
std::array<ReportLine, 2> realisedHeadingLines() {
    return {ReportLine{{1, "NAME OF SECURITY"},
                       {22, "PORTFOLIO"},
                       {32, "PURCH.DATE"},
                       {48, "PROCEEDS"},
                       {57, "(G)AIN OR "},
                       alertPiece(67, "(L)OSS"),
                       {75, "TERM"}},
            ReportLine{{1, "TYPE"},
                       {14, "SYMBOL"},
                       {22, "# OF UNITS"},
                       {33, "SALE DATE"},
                       {46, "COST BASIS"},
                       {57, "WASH SALE"}}};
}

// Proceeds stand directly above the cost basis at column 43, with their difference beside them at
// 57. A lot missing from the catalog shows an alert in place of its name, while its other figures
// are still printed.
std::array<ReportLine, 2> realisedLotLines(const ReportLot& sale, const DateStyle& dates) {
    ReportLine first{sale.inCatalog() ? Piece{1, sale.name} : alertPiece(1, "*not found in catalog*"),
                     {23, sale.portfolio},
                     {33, dates(sale.purchaseDate)},
                     numberPiece(43, sale.endValue, kMoneyPattern),
                     gainPiece(57, realisedGain(sale)),
                     {75, termName(sale)}};
    ReportLine second{{1, std::string(securityTypeName(sale.typeNumber()))},
                      {14, sale.symbol()},
                      numberPiece(22, sale.units, kUnitsPattern),
                      {33, dates(sale.saleDate)},
                      numberPiece(43, sale.costBasis, kMoneyPattern)};
    // Added last and only when marked, so the second line has five pieces or six.
    if (sale.washSale) second.push_back(alertPiece(57, "WASH SALE"));
    return {first, second};
}

// The wash sale losses are already part of the gains in the rows above and are shown again, not
// taken off. The 30 days in the closing note are plain text and must be changed together with
// kWashSaleDays.
std::vector<ReportLine> realisedTotalsTable(const RealisedTotals& totals) {
    return {
        {{1, "HOLDING TERM"},
         {19, "LOTS"},
         {30, "PROCEEDS"},
         {43, "COST BASIS"},
         {59, "GAIN/"},
         alertPiece(64, "LOSS")},
        ruleLine(),
        sumsRow("SHORT TERM", totals.shortTerm),
        sumsRow("LONG TERM", totals.longTerm),
        {{18, std::string(50, '-')}},
        sumsRow("TOTALS", totals.all),
        {},
        {{1, "LOSSES OF THE SALES MARKED AS WASH SALES"}, numberPiece(55, totals.washSaleLosses, kMoneyPattern)},
        {},
        {{1, "A sale at a loss is marked when the security was bought again in a portfolio"}},
        {{1, "of the report within 30 days before or after it: a mark to sort and review,"}},
        {{1, "not a tax computation."}},
    };
}

}  // namespace th::reports
