#include "cli/gains_output.h"

#include <vector>

#include "cli/records.h"
#include "cli/report_records.h"
#include "platform/terminal/cp437.h"
#include "rules/realised_lines.h"

namespace th::cli {
namespace {

using reports::ReportLine;
using reports::ReportLot;

const std::vector<std::string> kSaleKeys{"portfolio", "symbol",   "name", "type", "units", "purchase_date",
                                         "sale_date", "proceeds", "cost", "gain", "term",  "wash_sale"};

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

std::string sumsObject(const reports::RealisedSums& sums) {
    return jsonObject({number("lots", sums.lots, 0), number("proceeds", sums.proceeds, 2),
                       number("cost", sums.cost, 2), number("gain", sums.gain, 2)});
}

// The printed line in UTF-8.
std::string printed(const ReportLine& line) {
    std::string text;
    for (const char c : reports::plainText(line))
        text += platform::terminal::cp437Glyph(static_cast<std::uint8_t>(c));
    return text + "\n";
}

std::string gainsText(const ReportData& report) {
    std::string text = printed(reports::realisedTitleLine(report.selection));
    for (const ReportLine& heading : reports::realisedHeadingLines()) text += printed(heading);
    text += printed(reports::ruleLine());
    for (std::size_t i = 0; i < report.lots.size(); ++i) {
        if (i > 0) text += "\n";
        for (const ReportLine& line : reports::realisedLotLines(report.lots[i], report.dates))
            text += printed(line);
    }
    text += "\n\n" + printed(reports::ruleLine());
    for (const ReportLine& line : reports::realisedTotalsTable(report.realisedTotals)) text += printed(line);
    return text;
}

std::string gainsJson(const ReportData& report) {
    std::string portfolios = "[";
    for (std::size_t i = 0; i < report.portfolios.size(); ++i)
        portfolios += (i > 0 ? ", " : "") + jsonString(report.portfolios[i]);
    portfolios += "]";
    const std::vector<Record> sales = saleRecords(report);
    std::string list = sales.empty() ? "[]" : "[\n";
    for (std::size_t i = 0; i < sales.size(); ++i)
        list += "    " + jsonObject(sales[i]) + (i + 1 < sales.size() ? ",\n" : "\n  ]");
    const reports::RealisedTotals& totals = report.realisedTotals;
    std::string json = "{\n  \"report\": \"realised_gains\",\n";
    json += "  \"year\": " + std::to_string(report.selection.taxYear) + ",\n";
    json += "  \"portfolios\": " + portfolios + ",\n";
    json += "  \"sales\": " + list + ",\n";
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
        default: return gainsText(report);
    }
}

}  // namespace th::cli
