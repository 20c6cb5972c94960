/*
 * Turns the rows of a price file into new images of the price histories and the catalog, and
 * stores them as one change. securitiesOf groups the rows by symbol; importPrices then looks each
 * symbol up in the catalog, reads its history and plans the rows against it in memory. Once all
 * securities are through, the bad rows are weighed and the changed images listed for writeAll,
 * with the catalog last. That order matters, because the last file in the list decides whether the
 * import counts.
 */
#include "cli/price_import.h"

#include <cstdio>
#include <optional>
#include <vector>

#include "cli/failure.h"
#include "data/access/catalog_file.h"
#include "data/catalog_table.h"
#include "data/csv/history_import.h"
#include "data/csv/price_csv.h"
#include "data/price_format.h"
#include "data/price_ring.h"
#include "kit/intent_record.h"
#include "platform/dos_names.h"
#include "platform/error_codes.h"
#include "rules/current_price.h"

namespace th::cli {
namespace {

using platform::Place;
namespace err = platform::err;

// One security's rows and what storing them does to its price history.
struct SecurityImport {
    std::string symbol;
    csv::PriceCsv csv;
    int entry = 0;  // in the catalog table
    // This and the two fields below are filled once the symbol is found in the catalog and its
    // history read. A security the catalog lacks keeps them empty, and the absent plan is what
    // later passes over it.
    std::string fileName = {};
    std::vector<std::uint8_t> stored = {};
    std::optional<csv::ImportPlan> plan = {};
};

// The rows of the file by security: all of them for --symbol, else as its
// Symbol column groups them. Rows of no security are bad rows.
std::vector<SecurityImport> securitiesOf(const Options& options, const std::vector<std::uint8_t>& text,
                                         std::vector<std::string>& badRows) {
    const std::string& file = options.priceFile;
    std::vector<SecurityImport> securities;
    std::string missing;
    if (options.symbol) {
        securities.push_back({.symbol = *options.symbol, .csv = csv::readPriceCsv(text)});
        missing = securities.front().csv.missingColumn;
    } else {
        csv::SymbolPriceCsv grouped = csv::readSymbolPriceCsv(text);
        missing = grouped.missingColumn;
        badRows = grouped.badRows;
        for (auto& [symbol, prices] : grouped.securities)
            securities.push_back({.symbol = symbol, .csv = std::move(prices)});
    }
    if (missing == "Symbol")
        throw Failure(file + " has no Symbol column: name its security with --symbol", kUsageFailure);
    if (!missing.empty()) throw Failure(file + " has no " + missing + " column.");
    return securities;
}

// Entries count from 1, which leaves 0 free to mean that no entry has the symbol. The given symbol
// is compared as it stands, case and spaces included.
int catalogIndex(const select::CatalogTable& catalog, const std::string& symbol) {
    for (int index = 1; index <= catalog.entryCount; ++index)
        if (catalog.entry(index).trimmedSymbol(catalog.variant) == symbol) return index;
    return 0;
}

std::string countText(int count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

struct FileWrite {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Writes the files whole; several go through temporary files under the
// intent record, decided by the last write (the catalog's when it is one
// of them). A refusal before the deciding write changes nothing.

void writeAll(const DataDirectory& directory, const std::vector<FileWrite>& writes) {
    // The list must hold at least one write, as writes.back() needs an element; importPrices
    // checks that before the call.
    platform::Files& files = directory.platform.files();
    const auto refuse = [](const std::string& name, int error) {
        throw Failure("nothing stored: " + platform::fileNamePart(name) + ": " + fileErrorText(error));
    };
    if (writes.size() == 1) {
        if (const int error = files.replaceFile(Place::Data, writes[0].name, writes[0].bytes))
            refuse(writes[0].name, error);
        return;
    }
    const FileWrite& deciding = writes.back();
    kit::IntentRecord intent(files, directory.dataPath, deciding.name);
    std::vector<std::string> temporaries;
    // Each file but the last gets a temporary at its own index: of three writes, writes[0] goes to
    // QXIMP0.$$$, writes[1] to QXIMP1.$$$, and writes[2] straight to its place.
    for (std::size_t i = 0; i + 1 < writes.size(); ++i) {
        // A DOS name of the data directory that no program gives a file.
        temporaries.push_back(directory.fileName("QXIMP" + std::to_string(i) + ".$$$"));
    }
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        // The record names the temporary before it exists. The other way round, an interruption
        // between the two steps would leave a file the record does not know of.
        if (!intent.willCreate(temporaries[i])) {
            intent.undo();
            throw Failure("nothing stored: " + std::string(kit::kIntentNotWritten));
        }
        if (const int error = files.replaceFile(Place::Data, temporaries[i], writes[i].bytes)) {
            intent.undo();
            refuse(writes[i].name, error);
        }
    }
    // The moves are noted here, not made: the old price files stay in place until the deciding
    // write has succeeded, so that a refusal can still be undone.
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        if (!intent.thenMoveOver(temporaries[i], writes[i].name)) {
            intent.undo();
            throw Failure("nothing stored: " + std::string(kit::kIntentNotWritten));
        }
    }
    if (const int error = files.replaceFile(Place::Data, deciding.name, deciding.bytes)) {
        intent.undo();
        refuse(deciding.name, error);
    }
    // Decided: what is left is done again at the next start if it fails now.
    for (std::size_t i = 0; i < temporaries.size(); ++i) {
        // The old file goes first because a DOS rename does not replace an existing one; a file
        // already gone is no error. A failure here throws without undo(), since the deciding file
        // already holds its new contents, and without finish(), since moves are still outstanding.
        const int removed = files.remove(Place::Data, writes[i].name);
        if ((removed != err::kOk && removed != err::kFileNotFound) ||
            files.rename(Place::Data, temporaries[i], writes[i].name) != err::kOk)
            throw Failure("the prices are stored, but " + platform::fileNamePart(writes[i].name) +
                          " is not yet in place: start the suite to finish it");
    }
    // Comes after the last rename: finishing sooner would give up the record of moves still to be
    // made.
    intent.finish();
}

}  // namespace

std::string importPrices(const DataDirectory& directory, const Options& options) {
    std::vector<std::uint8_t> text;
    if (const auto failed = directory.platform.readHostFile(options.priceFile, text))
        throw Failure("cannot read " + options.priceFile + ": " + *failed);
    std::vector<std::string> badRows;
    std::vector<SecurityImport> securities = securitiesOf(options, text, badRows);

    // Kept beside the decoded table, as catalogImage builds the new file from both.
    const auto catalogBytes = directory.read(select::kCatalogName);
    if (!catalogBytes) throw Failure(select::catalogMissing());
    select::CatalogTable catalog;
    if (select::loadCatalog(catalog, *catalogBytes) == select::CatalogCheck::Defective)
        throw Failure(std::string(select::kCatalogName) + ": " + std::string(select::kCatalogDefective));

    const select::PriceLetter letter = options.weekly ? select::PriceLetter::Weekly : select::PriceLetter::Daily;
    for (SecurityImport& security : securities) {
        security.entry = catalogIndex(catalog, security.symbol);
        if (security.entry == 0) {
            // A symbol from --symbol ends the import, as there is no other security. One from the
            // Symbol column becomes one bad entry with its row count, such as "12 rows of ABC: not
            // in the catalog".
            if (options.symbol) throw Failure(security.symbol + " is not in the catalog");
            badRows.push_back(countText(security.csv.rowsRead, "row", "rows") + " of " + security.symbol +
                              ": not in the catalog");
            continue;
        }
        for (const std::string& bad : security.csv.badRows) badRows.push_back(bad + " (" + security.symbol + ")");
        // Without a name nothing is read, so stored is empty as well, and the message below shows
        // the symbol in the file name's place.
        const auto name =
            select::priceFileName(directory.dataPath, letter, catalog.entry(security.entry), catalog.variant);
        const auto stored = name ? directory.readNamed(*name) : std::nullopt;
        const std::string shown = name ? platform::fileNamePart(*name) : security.symbol;
        if (!stored) throw Failure(security.symbol + " has no price history " + shown);
        const std::optional<select::PriceRing> ring = select::PriceRing::fromFile(*stored);
        if (!ring) throw Failure(shown + " is damaged: it holds no price history");
        security.fileName = *name;
        security.stored = *stored;
        security.plan = csv::planImport(*ring, security.csv);
    }
    // Printed ahead of the check, so that the rows at fault are shown even when the import is
    // refused because of them.
    for (const std::string& bad : badRows) directory.platform.writeError(options.priceFile + ": " + bad + "\n");
    if (!badRows.empty() && !options.skipBad)
        throw Failure("nothing stored: " + countText(static_cast<int>(badRows.size()), "bad row", "bad rows") +
                      " (--skip-bad stores the others)");

    std::vector<FileWrite> writes;
    std::string summary = "Prices of " + options.priceFile + " in the " + (options.weekly ? "weekly" : "daily") +
                          " price histories:\n";
    std::string currentPrices;
    for (const SecurityImport& security : securities) {
        if (!security.plan) continue;
        const csv::ImportPlan& plan = *security.plan;
        summary += "  " + security.symbol + ": " + countText(security.csv.rowsRead, "row", "rows") + ", " +
                   std::to_string(plan.toStore) + " stored, " + std::to_string(plan.outside) +
                   " outside the history, " + std::to_string(security.csv.badRows.size()) + " bad\n";
        std::vector<std::uint8_t> image = plan.ring.image();
        // An unchanged history is not written and leaves the catalog's current price alone; its
        // summary line is already added.
        if (image == security.stored) continue;
        writes.push_back({security.fileName, std::move(image)});
        if (options.weekly) continue;
        // These bytes gave a ring in the first loop, so the result can be dereferenced unchecked.
        // The newest prices before and after the import go in; no result leaves the catalog's
        // price as it is.
        const std::optional<double> price = update::currentPriceAfterSave(
            select::PriceRing::fromFile(security.stored)->newest(), plan.ring.newest());
        if (!price) continue;
        catalog.slots[static_cast<std::size_t>(security.entry)].setCurrentPrice(*price);
        // Setting the price would not store it by itself: the check after the loop goes by this
        // flag.
        catalog.fieldsModified = true;
        char shown[32];
        std::snprintf(shown, sizeof shown, "%.3f", *price);
        currentPrices += (currentPrices.empty() ? "" : ", ") + security.symbol + " " + shown;
    }
    // Added last to be the deciding write. Two changed daily histories and a new current price
    // make three writes, two of them through temporaries.
    if (catalog.fieldsModified) {
        writes.push_back({directory.fileName(select::kCatalogName),
                          select::catalogImage(catalog, *catalogBytes, directory.today())});
    }
    if (!writes.empty()) writeAll(directory, writes);
    if (!badRows.empty())
        summary += countText(static_cast<int>(badRows.size()), "bad row", "bad rows") + " skipped\n";
    if (!currentPrices.empty()) summary += "Current prices in the catalog: " + currentPrices + "\n";
    if (writes.empty()) summary += "Nothing to store: the price histories hold these prices already.\n";
    return summary;
}

}  // namespace th::cli
