// A report computed as the reports program computes it: the lots of the
// chosen portfolios, completed from the catalog, priced from the price
// history files, with their figures and the totals by type.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "cli/data_directory.h"
#include "data/catalog_format.h"
#include "rules/period_returns.h"
#include "rules/realised_gains.h"
#include "rules/report_computations.h"
#include "rules/report_lines.h"
#include "rules/report_lot.h"
#include "rules/report_selection.h"

namespace th::cli {

struct ReportRequest {
    std::vector<std::string> portfolios;  // none: the active portfolio
    std::string selectedTypes;            // empty: all
    double beginDate = 0;                 // 0: none
    double endDate = 0;                   // 0: today
    bool emptyAllowed = false;            // else no lot is "No data was selected."
    int taxYear = 0;                      // above 0: the year's sales, no dates
    bool priceFilesKept = false;          // in the report's priceFiles, for what is made of them later
};

struct ReportData {
    reports::ReportSelection selection;
    std::vector<std::string> portfolios;
    std::vector<reports::ReportLot> lots;
    reports::TypeTotals totals;
    select::CatalogVariant variant = select::CatalogVariant::cat2;
    reports::DateStyle dates;
    std::optional<reports::PeriodReturns> returns;  // the performance report's
    reports::RealisedTotals realisedTotals;         // the tax year's

    // The stored files as read, for what is made of them besides the report.
    std::vector<std::vector<std::uint8_t>> portfolioFiles;        // as the portfolios
    std::vector<select::SecurityRecord> catalog;                  // its entries in key order
    // By name; empty when missing. The report keeps those it reads only
    // when asked to or when its returns need them.
    std::map<std::string, std::vector<std::uint8_t>> priceFiles;
};

// A price history file by its name, read once into the report's files.
const std::vector<std::uint8_t>& priceFile(const DataDirectory& directory, ReportData& report,
                                           const std::string& name);

// The portfolios named, or the active one of the control file.
std::vector<std::string> chosenPortfolios(const DataDirectory& directory, const std::vector<std::string>& named);

// The lots of the report with their figures, or of a tax year its sales.
ReportData computeReport(const DataDirectory& directory, const ReportRequest& request);

}  // namespace th::cli
