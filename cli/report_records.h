// The lots and totals of a report as records: the figures each report
// screen shows for a lot, blank where the screen leaves them blank, and the
// rows of its totals screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/records.h"
#include "cli/report_data.h"

namespace th::cli {

// Catalog text in UTF-8 without its padding, and a date as YYYY-MM-DD
// (none for no date).
std::string shownText(const std::string& stored);
std::optional<std::string> isoDate(double date);

Record lotRecord(const ReportData& report, const reports::ReportLot& lot);
std::vector<Record> lotRecords(const ReportData& report);
// The keys of lotRecords, for the header of an empty table.
std::vector<std::string> lotKeys(reports::ReportFormat format);

// One row per type the totals screen lists, and its TOTALS row.
std::vector<Record> totalsByType(const ReportData& report);
Record totalRecord(const ReportData& report);

}  // namespace th::cli
