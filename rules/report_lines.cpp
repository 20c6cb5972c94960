/*
 * Lays out report lines as pieces of text at fixed columns counted from 1, choosing the layout by
 * report format. Lot lines and totals rows take their figures from the computation functions, so
 * the lots and totals must have been computed before they are drawn. Both totals tables share one
 * frame and differ in the function that fills a row, while the title, headings and lot lines of
 * the realised format are handed on to their own functions. Colour travels with each piece as a
 * role, and plainText drops it when it merges the pieces into one string.
 */
#include "rules/report_lines.h"

#include <cmath>

#include "kit/values/compact_date.h"
#include "kit/values/number_mask.h"
#include "rules/realised_lines.h"
#include "rules/type_names.h"

namespace th::reports {
namespace {

constexpr std::string_view kMoney = kMoneyPattern;
constexpr std::string_view kUnits = kUnitsPattern;
constexpr std::string_view kRate = kRatePattern;
constexpr std::string_view kShortAmount = "####,.##";
constexpr std::string_view kTotalsBeta = "###.##";
constexpr int kLineEnd = 79;
// Must stay one below kTypeSlots, since the type number is used directly as an index into the
// totals.
constexpr int kTypeCountShown = 15;

Piece plain(int column, std::string text) { return {column, std::move(text), kit::Role::Normal}; }

Piece number(int column, double value, std::string_view pattern) { return numberPiece(column, value, pattern); }

void addRate(ReportLine& line, int column, const std::optional<double>& rate) {
    // A missing rate adds no piece, so its column stays blank instead of showing a zero.
    if (rate) line.push_back(number(column, *rate, kRate));
}

std::string typeNameOf(const ReportLot& lot) { return std::string(securityTypeName(lot.typeNumber())); }

// The first line carries the cost, the beginning of the period and the gain, the second the end of
// the period and the rates. The figures rest on the values computeLots stored in the lot.
std::array<ReportLine, 2> performanceLines(const ReportLot& lot, const ReportSelection& selection) {
    std::array<ReportLine, 2> lines;
    ReportLine& first = lines[0];
    ReportLine& second = lines[1];
    const LotFigures figures = performanceFigures(lot, selection);
    const bool sold = soldWithinReport(lot, selection);

    first.push_back(lot.inCatalog() ? plain(1, lot.name + "    ") : alertPiece(1, "**not found in catalog**"));
    first.push_back(number(25, lot.costBasis, kMoney));
    if (lot.isCash()) {
        first.push_back(number(49, lot.beginValue, kMoney));
    } else if (!heldAtBeginning(lot, selection)) {
        // A lot bought during the period has no beginning price or value to show, so the word
        // takes their place.
        first.push_back(plain(40, "purchased"));
    } else {
        // A price of 0 is how computeLots marks one that was not found. The word starts at 42 so
        // that it ends in column 48, where the ten-character price from column 39 ends too. The
        // value beside it is then the cost.
        first.push_back(lot.beginPrice == 0 ? alertPiece(42, "missing") : number(39, lot.beginPrice, kUnits));
        first.push_back(number(49, lot.beginValue, kMoney));
    }
    first.push_back(gainPiece(64, figures.gain));

    second.push_back(plain(1, typeNameOf(lot)));
    second.push_back(plain(19, lot.symbol()));
    if (lot.isCash()) {
        second.push_back(number(49, lot.endValue, kMoney));
    } else {
        second.push_back(number(28, lot.units, kUnits));
        if (sold) {
            // The end value is left out for a sold lot, though the gain on the first line is still
            // worked out from it.
            second.push_back(plain(40, "item sold"));
        } else {
            second.push_back(lot.endPrice == 0 ? alertPiece(42, "missing") : number(39, lot.endPrice, kUnits));
            second.push_back(number(49, lot.endValue, kMoney));
        }
    }
    addRate(second, 64, figures.appreciation);
    addRate(second, 73, figures.totalReturn);
    return lines;
}

std::array<ReportLine, 2> gainsLines(const ReportLot& lot, const ReportSelection& selection,
                                     const DateStyle& dates) {
    std::array<ReportLine, 2> lines;
    ReportLine& first = lines[0];
    ReportLine& second = lines[1];
    const LotFigures figures = gainsFigures(lot);
    const bool sold = soldWithinReport(lot, selection);

    first.push_back(lot.inCatalog() ? plain(1, lot.name + "  ") : alertPiece(1, "*not found in catalog*"));
    second.push_back(plain(1, typeNameOf(lot)));
    second.push_back(plain(17, lot.symbol()));
    // Cash has no purchase date, units, price or months to show, and it skips the sold test as
    // well.
    if (!lot.isCash()) {
        second.push_back(plain(27, dates(lot.purchaseDate)));
        if (sold) {
            // A lot sold by the ending date shows only what it was.
            first.push_back(number(37, lot.units, kUnits));
            second.push_back(plain(38, "item sold"));
            // Leaves before cost, value, gain and rates are added. This also keeps monthsHeld from
            // being shown, which computeLots does not set for a sold lot.
            return lines;
        }
    }
    first.push_back(number(23, lot.costBasis, kMoney));
    if (!lot.isCash()) {
        first.push_back(number(37, lot.units, kUnits));
        // As in the performance lines, the word is placed to end where the price would, here in
        // column 46.
        second.push_back(lot.endPrice == 0 ? alertPiece(40, "missing") : number(37, lot.endPrice, kUnits));
        second.push_back(number(47, figures.gain, kMoney));
        second.push_back(number(61, lot.monthsHeld, kShortAmount));
    }
    first.push_back(number(47, lot.endValue, kMoney));
    // Beta is stored as a whole number of hundredths, so 125 shows as 1.25.
    first.push_back(number(61, lot.betaTimes100 / 100.0, kShortAmount));
    addRate(first, 72, figures.appreciation);
    addRate(second, 72, figures.totalReturn);
    return lines;
}

ReportLine repeated(int column, char c, int count) {
    // The count must not be negative, because the cast would turn it into a huge length.
    return {plain(column, std::string(static_cast<std::size_t>(count), c))};
}

// The two heading lines, a row a type with totals to show and the TOTALS
// row, the figures from a column on set off by a line of dashes above the
// TOTALS row and of equals signs below it.
std::vector<ReportLine> totalsTable(const TypeTotals& totals, ReportFormat format, std::string heading,
                                    std::string columnNames, int figuresColumn,
                                    void (*figures)(ReportLine&, const TypeTotals&, int)) {
    // Makes the dashes and equals signs end in column 79: from column 13 they are 67 characters
    // long.
    const int figuresWidth = 80 - figuresColumn;
    std::vector<ReportLine> table;
    table.push_back({plain(1, std::move(heading))});
    table.push_back({plain(1, std::move(columnNames))});
    table.push_back(ruleLine());
    for (int type = 1; type <= kTypeCountShown; ++type) {
        if (!hasTotalsRow(totals, type, format)) continue;
        // The reference is good until the table grows again, so the row has to be filled before
        // the next line is added.
        ReportLine& row = table.emplace_back(ReportLine{plain(1, std::string(securityTypeName(type)))});
        figures(row, totals, type);
    }
    table.push_back(repeated(figuresColumn, '-', figuresWidth));
    ReportLine& all = table.emplace_back(ReportLine{plain(1, "TOTALS")});
    // Type 0 selects the slot that sums all lots, so the TOTALS row also holds lots whose type has
    // no slot of its own.
    figures(all, totals, 0);
    // An empty line between the TOTALS row and the equals signs; printedTotalsLines counts it.
    table.emplace_back();
    table.push_back(repeated(figuresColumn, '=', figuresWidth));
    return table;
}

void performanceTotalsRow(ReportLine& line, const TypeTotals& totals, int type) {
    const auto slot = static_cast<std::size_t>(type);
    // The money pattern is 13 characters wide, so the four amounts follow each other without a
    // gap. A wider pattern would mean moving each column after it.
    line.push_back(number(13, totals.beginMarketValue[slot], kMoney));
    line.push_back(number(26, totals.beginCostBasis[slot], kMoney));
    line.push_back(number(39, totals.endMarketValue[slot], kMoney));
    line.push_back(number(52, totals.endCostBasis[slot], kMoney));
    const TotalsRates rates = performanceTotals(totals, type);
    addRate(line, 66, rates.appreciation);
    addRate(line, 73, rates.totalReturn);
}

std::vector<ReportLine> performanceTable(const TypeTotals& totals) {
    std::vector<ReportLine> table =
        totalsTable(totals, ReportFormat::Performance,
                    "TYPE OF           BEGINNING OF PERIOD          END OF PERIOD      ANNUAL  TOTAL",
                    "SECURITY        MKT.VALUE   COST BASIS    MKT.VALUE   COST BASIS   APPR. RETURN", 13,
                    performanceTotalsRow);
    // LOSS is a piece of its own so that it can take the alert shade. The text after it starts
    // right behind its four letters, so a change of wording means new columns for the pieces that
    // follow.
    table.push_back({plain(1, "NET DOLLAR GAIN/"), alertPiece(17, "LOSS"),
                     plain(21, " REALIZED ON SECURITIES SOLD DURING THE PERIOD"),
                     number(67, totals.realizedGain[0], kMoney)});
    table.push_back({plain(1, "NET UNREALIZED DOLLAR GAIN/"), alertPiece(28, "LOSS"),
                     plain(32, " ON SECURITIES THAT ARE STILL OWNED"),
                     number(67, totals.unrealizedChange[0], kMoney)});
    return table;
}

void gainsTotalsRow(ReportLine& line, const TypeTotals& totals, int type) {
    const auto slot = static_cast<std::size_t>(type);
    const GainsTotalsRow figures = gainsTotals(totals, type);
    line.push_back(number(14, totals.endMarketValue[slot], kMoney));
    // In the TOTALS row a share would be the total divided by itself, so both share columns are
    // left blank there.
    if (type != 0) addRate(line, 29, figures.marketShare);
    line.push_back(number(36, totals.endCostBasis[slot], kMoney));
    if (type != 0) addRate(line, 51, figures.costShare);
    // gainsTotals leaves beta empty when it is too large for the column or the row has hardly any
    // market value.
    if (figures.beta) line.push_back(number(58, *figures.beta, kTotalsBeta));
    addRate(line, 65, figures.appreciation);
    addRate(line, 73, figures.totalReturn);
}

std::vector<ReportLine> gainsTable(const TypeTotals& totals) {
    return totalsTable(totals, ReportFormat::Gains,
                       "                              % OF                  % OF         ANNUAL   TOTAL",
                       "SECURITY TYPE    MKT.VALUE   TOTAL    COST BASIS   TOTAL   BETA   APPR.  RETURN", 14,
                       gainsTotalsRow);
}

}  // namespace

std::string plainText(const ReportLine& line) {
    std::string text(kLineEnd, ' ');
    for (const Piece& piece : line) {
        // Columns count from 1 and string positions from 0. A column below 1 would wrap round to a
        // huge position.
        const auto at = static_cast<std::size_t>(piece.column - 1);
        // A piece that runs past column 79 lengthens the line instead of being cut. Where pieces
        // overlap, the later one overwrites the earlier.
        if (text.size() < at + piece.text.size()) text.resize(at + piece.text.size(), ' ');
        text.replace(at, piece.text.size(), piece.text);
    }
    return text;
}

std::string DateStyle::operator()(double date) const {
    return kit::formatCompactDate(date, order, separator, kit::ShownDates::displayRange);
}

std::string money(double value) { return kit::formatNumber(value, kMoney); }

Piece alertPiece(int column, std::string text) { return {column, std::move(text), kit::Role::SteadyMessage}; }

Piece numberPiece(int column, double value, std::string_view pattern) {
    std::string text = kit::formatNumber(value, pattern);
    // The sign is looked for in the finished text, not in the value, so the colour agrees with
    // what is shown even when rounding removes a small negative amount.
    const bool negative = text.find('-') != std::string::npos;
    return {column, std::move(text), negative ? kit::Role::SteadyMessage : kit::Role::Normal};
}

Piece gainPiece(int column, double gain) {
    // The same half cent as in the computations: a gain that would round to 0.00 gets neither
    // letter.
    if (std::fabs(gain) < 0.005) return plain(column, money(0));
    if (gain > 0) return plain(column, money(gain) + "(G)");
    // The loss is shown without a minus sign, so -12.5 appears as 12.50(L). numberPiece would find
    // no sign in that text, which is why the alert shade is set here directly.
    return alertPiece(column, money(-gain) + "(L)");
}

ReportLine titleLine(ReportFormat format, const ReportSelection& selection, const DateStyle& dates) {
    if (format == ReportFormat::Realised) return realisedTitleLine(selection);
    // With dates of nine characters the period text is 43 long and ends in column 79 from column
    // 37. The ending date of the gains title ends there too, from column 65.
    if (format == ReportFormat::Performance)
        return {plain(1, "PORTFOLIO PERFORMANCE"), plain(37, "FOR THE PERIOD FROM " + dates(selection.beginDate) +
                                                                 "  TO " + dates(selection.endDate))};
    return {plain(1, "PORTFOLIO GAINS/LOSSES SINCE PURCHASE, BY TAX LOT"),
            plain(65, "AS OF " + dates(selection.endDate))};
}

std::array<ReportLine, 2> headingLines(ReportFormat format) {
    if (format == ReportFormat::Realised) return realisedHeadingLines();
    // Headings are split into pieces only where a word for loss takes the alert shade. Their
    // wording is spaced to match the columns used in performanceLines and gainsLines, so both have
    // to change together.
    if (format == ReportFormat::Performance)
        return {ReportLine{plain(1, "NAME OF SECURITY           COST BASIS   BEG.PRICE   BEG.VALUE  (G)AIN OR "),
                           alertPiece(74, "(L)OSS")},
                ReportLine{
                    plain(1, "TYPE              SYMBOL   # OF UNITS   END.PRICE   END.VALUE  AN.APPR  TOT.RET")}};
    return {
        ReportLine{plain(1, "NAME OF SECURITY         COST BASIS  # OF UNITS   MKT.VALUE     BETA  ANN. APPR")},
        ReportLine{plain(1, "TYPE            SYMBOL   PURCH.DATE  PRICE/UNIT   GAIN/"), alertPiece(56, "LOSS"),
                   plain(60, "  MO.HELD  TOTAL RET")}};
}

ReportLine ruleLine() { return {{1, std::string(79, '-'), kit::Role::Key}}; }

std::array<ReportLine, 2> lotLines(ReportFormat format, const ReportLot& lot, const ReportSelection& selection,
                                   const DateStyle& dates) {
    if (format == ReportFormat::Performance) return performanceLines(lot, selection);
    // The realised lines take no selection, so nothing in them can depend on the report period.
    if (format == ReportFormat::Realised) return realisedLotLines(lot, dates);
    return gainsLines(lot, selection, dates);
}

std::vector<ReportLine> totalsTable(ReportFormat format, const TypeTotals& totals) {
    // Every format but Performance gets the gains table here. The realised report has a totals
    // table of its own, made from other totals, so it should not come this way.
    return format == ReportFormat::Performance ? performanceTable(totals) : gainsTable(totals);
}

std::optional<ReportLine> totalsNote(ReportFormat format) {
    // The gains sums leave sold lots out because valuePricedLot adds cost and value at the end for
    // unsold lots alone. The performance table reports sales in its realized line and needs no
    // such warning.
    if (format != ReportFormat::Gains) return std::nullopt;
    return ReportLine{alertPiece(1, "*** WARNING ***"),
                      plain(16, " Items sold on or before the ending report date are not included.")};
}

int printedTotalsLines(ReportFormat format, const TypeTotals& totals) {
    int rows = 0;
    for (int type = 1; type <= kTypeCountShown; ++type)
        if (hasTotalsRow(totals, type, ReportFormat::Performance)) ++rows;
    // Seven lines frame the type rows: two headings, the rule, the dashes, TOTALS, the empty line
    // and the equals signs. The title row makes 8, and the two net gain lines of the performance
    // format make 10. A line added to either table has to be counted here too.
    return rows + (format == ReportFormat::Performance ? 10 : 8) + (totalsNote(format) ? 1 : 0);
}

}  // namespace th::reports
