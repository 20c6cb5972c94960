/*
 * Turns the lots and totals of a computed report into records, lists of keyed fields in a fixed
 * order. The report's format picks one of two layouts, gains or performance, for the lot rows and
 * for the totals alike. Each lot row pushes the same keys whatever the lot: a figure that does not
 * apply goes in as an empty value, so columns stay aligned and lotKeys can read the header off a
 * blank lot. Totals go by type number, where 0 stands for the sum of all types and drops the
 * fields that only describe one type.
 */
#include "cli/report_records.h"

#include <cmath>

#include "data/csv/csv_dates.h"
#include "platform/terminal/cp437.h"
#include "rules/type_names.h"

namespace th::cli {
namespace {

using reports::ReportFormat;
using reports::ReportLot;

// The highest type number tried for a totals row. Numbers start at 1, so 15 reaches the letter O.
constexpr int kTypeCountShown = 15;

std::string typeName(int type) { return shownText(std::string(reports::securityTypeName(type))); }

// Blank for cash, for a price the row does not show, and for a stored price of 0, which means
// there is none. A reader of the record thus never meets 0 as if it were a quote; the "missing"
// flag tells the last case from the other two.
std::optional<double> price(const ReportLot& lot, double value, bool shown) {
    if (lot.isCash() || !shown || value == 0) return std::nullopt;
    return value;
}

// What every lot row begins with.
Record lotIdentity(const ReportLot& lot) {
    return {text("portfolio", lot.portfolio),
            text("type", std::string(1, lot.typeLetter())),
            text("type_name", typeName(lot.typeNumber())),
            text("symbol", shownText(lot.symbol())),
            text("name", shownText(lot.name)),
            flag("in_catalog", lot.inCatalog())};
}

// A priced lot whose price the screen shows as "missing".
bool missing(const ReportLot& lot, bool beginShown, bool endShown) {
    // Cash has no price to lack. For other lots a zero counts only where that price is shown: a
    // lot with beginPrice 0 is not missing when beginShown is false.
    if (lot.isCash()) return false;
    return (beginShown && lot.beginPrice == 0) || (endShown && lot.endPrice == 0);
}

// A lot sold within the report keeps its row, but only its identity, purchase date and units are
// filled. Cash keeps cost and market value and leaves units, prices, gain and months held blank.
// Add a new field unconditionally, with an empty value where it does not apply, or rows and header
// drift apart.
Record gainsRecord(const ReportData& report, const ReportLot& lot) {
    const reports::LotFigures figures = reports::gainsFigures(lot);
    const bool sold = reports::soldWithinReport(lot, report.selection);
    const bool priced = !lot.isCash();
    Record record = lotIdentity(lot);
    record.push_back(text("purchase_date", isoDate(lot.purchaseDate)));
    record.push_back(number("units", priced ? std::optional(lot.units) : std::nullopt, 3));
    record.push_back(number("cost", sold ? std::nullopt : std::optional(lot.costBasis), 2));
    record.push_back(number("end_price", price(lot, lot.endPrice, !sold), 3));
    record.push_back(number("market_value", sold ? std::nullopt : std::optional(lot.endValue), 2));
    record.push_back(number("gain", priced && !sold ? std::optional(figures.gain) : std::nullopt, 2));
    record.push_back(number("months_held", priced && !sold ? std::optional(lot.monthsHeld) : std::nullopt, 2));
    record.push_back(number("annual_appreciation_pct", sold ? std::nullopt : figures.appreciation, 2));
    record.push_back(number("total_return_pct", sold ? std::nullopt : figures.totalReturn, 2));
    // Beta is stored in hundredths, so 125 gives 1.25; dividing by 100.0 rather than 100 keeps the
    // fraction.
    record.push_back(number("beta", sold ? std::nullopt : std::optional(lot.betaTimes100 / 100.0), 2));
    record.push_back(flag("missing", !sold && missing(lot, false, true)));
    return record;
}

// Unlike the gains layout, a sold lot keeps its cost, gain and returns here and gains a sale date;
// only its ending price and value are blank. The beginning price and value are blank for a lot not
// yet held when the period begins.
Record performanceRecord(const ReportData& report, const ReportLot& lot) {
    const reports::LotFigures figures = reports::performanceFigures(lot, report.selection);
    const bool sold = reports::soldWithinReport(lot, report.selection);
    // Cash counts as held from the beginning, so its beginning value is filled.
    const bool held = lot.isCash() || reports::heldAtBeginning(lot, report.selection);
    const bool priced = !lot.isCash();
    Record record = lotIdentity(lot);
    record.push_back(text("purchase_date", isoDate(lot.purchaseDate)));
    record.push_back(text("sale_date", sold ? isoDate(lot.saleDate) : std::nullopt));
    record.push_back(number("units", priced ? std::optional(lot.units) : std::nullopt, 3));
    record.push_back(number("cost", lot.costBasis, 2));
    record.push_back(number("begin_price", price(lot, lot.beginPrice, held), 3));
    record.push_back(number("begin_value", held ? std::optional(lot.beginValue) : std::nullopt, 2));
    record.push_back(number("end_price", price(lot, lot.endPrice, !sold), 3));
    record.push_back(number("end_value", sold ? std::nullopt : std::optional(lot.endValue), 2));
    // A gain that rounds to nothing is made a plain zero: -0.003 could otherwise appear as -0.00
    // at two decimals.
    record.push_back(number("gain", std::fabs(figures.gain) < 0.005 ? 0.0 : figures.gain, 2));
    record.push_back(number("annual_appreciation_pct", figures.appreciation, 2));
    record.push_back(number("total_return_pct", figures.totalReturn, 2));
    record.push_back(flag("missing", missing(lot, priced && held, !sold)));
    return record;
}

// The slots are indexed by type number, with 0 for the total of all types; the type must lie
// within them.
std::optional<double> amount(const reports::TypeTotals::Slots& slots, int type) {
    return slots[static_cast<std::size_t>(type)];
}

// Type 0 makes the TOTALS row, which has no type, name or percentage shares. Its keys therefore
// differ from those of a type row, and the two kinds cannot share one header.
Record gainsTotals(const ReportData& report, int type) {
    const reports::TypeTotals& totals = report.totals;
    const reports::GainsTotalsRow row = reports::gainsTotals(totals, type);
    Record record;
    if (type != 0) {
        // Type numbers map to letters from A: type 1 gives A, type 3 gives 'A' + 2, which is C.
        record.push_back(text("type", std::string(1, static_cast<char>('A' + type - 1))));
        record.push_back(text("type_name", typeName(type)));
    }
    record.push_back(number("market_value", amount(totals.endMarketValue, type), 2));
    if (type != 0) record.push_back(number("market_value_pct", row.marketShare, 2));
    record.push_back(number("cost", amount(totals.endCostBasis, type), 2));
    if (type != 0) record.push_back(number("cost_pct", row.costShare, 2));
    record.push_back(number("beta", row.beta, 2));
    record.push_back(number("annual_appreciation_pct", row.appreciation, 2));
    record.push_back(number("total_return_pct", row.totalReturn, 2));
    return record;
}

Record performanceTotals(const ReportData& report, int type) {
    const reports::TypeTotals& totals = report.totals;
    const reports::TotalsRates rates = reports::performanceTotals(totals, type);
    Record record;
    if (type != 0) {
        record.push_back(text("type", std::string(1, static_cast<char>('A' + type - 1))));
        record.push_back(text("type_name", typeName(type)));
    }
    record.push_back(number("begin_market_value", amount(totals.beginMarketValue, type), 2));
    record.push_back(number("begin_cost", amount(totals.beginCostBasis, type), 2));
    record.push_back(number("end_market_value", amount(totals.endMarketValue, type), 2));
    record.push_back(number("end_cost", amount(totals.endCostBasis, type), 2));
    record.push_back(number("annual_appreciation_pct", rates.appreciation, 2));
    record.push_back(number("total_return_pct", rates.totalReturn, 2));
    // Realized and unrealized gains are given for the whole report only, from slot 0.
    if (type == 0) {
        record.push_back(number("realized_gain", totals.realizedGain[0], 2));
        record.push_back(number("unrealized_gain", totals.unrealizedChange[0], 2));
    }
    return record;
}

}  // namespace

std::string shownText(const std::string& stored) {
    std::string text = platform::terminal::cp437Text(stored);
    // With nothing but spaces, find_last_not_of returns npos, and npos + 1 wraps to 0, so the
    // whole text goes. Otherwise "ABC  " finds index 2 and is cut from 3. Leading spaces stay.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// An empty text from the CSV date writer means no date and becomes an empty value, not an empty
// string.
std::optional<std::string> isoDate(double date) {
    std::string text = csv::isoDate(date);
    if (text.empty()) return std::nullopt;
    return text;
}

Record lotRecord(const ReportData& report, const ReportLot& lot) {
    return report.selection.format == ReportFormat::Gains ? gainsRecord(report, lot)
                                                          : performanceRecord(report, lot);
}

std::vector<Record> lotRecords(const ReportData& report) {
    std::vector<Record> records;
    records.reserve(report.lots.size());
    for (const ReportLot& lot : report.lots) records.push_back(lotRecord(report, lot));
    return records;
}

// Builds a real record from a default lot and keeps only its keys, so the header cannot differ
// from the rows. The figures functions run on that blank lot too and must cope with one.
std::vector<std::string> lotKeys(ReportFormat format) {
    ReportData empty;
    empty.selection.format = format;
    const ReportLot lot;
    const Record record = format == ReportFormat::Gains ? gainsRecord(empty, lot) : performanceRecord(empty, lot);
    std::vector<std::string> keys;
    for (const Field& field : record) keys.emplace_back(field.key);
    return keys;
}

std::vector<Record> totalsByType(const ReportData& report) {
    std::vector<Record> rows;
    const ReportFormat format = report.selection.format;
    for (int type = 1; type <= kTypeCountShown; ++type) {
        // A type without a totals row in this format is skipped, so the result may be empty; the
        // rest follow in letter order.
        if (!reports::hasTotalsRow(report.totals, type, format)) continue;
        rows.push_back(format == ReportFormat::Gains ? gainsTotals(report, type)
                                                     : performanceTotals(report, type));
    }
    return rows;
}

Record totalRecord(const ReportData& report) {
    return report.selection.format == ReportFormat::Gains ? gainsTotals(report, 0) : performanceTotals(report, 0);
}

}  // namespace th::cli
