// Reading and writing "CATALOG.POR" in the data directory, with the local
// checks of every failure: messages, diskette prompts and retries.
//
// The file is always rewritten whole and at once (Files::replaceFile), so
// a write that fails for any reason leaves the stored catalog as it was.
// Every write first reads the stored header back and refuses a file whose
// diskette identifier differs from the one stamped at the module's start:
// another diskette has been put in the drive.
#pragma once

#include <string>
#include <string_view>

#include "data/catalog_table.h"

namespace th::kit {
class Module;
}

namespace th::select {

inline constexpr std::string_view kCatalogMissing = "File CATALOG.POR missing from data disk.";
inline constexpr std::string_view kCatalogDefective = "Catalog is defective or is too big!";

// The data path of the control record, trailing blanks cut, + "CATALOG.POR".
std::string catalogFileName(const kit::Module& module);

enum class CatalogPass {
    HeaderOnly,  // at module start: check the header and stamp a fresh diskId
    Full,        // then: the whole catalog into the table
};

enum class CatalogRead {
    Read,
    Missing,    // "File CATALOG.POR missing from data disk." has been shown
    Defective,  // shown, and the user has pressed Enter or Esc
    Abandoned,  // the user gave up at a prompt (escPressed)
};

// The header-only pass takes the header into the table and stamps the file
// and the table with a new nonzero diskId; the full pass requires the
// stored diskId to be the table's, then reads the header and the entries.
[[nodiscard]] CatalogRead readCatalog(kit::Module& module, CatalogTable& table, CatalogPass pass);

enum class CatalogWrite { Written, Abandoned };

// Writes the table back: the header always, the entries when
// entriesModified or fieldsModified (lastUpdated becomes today only for
// entriesModified). A new catalog is only written where no catalog exists.
// After an abandoned write the table is as before, entriesModified
// included, so the next write tries again.
[[nodiscard]] CatalogWrite writeCatalog(kit::Module& module, CatalogTable& table);

// Before a price history file is created, resized, renamed or removed: the
// catalog on disk must still carry the diskette identifier stamped at the
// module's start, else another diskette is in the drive ("Wrong disk in
// drive, or missing file." and the data-diskette prompt; Enter looks again).
// False when the user gives up.
[[nodiscard]] bool sameDataDiskette(kit::Module& module, const CatalogTable& table);

}  // namespace th::select
