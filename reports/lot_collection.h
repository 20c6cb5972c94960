// The lots of a report: taken from the chosen portfolio files, ordered by
// type, symbol and purchase date, and completed from the catalog, reading
// the files with their messages and prompts. What the bytes give is
// rules/report_lots.h.
#pragma once

#include "rules/report_lots.h"

namespace th::reports {

struct ReportSession;

// The two steps with their files, messages and prompts; false when the
// user chose to leave (or the catalog is defective).
bool collectLots(ReportSession& session);
bool attachCatalog(ReportSession& session);

}  // namespace th::reports
