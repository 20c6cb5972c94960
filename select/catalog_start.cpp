/*
 * Brings the catalog into the caller's table at start-up, or makes an empty one with the user's
 * help. The reading loop hands a missing catalog to the creation dialog, whose answer either ends
 * the loop or sends it back to read another diskette. The dialog builds the new catalog apart and
 * copies it to the caller's table once it is written, so a failed write leaves that table alone.
 */
#include "select/catalog_start.h"

#include "data/access/catalog_file.h"
#include "kit/capacity_question.h"
#include "kit/colours.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/typed_entry.h"
#include "platform/dos_names.h"

namespace th::select {
namespace {

// The lowest value that rounding leaves as it is: 15 / 16 is 0, and 0 * 16 + 15 is 15.
constexpr int kSmallestMaximum = 15;

// The question for the maximum, rows 21-24.
int askMaximum(kit::Module& module) {
    return kit::askCapacity(module, {21, kSmallestMaximum, kMaxCatalogEntries,
                                     "can type in a smaller value if space on diskette is limited.)", "***WARNING***",
                                     kit::enterNumber});
}

CatalogTable emptyCatalog(int maximum) {
    CatalogTable table;
    table.maxEntries = maximum;
    table.entriesModified = true;
    table.newCatalog = true;
    return table;
}

}  // namespace

// Integer division drops the remainder, so 100 gives 6 * 16 + 15 = 111, 16 gives 31, and 127 stays
// 127.
int roundedMaximum(int requested) { return requested / 16 * 16 + 15; }

CatalogCreation createCatalog(kit::Module& module, CatalogTable& table) {
    for (;;) {
        kit::clearRows(module, 21);
        module.console.printAt(22, 1, "Are you starting a new catalog file");
        const bool starting = kit::askYesNo(module);
        if (module.escPressed) {
            kit::clearRows(module, 22);
            return CatalogCreation::LeaveForMenu;
        }
        if (!starting) {
            return kit::wrongDiskPrompt(module) ? CatalogCreation::LeaveForMenu : CatalogCreation::ReadAgain;
        }

        kit::clearRows(module, 22);
        const int requested = askMaximum(module);
        // Zero is taken as no answer: the dialog goes back to its first question with nothing
        // created.
        if (requested == 0) continue;
        kit::clearRows(module, 21);
        CatalogTable created = emptyCatalog(roundedMaximum(requested));
        if (writeCatalog(module, created) == CatalogWrite::Written) {
            table = created;
            return CatalogCreation::Created;
        }
    }
}

CatalogStart openCatalog(kit::Module& module, CatalogTable& table) {
    // A data path that no file name may follow (a damaged control file)
    // is no usable path: the master menu asks for another.
    if (!platform::parseDosName(catalogFileName(module))) return CatalogStart::LeaveForMenu;
    for (;;) {
        // The second pass runs if the first succeeded and overwrites its result, so the one switch
        // below judges both.
        CatalogRead read = readCatalog(module, table, CatalogPass::HeaderOnly);
        if (read == CatalogRead::Read) read = readCatalog(module, table, CatalogPass::Full);
        switch (read) {
            case CatalogRead::Read: return CatalogStart::Ready;
            case CatalogRead::Defective:
            case CatalogRead::Abandoned: return CatalogStart::LeaveForMenu;
            case CatalogRead::Missing: break;
        }
        switch (createCatalog(module, table)) {
            case CatalogCreation::Created: return CatalogStart::Ready;
            case CatalogCreation::LeaveForMenu: return CatalogStart::LeaveForMenu;
            case CatalogCreation::ReadAgain: break;
        }
    }
}

}  // namespace th::select
