// Prices from a CSV file stored in the price histories of one security or,
// for a broker's quote download with a Symbol column, of each security it
// names: the rows read and planned as the historical data entry program
// imports them, then the catalog's current price set as daily price input
// sets it. Nothing is stored while any row is bad, unless the command says
// to skip the bad rows; every file is replaced whole, and several under
// the intent record, so that an interruption leaves all or none of them.
#pragma once

#include <string>

#include "cli/data_directory.h"
#include "cli/options.h"

namespace th::cli {

// The summary for standard output; the bad rows go to standard error.
std::string importPrices(const DataDirectory& directory, const Options& options);

}  // namespace th::cli
