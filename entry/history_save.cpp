#include "entry/history_save.h"

#include "data/access/catalog_file.h"
#include "data/access/price_ring_file.h"
#include "entry/history_session.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/values/rounding.h"

namespace th::entry {
namespace {

// As daily price input sets it: the close of the newest day, rounded to
// thousandths, when that day or its close is new. A catalog that cannot be
// written leaves the price history saved all the same.
void followNewestClose(HistorySession& session) {
    const select::PriceRecord& newest = session.ring.newest();
    const select::PriceRecord before = session.storedNewest;
    session.storedNewest = newest;
    if (session.letter != select::PriceLetter::Daily || !newest.hasPrice()) return;
    if (newest.date() == before.date() && newest.price() == before.price()) return;
    select::CatalogTable& catalog = session.catalog;
    catalog.slots[static_cast<std::size_t>(catalog.selectedIndex)].setCurrentPrice(
        kit::roundThousandths(newest.price()));
    catalog.fieldsModified = true;
    if (select::writeCatalog(session.module, catalog) != select::CatalogWrite::Written)
        kit::showMessage(session.module, "Current price not stored in catalog.");
}

}  // namespace

HistorySave saveHistory(HistorySession& session) {
    if (!session.changed) return HistorySave::Saved;
    kit::Module& module = session.module;
    if (!select::sameDataDiskette(module, session.catalog)) return HistorySave::NotSaved;
    kit::showProgress(module, "One moment please, writing the price history of " + session.symbol + " ...");
    const select::RingWrite written = select::writePriceRing(module, session.fileName, session.ring);
    kit::clearRows(module, kit::kProgressRow);
    if (written != select::RingWrite::Written) {
        kit::waitAfterMessage(module, "The changes have not been saved.");
        return HistorySave::NotSaved;
    }
    session.changed = false;
    followNewestClose(session);
    return HistorySave::Saved;
}

}  // namespace th::entry
