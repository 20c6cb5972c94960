// Reading the keys, multipliers and prices of "CATALOG.POR" at the start,
// and writing changed multipliers and prices back when the program is
// left, with the local checks of every failure.
//
// The catalog is rewritten whole and at once (Files::replaceFile), with the
// same bytes an in-place write of the changed fields would leave, so a
// write that fails leaves the stored catalog as it was.
#pragma once

#include <string_view>

namespace th::trans {

struct Session;

inline constexpr std::string_view kCatalogName = "CATALOG.POR";
inline constexpr std::string_view kCatalogUnusable = "Catalog is unuseable-probably defective!";

enum class CatalogPass {
    Stamp,  // pass 0: stamp a fresh diskette identifier, take the header facts
    Keys,   // pass 1: the keys of every entry, from the stamped diskette
};

enum class CatalogResult {
    Done,
    Cancelled,  // Esc at a diskette or drive prompt
    Defective,  // "Catalog is unuseable-probably defective!" is showing
};

CatalogResult loadCatalogKeys(Session& session, CatalogPass pass);

// Nothing to do unless a multiplier or price was changed. Done or Cancelled.
CatalogResult updateCatalog(Session& session);

}  // namespace th::trans
