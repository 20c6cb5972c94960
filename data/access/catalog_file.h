// Reading and writing the catalog in the data directory, with the local
// checks of every failure: messages, diskette prompts and retries. Every
// program reads the stored catalog through readCatalogFile, and stamps it
// through stampCatalog; what the bytes mean is the layouts' business.
//
// The file is always rewritten whole and at once (Files::replaceFile), so
// a write that fails for any reason leaves the stored catalog as it was.
// Every write first reads the stored header back and refuses a file whose
// diskette identifier differs from the one stamped at the module's start:
// another diskette has been put in the drive.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/access/data_file.h"
#include "data/catalog_table.h"

namespace th::kit {
class Module;
}

namespace th::select {

// The message for a catalog missing from the data directory.
std::string catalogMissing();
inline constexpr std::string_view kCatalogDefective = "Catalog is defective or is too big!";
inline constexpr std::string_view kCatalogUnusable = "Catalog is unuseable-probably defective!";

// The data path of the control record, trailing blanks cut, + the catalog's name.
std::string catalogFileName(const kit::Module& module);

// What a read of the stored catalog takes for the catalog it wants.
struct CatalogReading {
    int location = 0;  // of the fatal error screen
    // The diskette identifier stamped at the module's start: a catalog of a
    // known kind that carries another is another diskette's ("Wrong disk
    // in drive, or missing file." and the diskette prompt; Enter reads
    // again). Nothing before the stamp.
    std::optional<std::int16_t> diskId;
    // A catalog of no known kind counts as another diskette's as well
    // (before a write); else the caller's decoding finds it defective.
    bool knownKindOnly = false;
    // A missing catalog is asked for like another diskette's; else it is
    // reported as Missing.
    bool askForMissing = false;
    // Shown before every attempt, such as a progress line.
    std::function<void()> beforeEachRead;
};

// The reading of a catalog that must be the one stamped with diskId: any
// other, of no known kind or missing, is another diskette's.
CatalogReading guardedReading(int location, std::int16_t diskId);

// Read, Missing (only when not askForMissing; no message shown) or GivenUp.
using CatalogFetch = kit::WholeRead;

// The one read of the stored catalog: the whole file with the drive
// prompts and retries and the diskette check of `reading`.
[[nodiscard]] CatalogFetch readCatalogFile(kit::Module& module, const CatalogReading& reading,
                                           std::vector<std::uint8_t>& file);

// What the test of a data path not yet stored found of its catalog.
struct CatalogProbe {
    enum class Result {
        Reached,       // the directory exists; catalogCount is its catalog's count (0 if none)
        PathNotFound,  // no such directory
        Refused,       // the disk refused the open (full, too many files, no access)
        NotReady,      // the drive is not ready
    } result = Result::Reached;
    int catalogCount = 0;
};

// Opens path + the catalog's name and reads the count of securities in its
// header; a catalog that the open had to create is deleted again. Shows no
// message; any other failure goes to the fatal error screen.
[[nodiscard]] CatalogProbe probeCatalog(kit::Module& module, std::string_view path);

enum class CatalogStamp {
    Written,  // diskId is the new identifier, on the file and in `file`
    NoRoom,   // "Data disk is full!" or "Directory is full on data diskette!" shown
    Retry,    // a prompt answered with Enter: the caller reads again
    GivenUp,  // ... with Esc
};

// Stamps the catalog read as `file` with a fresh identifier and writes its
// header record back in place, so that a start needs no room for a second
// copy of the catalog.
[[nodiscard]] CatalogStamp stampCatalog(kit::Module& module, std::vector<std::uint8_t>& file, int location,
                                        std::int16_t& diskId);

enum class CatalogPass {
    HeaderOnly,  // at module start: check the header and stamp a fresh diskId
    Full,        // then: the whole catalog into the table
};

enum class CatalogRead {
    Read,
    Missing,    // catalogMissing() has been shown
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
