// The gains realised in a tax year written as text (the printout's lines),
// CSV (one row a sale) or JSON (the sales and the totals by term).
#pragma once

#include <string>

#include "cli/options.h"
#include "cli/report_data.h"

namespace th::cli {

std::string gainsOutput(const ReportData& report, Format format);

}  // namespace th::cli
