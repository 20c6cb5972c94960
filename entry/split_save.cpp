/*
 * Writes one or both adjusted histories. A single file is written directly. For two, the other
 * file's contents go to an interim file, the shown file is written next, and completeResize then
 * moves the interim file into place, all under an intent record.
 */
#include "entry/split_save.h"

#include <optional>

#include "data/access/price_ring_file.h"
#include "kit/intent_record.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "platform/files.h"

namespace th::entry {
namespace {

bool written(kit::Module& module, const std::string& name, const select::PriceRing& ring) {
    return select::writePriceRing(module, name, ring) == select::RingWrite::Written;
}

// Returns false so that a failing save can report and return in one expression.
bool notChanged(kit::Module& module) {
    kit::waitAfterMessage(module, "The prices have not been adjusted.");
    return false;
}

}  // namespace

bool saveSplit(kit::Module& module, const SplitFiles& files) {
    const std::optional<std::string> otherName =
        select::priceFileName(module, files.other.letter, files.other.security, files.other.variant);
    kit::showProgress(module, "One moment please, writing the adjusted price history ...");
    if (!files.otherRing || !otherName) {
        // Without a shown ring there is nothing to write, which counts as done.
        const bool done = !files.shown || written(module, files.shownName, *files.shown);
        kit::clearRows(module, kit::kProgressRow);
        return done || notChanged(module);
    }
    if (!files.shown) {
        const bool done = written(module, *otherName, *files.otherRing);
        kit::clearRows(module, kit::kProgressRow);
        return done || notChanged(module);
    }
    const std::string interim = select::interimPriceFileName(*otherName);
    kit::IntentRecord intent(module, files.shownName);
    // The planned replacement is recorded before either file is written; if that fails, both
    // histories are still untouched.
    if (!intent.willReplaceBy(interim, *otherName)) {
        intent.undo();
        return false;
    }
    // The order matters: when the interim write fails, the && keeps the shown file from being
    // written at all.
    const bool ready =
        written(module, interim, *files.otherRing) && written(module, files.shownName, *files.shown);
    kit::clearRows(module, kit::kProgressRow);
    if (!ready) {
        (void)module.platform.files().remove(platform::Place::Data, interim);
        // The record is closed only after the interim file is removed, so an interruption in
        // between still leaves it for the next start.
        intent.finish();
        return notChanged(module);
    }
    // A move the user gives up is finished by the next start, the record
    // being left for it.
    if (select::completeResize(module, files.other)) intent.finish();
    // True even when the move is still pending: the shown file already holds the adjusted prices,
    // so the caller must take them over.
    return true;
}

}  // namespace th::entry
