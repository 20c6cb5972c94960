#include "entry/history_save.h"

#include "data/access/catalog_file.h"
#include "data/access/price_ring_file.h"
#include "entry/history_session.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"

namespace th::entry {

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
    return HistorySave::Saved;
}

}  // namespace th::entry
