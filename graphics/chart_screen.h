// The chart screen: the chart of rows 1-23, the commands on row 24 and the
// record under the cursor on row 25, and the loop over the command keys.
#pragma once

#include <optional>

#include "data/catalog_table.h"
#include "graphics/chart_series.h"
#include "graphics/chart_window.h"
#include "graphics/graph_colours.h"

namespace th::kit {
class Module;
}

namespace th::graphics {

struct ChartSession {
    explicit ChartSession(kit::Module& module) : module(module) {}

    kit::Module& module;
    select::CatalogTable catalog;
    int security = 0;  // the catalog entry charted
    select::PriceLetter letter = select::PriceLetter::Daily;
    ChartSeries series;
    GraphColours colours;
};

// Runs until the user leaves for the master menu.
[[noreturn]] void runChartScreen(ChartSession& session);

}  // namespace th::graphics
