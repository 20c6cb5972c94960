/*
 * Writes a computed report as text, CSV or JSON; no figure of a lot is worked out here. The text
 * is built from the report line functions, each line passing through printedLine, while CSV and
 * JSON share the lot records. reportOutput picks the form, and the selection's format decides
 * which columns and headings appear.
 */
#include "cli/report_output.h"

#include <optional>

#include "cli/report_records.h"
#include "data/csv/csv_dates.h"
#include "platform/terminal/cp437.h"
#include "rules/returns_lines.h"

namespace th::cli {
namespace {

using reports::ReportLine;

// The period's returns in percent (null where none) and the
// reconciliation of its values, as top-level keys.
std::string returnsJson(const reports::PeriodReturns& returns) {
    // The result is a run of members, each ending in a comma, and not an object of its own. It has
    // to be followed by another key, which in reportJson is "lots".
    const reports::Reconciliation& r = returns.reconciliation;
    const Record rates{number("money_weighted_return_pct", returns.moneyWeighted, 2),
                       number("money_weighted_period_return_pct", returns.moneyWeightedPeriod, 2),
                       number("time_weighted_return_pct", returns.timeWeighted, 2),
                       flag("time_weighted_return_annualised", returns.timeWeightedAnnualised),
                       number("period_days", static_cast<double>(returns.days), 0)};
    std::string json;
    for (const Field& field : rates) json += "  " + jsonMember(field) + ",\n";
    json += "  \"reconciliation\": " +
            jsonObject({number("begin_value", r.beginValue, 2), number("purchases", r.purchases, 2),
                        number("proceeds", r.proceeds, 2), number("gain", r.gain, 2),
                        number("end_value", r.endValue, 2), number("difference", r.difference(), 2),
                        flag("balances", r.balances())}) +
            ",\n";
    return json;
}

}  // namespace

std::string printedLine(const ReportLine& line) {
    return platform::terminal::cp437Text(reports::plainText(line)) + "\n";
}

// The printout without its pages: title, headings, the lots with an empty
// line between them, then the totals below a rule and the period's returns.
std::string reportText(const ReportData& report) {
    const reports::ReportFormat format = report.selection.format;
    std::string text = printedLine(reports::titleLine(format, report.selection, report.dates));
    for (const ReportLine& heading : reports::headingLines(format)) text += printedLine(heading);
    text += printedLine(reports::ruleLine());
    // The empty line comes before each lot but the first, so three lots have two between them and
    // none trails the last.
    for (std::size_t i = 0; i < report.lots.size(); ++i) {
        if (i > 0) text += "\n";
        for (const ReportLine& line : reports::lotLines(format, report.lots[i], report.selection, report.dates))
            text += printedLine(line);
    }
    text += "\n\n" + printedLine(reports::ruleLine());
    for (const ReportLine& line : reports::totalsTable(format, report.totals)) text += printedLine(line);
    if (const std::optional<ReportLine> note = reports::totalsNote(format)) text += printedLine(*note);
    // Present when the report was computed with a begin date; otherwise the text ends with the
    // totals.
    if (report.returns) {
        text += "\n";
        for (const ReportLine& line : reports::returnsTable(*report.returns)) text += printedLine(line);
    }
    return text;
}

// Header and rows are made separately, so lotKeys and lotRecord must agree on the order of the
// columns. The table holds lots alone: totals and returns are left to the other two forms.
std::string reportCsv(const ReportData& report) {
    // Row by row: no lot's record is kept once written.
    std::string table = csvHeader(lotKeys(report.selection.format));
    // Room for about 160 bytes a row and the header, 16000 for 99 lots; a wrong guess costs
    // reallocations, not content.
    table.reserve((report.lots.size() + 1) * 160);
    for (const reports::ReportLot& lot : report.lots) appendCsvRow(table, lotRecord(report, lot));
    return table;
}

std::string reportJson(const ReportData& report) {
    const reports::ReportSelection& selection = report.selection;
    const bool performance = selection.format == reports::ReportFormat::Performance;
    std::string json = "{\n  \"report\": " + jsonString(performance ? "performance" : "gains") + ",\n";
    json += "  \"portfolios\": " + jsonStrings(report.portfolios) + ",\n";
    // A gains report gives null here whatever begin date the selection holds, so the key is there
    // in both reports.
    json += "  \"from\": " + (performance ? jsonString(csv::isoDate(selection.beginDate)) : "null") + ",\n";
    json += "  \"to\": " + jsonString(csv::isoDate(selection.endDate)) + ",\n";
    // Without returns these keys are left out altogether, unlike a single rate that is missing,
    // which is written as null.
    if (report.returns) json += returnsJson(*report.returns);
    // The indent is that of the key, so the closing bracket lines up with "lots" and each object
    // stands four spaces in.
    json += "  \"lots\": " + jsonArray(lotRecords(report), "  ") + ",\n";
    json += "  \"totals_by_type\": " + jsonArray(totalsByType(report), "  ") + ",\n";
    json += "  \"total\": " + jsonObject(totalRecord(report)) + "\n}\n";
    return json;
}

// Formats other than CSV and JSON all get the text.
std::string reportOutput(const ReportData& report, Format format) {
    switch (format) {
        case Format::Csv: return reportCsv(report);
        case Format::Json: return reportJson(report);
        default: return reportText(report);
    }
}

}  // namespace th::cli
