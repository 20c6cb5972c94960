// A computed report written as text (the printout's lines), CSV (one row
// per lot) or JSON (the lots and the totals).
#pragma once

#include <string>

#include "cli/options.h"
#include "cli/report_data.h"

namespace th::cli {

// A line of the printout in UTF-8, ended by a line feed.
std::string printedLine(const reports::ReportLine& line);

std::string reportText(const ReportData& report);
std::string reportCsv(const ReportData& report);
std::string reportJson(const ReportData& report);

std::string reportOutput(const ReportData& report, Format format);

}  // namespace th::cli
