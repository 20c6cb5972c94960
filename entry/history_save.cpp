#include "entry/history_save.h"

#include <optional>
#include <string>

#include "data/access/catalog_file.h"
#include "data/access/price_ring_file.h"
#include "entry/history_session.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "rules/current_price.h"
#include "rules/weekly_transfer.h"

namespace th::entry {
namespace {

// As daily price input sets it, from a daily history. A catalog that
// cannot be written leaves the price history saved all the same.
void followNewestClose(HistorySession& session) {
    const select::PriceRecord& newest = session.ring.newest();
    const select::PriceRecord before = session.storedNewest;
    session.storedNewest = newest;
    if (session.letter != select::PriceLetter::Daily) return;
    const std::optional<double> price = update::currentPriceAfterSave(before, newest);
    if (!price) return;
    select::CatalogTable& catalog = session.catalog;
    catalog.slots[static_cast<std::size_t>(catalog.selectedIndex)].setCurrentPrice(*price);
    catalog.fieldsModified = true;
    if (select::writeCatalog(session.module, catalog) != select::CatalogWrite::Written)
        kit::showMessage(session.module, "Current price not stored in catalog.");
}

// The weekly file's weeks without a price from the daily records saved,
// as price input's transfer makes them. The daily file is saved whatever
// becomes of the weekly one.
void buildWeekly(HistorySession& session) {
    if (!session.buildWeekly) return;
    session.buildWeekly = false;
    kit::Module& module = session.module;
    const select::SecurityRecord& security = session.catalog.entry(session.catalog.selectedIndex);
    const std::optional<std::string> name =
        select::priceFileName(module, select::PriceLetter::Weekly, security, session.catalog.variant);
    if (!name) return;
    select::RingRead read = select::readPriceRing(module, *name);
    if (read.result != select::RingRead::Result::Read) {
        kit::showMessage(module, "Weekly records not built.");
        return;
    }
    if (update::transferWeeks(session.ring, *read.ring) == 0) return;
    if (select::writePriceRing(module, *name, *read.ring) != select::RingWrite::Written)
        kit::showMessage(module, "Weekly records not built.");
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
    afterHistorySaved(session);
    return HistorySave::Saved;
}

void afterHistorySaved(HistorySession& session) {
    followNewestClose(session);
    buildWeekly(session);
}

}  // namespace th::entry
