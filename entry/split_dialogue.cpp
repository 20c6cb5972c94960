/*
 * Leads the user through a split adjustment, from the two questions to the saved files. The
 * ex-date and factor are asked first, then the security's other history is read, and the records
 * to change in both are counted and shown. Only after a Yes are the rings adjusted, and the
 * session's own ring is replaced only once saveSplit has succeeded. An exit before that leaves the
 * session's history as it was.
 */
#include "entry/split_dialogue.h"

#include <charconv>
#include <optional>
#include <string>

#include "data/access/catalog_file.h"
#include "data/access/price_ring_file.h"
#include "entry/history_save.h"
#include "entry/history_session.h"
#include "entry/split_adjustment.h"
#include "entry/split_save.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/counted.h"

namespace th::entry {
namespace {

using select::PriceLetter;

constexpr int kDialogueRow = 19;
constexpr double kLargestFactor = 1000;

std::string letterName(PriceLetter letter) { return letter == PriceLetter::Daily ? "daily" : "weekly"; }

// Returns nothing when either entry ends with a length of 0 or less, which the caller takes as a
// cancel.
std::optional<SplitAdjustment> askSplit(kit::Module& module) {
    kit::Console& console = module.console;
    kit::clearRows(module, kDialogueRow);
    console.printAt(kDialogueRow, 1, "Adjust the history for a split or a distribution (Esc cancels).");
    console.printAt(kDialogueRow + 1, 1, "Ex-date (first day at new price)");
    const kit::DateEntry date = kit::enterDate(module);
    if (date.length <= 0) return std::nullopt;
    kit::clearRows(module, kit::kPromptAboveRow);
    console.printAt(kDialogueRow + 2, 1, "New shares for each old share, or the distribution's price factor:");
    console.locate(kit::kPromptAboveRow, 1);
    kit::printPrompt(module, {kit::plain("For example "), kit::key("2"), kit::plain(" for a 2-for-1 split, "),
                              kit::key("1.05"), kit::plain(" for a 5% stock dividend.")});
    // Printing the example moved the cursor, so it is put back behind the question, whose 66
    // characters start in column 1. The same position is restored after a rejected factor.
    console.locate(kDialogueRow + 2, 69);
    for (;;) {
        const kit::NumberEntry factor = kit::enterFraction(module, 0, kLargestFactor, false);
        if (factor.length <= 0) return std::nullopt;
        // A factor of 0 would divide the prices by zero and 1 would change nothing. Factors below
        // 1 are accepted: 0.5, one new share for two old, turns a price of 10 into 20 and halves
        // the volume.
        if (factor.value > 0 && factor.value != 1) return SplitAdjustment{date.date, factor.value};
        kit::showMessage(module, "The factor must be above 0, other than 1.");
        console.locate(kDialogueRow + 2, 69);
    }
}

// The security's other history; nothing when it has none. A file that is
// there but cannot be read stops the adjustment (`usable` false).
struct OtherHistory {
    bool usable = true;
    std::optional<select::PriceRing> ring;
};

// No capacity, no file name and a missing file all count as having no other history, and the
// adjustment goes on with the shown one alone. A defective file, after its message, and a read
// given up both leave the switch for the unusable result at the end.
OtherHistory readOther(HistorySession& session, PriceLetter letter) {
    kit::Module& module = session.module;
    const select::SecurityRecord& security = session.catalog.entry(session.catalog.selectedIndex);
    if (security.capacity(letter) < 1) return {};
    const std::optional<std::string> name =
        select::priceFileName(module, letter, security, session.catalog.variant);
    if (!name) return {};
    select::RingRead read = select::readPriceRing(module, *name);
    switch (read.result) {
        case select::RingRead::Result::Read: return {true, std::move(read.ring)};
        case select::RingRead::Result::Missing: return {};
        case select::RingRead::Result::Defective:
            kit::showMessage(module, select::kPriceHistoryDefective);
            kit::waitAfterMessage(
                module, "The " + letterName(letter) + " file is defective: the prices have not been adjusted.");
            break;
        case select::RingRead::Result::GivenUp: break;
    }
    return {false, std::nullopt};
}

// In the fewest digits that read back as the factor typed: "2", "1.05".
std::string factorText(double factor) {
    // The shortest form of a double takes at most 24 characters, so 32 suffice and the error code
    // needs no check.
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, factor).ptr;
    return std::string(digits, end);
}

std::string countText(int count, PriceLetter letter) {
    return kit::counted(count, "record", "records") + " of the " + letterName(letter) + " file";
}

}  // namespace

bool adjustForSplitDialogue(HistorySession& session) {
    kit::Module& module = session.module;
    const std::optional<SplitAdjustment> split = askSplit(module);
    if (!split) return false;
    const PriceLetter otherLetter =
        session.letter == PriceLetter::Daily ? PriceLetter::Weekly : PriceLetter::Daily;
    // The diskette is checked before the other file is read, as that file is looked up through the
    // catalog's entry.
    if (!select::sameDataDiskette(module, session.catalog)) return false;
    OtherHistory other = readOther(session, otherLetter);
    if (!other.usable) return false;

    // Both counts are taken before anything is altered; they feed the question and later decide
    // which files are written.
    const int shownCount = recordsToAdjust(session.ring, *split);
    const int otherCount = other.ring ? recordsToAdjust(*other.ring, *split) : 0;
    kit::clearRows(module, kDialogueRow);
    std::string counts = "To change: " + countText(shownCount, session.letter);
    if (other.ring) counts += ", " + countText(otherCount, otherLetter);
    module.console.printAt(kit::kProgressRow, 1, counts + ".");
    // Unsaved corrections alone do not lead to a save here: with both counts 0 they stay in the
    // session, still marked as changed.
    if (shownCount == 0 && otherCount == 0) {
        kit::waitAfterMessage(module, counts + "; no record is dated before the ex-date.");
        return false;
    }
    const std::string question = "Adjust the prices before " + kit::formatDate(module, split->exDate) + " by " +
                                 factorText(split->factor) + " and save the history";
    if (!kit::askYesNoAt(module, kit::kPromptRow, question)) return false;

    // The adjustment works on a copy, so a No or a failed save cannot leave the session with
    // divided prices. The other ring was read for this dialogue only and is adjusted in place.
    select::PriceRing shown = session.ring;
    adjustForSplit(shown, *split);
    if (other.ring) adjustForSplit(*other.ring, *split);
    const select::SecurityRecord& security = session.catalog.entry(session.catalog.selectedIndex);
    // The two ring pointers refer to locals of this function, which outlive the call to saveSplit.
    // The shown ring is also passed when its count is 0 but the session has unsaved changes, so
    // that these are written along with the other file.
    const SplitFiles files{
        .shownName = session.fileName,
        .shown = shownCount > 0 || session.changed ? &shown : nullptr,
        .other = {otherLetter, security, session.catalog.variant},
        .otherRing = otherCount > 0 ? &*other.ring : nullptr,
    };
    if (!saveSplit(module, files)) return false;
    // Taken over before afterHistorySaved is called, so that it sees the session with the adjusted
    // ring and no pending change.
    session.ring = std::move(shown);
    session.changed = false;
    afterHistorySaved(session);
    kit::showMessage(module, "Prices before " + kit::formatDate(module, split->exDate) + " adjusted.");
    return true;
}

}  // namespace th::entry
