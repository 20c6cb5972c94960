#include "select/catalog_start.h"

#include "kit/colours.h"
#include "kit/data_disk.h"
#include "kit/entry.h"
#include "kit/module.h"
#include "kit/number_mask.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "platform/dos_names.h"
#include "select/access/catalog_file.h"

namespace th::select {
namespace {

constexpr int kSmallestMaximum = 15;

// Rows 21-24 of the question for the maximum; the answer is typed at row
// 21, column 62.
void printMaximumQuestion(kit::Module& module) {
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    console.printAt(21, 1, "What is the maximum number of entries you will want (15-");
    console.print(kit::formatNumber(kMaxCatalogEntries, "###)?"));
    console.printAt(22, 1, "(Press Enter by itself for the default, which is ");
    console.print(kit::formatNumber(kMaxCatalogEntries, "###"));
    console.print(".  Or you");
    console.printAt(23, 1, "can type in a smaller value if space on diskette is limited.)");
    kit::printInRole(module, kit::Role::SteadyMessage, 24, 1, "***WARNING***");
    console.print(" Once specified, this number cannot be changed!");
}

// The number typed, 127 for Enter alone, or 0 after Esc.
int askMaximum(kit::Module& module) {
    printMaximumQuestion(module);
    module.console.locate(21, 62);
    const kit::NumberEntry entry = kit::enterNumber(module, kSmallestMaximum, kMaxCatalogEntries, true);
    if (entry.length < 0) return 0;
    return entry.length == 0 ? kMaxCatalogEntries : static_cast<int>(entry.value);
}

CatalogTable emptyCatalog(int maximum) {
    CatalogTable table;
    table.maxEntries = maximum;
    table.entriesModified = true;
    table.newCatalog = true;
    return table;
}

}  // namespace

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
            kit::showMessage(module, kit::kWrongDisk);
            return kit::dataDiskPrompt(module) ? CatalogCreation::LeaveForMenu : CatalogCreation::ReadAgain;
        }

        kit::clearRows(module, 22);
        const int requested = askMaximum(module);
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
