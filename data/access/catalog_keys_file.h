// The transactions program's use of the catalog: its keys, multipliers and
// prices read at the start, and changed multipliers and prices written back
// when the program is left, with the local checks of every failure.
//
// The catalog is rewritten whole and at once (Files::replaceFile), with the
// same bytes an in-place write of the changed fields would leave, so a
// write that fails leaves the stored catalog as it was.
#pragma once

#include "data/catalog_keys.h"

namespace th::kit {
class Module;
}

namespace th::trans {

enum class CatalogPass {
    Stamp,  // pass 0: stamp a fresh diskette identifier, take the header facts
    Keys,   // pass 1: the keys of every entry, from the stamped diskette
};

enum class CatalogResult {
    Done,
    Cancelled,  // Esc at a diskette or drive prompt
    Defective,  // select::kCatalogUnusable is showing
};

CatalogResult loadCatalogKeys(kit::Module& module, CatalogKeys& keys, CatalogPass pass);

// Nothing to do unless a multiplier or price was changed. Done or Cancelled.
CatalogResult updateCatalog(kit::Module& module, CatalogKeys& keys);

}  // namespace th::trans
