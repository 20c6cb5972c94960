// The reports program's steps from the collected lots on, as the
// benchmarks drive them over a headless terminal.
#pragma once

#include "platform/headless/headless_platform.h"
#include "reports/price_lookup.h"
#include "reports/report_screen.h"
#include "reports/report_session.h"

namespace bench {

// The lots' figures, with their prices read from the price files as the
// program reads them.
inline void computeLotsFromPriceFiles(th::reports::ReportSession& session) {
    using namespace th::reports;
    const PriceFetch fetch = [&session](const ReportLot& lot, PriceNeeds needs, CachedPrices& prices) {
        return getPrices(session, lot, needs, prices);
    };
    computeLots(session.lots, session.selection, fetch, session.totals);
}

// The first report screen; the program then waits for a key, which the
// script does not have.
inline void showFirstReportScreen(th::reports::ReportSession& session) {
    try {
        th::reports::runReportScreen(session);
    } catch (const th::platform::ScriptEnded&) {
    }
}

}  // namespace bench
