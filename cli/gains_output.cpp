/*
 * Renders one report of realised gains as CSV, JSON or printed text. CSV and JSON share the
 * records built from the report's lots, so a field changed there changes in both, while the text
 * is put together from the report's own line builders. Totals are taken ready-made from the report
 * and appear in JSON and text; the CSV table is built from the sales alone.
 */
#include "cli/gains_output.h"

#include <vector>

#include "cli/records.h"
#include "cli/report_output.h"
#include "cli/report_records.h"
#include "rules/realised_lines.h"

namespace th::cli {
namespace {

using reports::ReportLine;
using reports::ReportLot;

// Same names in the same order as the members saleRecord builds; a field added to one belongs in
// the other too.
const std::vector<std::string> kSaleKeys{"portfolio", "symbol",   "name", "type", "units", "purchase_date",
                                         "sale_date", "proceeds", "cost", "gain", "term",  "wash_sale"};

// Gain and term come from the shared rules, not from arithmetic here. Any term other than Long is
// written as "short".
Record saleRecord(const ReportLot& sale) {
    return {text("portfolio", sale.portfolio),
            text("symbol", shownText(sale.symbol())),
            text("name", shownText(sale.name)),
            text("type", std::string(1, sale.typeLetter())),
            number("units", sale.units, 3),
            text("purchase_date", isoDate(sale.purchaseDate)),
            text("sale_date", isoDate(sale.saleDate)),
            number("proceeds", sale.endValue, 2),
            number("cost", sale.costBasis, 2),
            number("gain", reports::realisedGain(sale), 2),
            text("term", reports::termOf(sale) == reports::HoldingTerm::Long ? "long" : "short"),
            text("wash_sale", sale.washSale ? "yes" : "no")};
}

std::vector<Record> saleRecords(const ReportData& report) {
    std::vector<Record> records;
    records.reserve(report.lots.size());
    for (const ReportLot& sale : report.lots) records.push_back(saleRecord(sale));
    return records;
}

// The count of lots passes 0 where the money amounts pass 2.
std::string sumsObject(const reports::RealisedSums& sums) {
    return jsonObject({number("lots", sums.lots, 0), number("proceeds", sums.proceeds, 2),
                       number("cost", sums.cost, 2), number("gain", sums.gain, 2)});
}

std::string gainsText(const ReportData& report) {
    // This local hides the function text() used by saleRecord, so that function cannot be called
    // by its plain name in here.
    std::string text = printedLine(reports::realisedTitleLine(report.selection));
    for (const ReportLine& heading : reports::realisedHeadingLines()) text += printedLine(heading);
    text += printedLine(reports::ruleLine());
    // The separator goes before every lot but the first, so three sales get two of them and a
    // report without sales gets none.
    for (std::size_t i = 0; i < report.lots.size(); ++i) {
        if (i > 0) text += "\n";
        for (const ReportLine& line : reports::realisedLotLines(report.lots[i], report.dates))
            text += printedLine(line);
    }
    text += "\n\n" + printedLine(reports::ruleLine());
    for (const ReportLine& line : reports::realisedTotalsTable(report.realisedTotals)) text += printedLine(line);
    return text;
}

std::string gainsJson(const ReportData& report) {
    const reports::RealisedTotals& totals = report.realisedTotals;
    std::string json = "{\n  \"report\": \"realised_gains\",\n";
    json += "  \"year\": " + std::to_string(report.selection.taxYear) + ",\n";
    json += "  \"portfolios\": " + jsonStrings(report.portfolios) + ",\n";
    json += "  \"sales\": " + jsonArray(saleRecords(report), "  ") + ",\n";
    // The three sums are nested objects, but the wash sale losses are a single amount, so they are
    // added as a plain member beside them.
    json += "  \"totals\": {\n    \"short\": " + sumsObject(totals.shortTerm) +
            ",\n    \"long\": " + sumsObject(totals.longTerm) + ",\n    \"all\": " + sumsObject(totals.all) +
            ",\n    " + jsonMember(number("wash_sale_losses", totals.washSaleLosses, 2)) + "\n  }\n}\n";
    return json;
}

}  // namespace

std::string gainsOutput(const ReportData& report, Format format) {
    switch (format) {
        case Format::Csv: return csvTable(saleRecords(report), kSaleKeys);
        case Format::Json: return gainsJson(report);
        // Any format other than CSV and JSON is printed as text.
        default: return gainsText(report);
    }
}

}  // namespace th::cli
