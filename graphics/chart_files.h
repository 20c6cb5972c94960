// What the chart reads, and only reads: the catalog handed over by stock
// select and the price history files of its securities. Each read first
// makes sure the data diskette is the one stock select stamped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/catalog_table.h"
#include "graphics/chart_series.h"

namespace th::kit {
class Module;
}

namespace th::graphics {

inline constexpr std::string_view kNoPrices = "No prices in this price history.";

enum class CatalogLoad { Read, Failed, GivenUp };

// The catalog whose diskette identifier is the control record's
// catalogDiskId. Failed: defective, the message shown.
CatalogLoad loadCatalog(kit::Module& module, select::CatalogTable& catalog);

struct SeriesLoad {
    enum class Result {
        Read,
        Missing,    // "Price history missing from data disk." shown
        Defective,  // "File DXYZ.QXP is defective." shown
        NoPrices,   // kNoPrices shown
        GivenUp,    // Esc at a prompt
    } result = Result::Missing;
    ChartSeries series;
};

// The security's file of that letter, with a price in at least one record.
SeriesLoad loadSeries(kit::Module& module, const select::CatalogTable& catalog, int index,
                      select::PriceLetter letter);

}  // namespace th::graphics
