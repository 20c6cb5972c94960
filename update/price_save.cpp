/*
 * Saves the typed rows one by one: the diskette is checked, the file read again, the day stored in
 * the ring and the ring written back. A row's typed flag falls only after its file is written, so
 * a row that failed or was not reached is tried again by the next call. A refused row lets the
 * following ones go on, while giving up ends the loop. Changes to the catalog gather in memory and
 * are written once, after the loop.
 */
#include "update/price_save.h"

#include <string>
#include <string_view>

#include "data/access/catalog_file.h"
#include "data/access/price_history.h"
#include "data/access/price_ring_file.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/values/rounding.h"
#include "update/input_session.h"

namespace th::update {
namespace {

using select::PriceRing;

enum class RowSave { Saved, NotSaved, GivenUp };

// After the message on row 25: the symbol on row 23 and a wait for a key.
void reportNotSaved(kit::Module& module, const PriceRow& row) {
    kit::waitAfterMessage(module, "The prices of " + row.symbol + " have not been saved.");
    kit::clearRows(module, kit::kProgressRow);
}

RowSave refuse(kit::Module& module, const PriceRow& row, std::string_view message) {
    kit::showMessage(module, message);
    reportNotSaved(module, row);
    return RowSave::NotSaved;
}

// The security's current price, when the close went onto the newest day.
void setCurrentPrice(InputSession& session, const PriceRow& row) {
    select::CatalogTable& catalog = session.catalog;
    const int index = catalog.find(row.key);
    // Catalog entries count from 1, so a lower index means that the key was not found.
    if (index < 1) return;
    // A close of 12.3456 becomes the current price 12.346, while the price file was given the
    // close as typed.
    catalog.slots[static_cast<std::size_t>(index)].setCurrentPrice(kit::roundThousandths(row.close));
    // This flag makes saveTypedPrices write the catalog after its loop.
    catalog.fieldsModified = true;
}

RowSave saveRow(InputSession& session, PriceRow& row) {
    kit::Module& module = session.module;
    kit::clearRows(module, kit::kProgressRow);
    kit::showProgress(module, "One moment please, saving the prices of " + row.symbol + " ...");
    if (row.fileName.empty()) return refuse(module, row, select::kImproperSymbol);
    // Checked before the read, so that a file of the same name on another diskette is neither read
    // nor replaced.
    if (!select::sameDataDiskette(module, session.catalog)) return RowSave::GivenUp;
    select::RingRead read = select::readPriceRing(module, row.fileName);
    switch (read.result) {
        case select::RingRead::Result::Read: break;
        case select::RingRead::Result::Missing: return refuse(module, row, select::kPriceHistoryMissing);
        case select::RingRead::Result::Defective: return refuse(module, row, select::kPriceHistoryDefective);
        case select::RingRead::Result::GivenUp: return RowSave::GivenUp;
    }
    PriceRing& ring = *read.ring;
    // Only the copy in memory changes here; a refused day leaves the file on disk as it was. The
    // answer goes into row.fit because refusal() takes its words from there.
    row.fit = ring.store(session.date, row.close, row.high, row.low, row.volume);
    if (row.fit != PriceRing::Fit::Stored)
        return refuse(module, row, row.symbol + ": " + std::string(row.refusal()));
    switch (select::writePriceRing(module, row.fileName, ring)) {
        case select::RingWrite::Written: break;
        case select::RingWrite::NoRoom: reportNotSaved(module, row); return RowSave::NotSaved;
        case select::RingWrite::GivenUp: return RowSave::GivenUp;
    }
    row.typed = false;
    // Taken from the ring after the store, so the test below sees the new state. A Friday stored
    // after a newest Thursday is now the newest day and sets the current price; a Wednesday
    // corrected in the same file does not.
    row.newestDate = ring.newest().date();
    row.newestClose = ring.newest().price();
    if (session.letter == select::PriceLetter::Daily && row.newestDate == session.date)
        setCurrentPrice(session, row);
    return RowSave::Saved;
}

}  // namespace

SaveResult saveTypedPrices(InputSession& session) {
    kit::Module& module = session.module;
    SaveResult result = SaveResult::AllSaved;
    for (PriceRow& row : session.rows) {
        if (!row.typed) continue;
        const RowSave saved = saveRow(session, row);
        if (saved == RowSave::GivenUp) {
            result = SaveResult::GivenUp;
            break;
        }
        // A later row that is saved does not turn the result back to AllSaved.
        if (saved == RowSave::NotSaved) result = SaveResult::SomeNotSaved;
    }
    kit::clearRows(module, kit::kProgressRow);
    // This runs after giving up too, since rows saved before that may already have changed current
    // prices in memory.
    if (session.catalog.fieldsModified &&
        select::writeCatalog(module, session.catalog) != select::CatalogWrite::Written) {
        kit::showMessage(module, "Current prices not stored in catalog.");
        // GivenUp is kept, as it tells the caller more than SomeNotSaved.
        if (result == SaveResult::AllSaved) result = SaveResult::SomeNotSaved;
    }
    return result;
}

}  // namespace th::update
