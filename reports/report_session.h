// What the reports program holds while it runs: the selection, the lots
// with their figures and totals, and where the report list stands.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/catalog_format.h"
#include "data/price_closes.h"
#include "kit/module.h"
#include "reports/lot_collection.h"
#include "rules/period_returns.h"
#include "rules/realised_gains.h"
#include "rules/report_computations.h"
#include "rules/report_lot.h"
#include "rules/report_selection.h"

namespace th::reports {

struct ReportSession {
    explicit ReportSession(kit::Module& m) : module(m) {}

    kit::Module& module;
    ReportSelection selection;
    int lotCapacity = kLotCapacity;
    int lotCount = 0;  // lots accepted, also those beyond the capacity
    std::vector<ReportLot> lots;
    TypeTotals totals;
    RealisedTotals realisedTotals;        // the Realised format
    // The period's returns, once asked for (reports/session_returns.h).
    std::optional<PeriodReturns> returns;
    // The days on which the period's returns value holdings at their
    // closes, and by file name the close of each of those days of the
    // price files read.
    std::vector<double> closedDays;
    std::map<std::string, std::vector<select::DatedClose>> closes;
    bool pricesGivenUp = false;
    select::CatalogVariant catalogVariant = select::CatalogVariant::cat2;
    int topLot = 1;     // lot on row 5
    int bottomLot = 1;  // last lot drawn

    const ReportLot& lot(int index) const { return lots.at(static_cast<std::size_t>(index - 1)); }
};

}  // namespace th::reports
