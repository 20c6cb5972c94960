// The reports program's steps from the collected lots on, as the
// benchmarks drive them over a headless terminal.
#pragma once

#include <string>
#include <vector>

#include "bench/report_data.h"
#include "kit/colours.h"
#include "kit/module.h"
#include "kit/typed_entry.h"
#include "platform/headless/headless_platform.h"
#include "platform/headless/sandbox.h"
#include "reports/price_lookup.h"
#include "reports/report_screen.h"
#include "reports/report_session.h"
#include "reports/traits.h"

namespace bench {

// The reports benchmarks' selection over that many securities in a
// sandbox, its portfolios named in the control record, for the reports
// program's steps run headless.
struct HeadlessSelection {
    explicit HeadlessSelection(int securities, reportdata::Sales sales = reportdata::Sales::None)
        : module(platform, th::reports::kTraits) {
        module.colours = th::kit::colourScheme(0);
        module.today = th::kit::todayDateNumber(module);
        std::vector<std::string> read;
        for (const auto& [name, bytes] : reportdata::reportData(securities, read, sales))
            sandbox.write(name, bytes);
        for (int k = 0; k < reportdata::kPortfolios; ++k)
            module.control.setReportPortfolio(k, reportdata::portfolioName(k));
    }

    th::platform::Sandbox sandbox;
    th::platform::HeadlessPlatform platform{sandbox.settings()};
    th::kit::Module module;
};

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
