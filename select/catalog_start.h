// Taking the catalog in at the module's start, and the dialog that creates
// a new one when the data directory has none.
#pragma once

#include "data/catalog_table.h"

namespace th::kit {
class Module;
}

namespace th::select {

enum class CatalogStart {
    Ready,         // the table holds the catalog (an empty one when just created)
    LeaveForMenu,  // given up or defective: back to the master menu with "S"
};

// The header-only pass, then the full read, or the creation dialog when the
// catalog is missing.
CatalogStart openCatalog(kit::Module& module, CatalogTable& table);

enum class CatalogCreation {
    Created,       // written; the table is the empty catalog
    LeaveForMenu,  // Esc: back to the master menu with "S"
    ReadAgain,     // the user has put in another diskette: read from the start
};

// "Are you starting a new catalog file", the maximum number of entries,
// and the write of the empty catalog.
CatalogCreation createCatalog(kit::Module& module, CatalogTable& table);

// The maximum a new catalog gets for the number typed (15-127): raised to
// the next value of the form 16k + 15.
int roundedMaximum(int requested);

}  // namespace th::select
