/*
 * Creates, reads, resizes, renames and removes the price files of a security and reports the
 * outcome, so that the caller can bring the catalog into line. changeCapacity chooses between
 * clearing, creating and resizing from the old and the new capacity, and where a file is involved
 * it changes the security only after the file step has succeeded. Creations, renames and the swap
 * of a resized file are told to the intent record, if there is one, before they happen. A file
 * resized that way waits under its interim name until it is moved over the old one; completeResize
 * makes such a move.
 */
#include "data/access/price_history.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "data/access/data_file.h"
#include "data/access/price_ring_file.h"
#include "kit/intent_record.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "platform/error_codes.h"

namespace th::select {
namespace {

using kit::askToRetry;
using kit::DataWrite;
using kit::removeDataFile;
using kit::replaceDataFile;

namespace err = platform::err;

// Fatal error screen locations.
constexpr int kLocationWrite = 3502;
constexpr int kLocationRemove = 3503;
constexpr int kLocationRename = 3504;

// renamePriceHistories goes through this list; a letter left out would keep its file under the old
// symbol.
constexpr std::array kLetters{PriceLetter::Daily, PriceLetter::Weekly, PriceLetter::M};

// Empty when no file name can be made for the security; callers have to test it before using the
// name.
std::optional<std::string> fileName(const kit::Module& module, const PriceFile& file) {
    return priceFileName(module.control.dataPath(), file.letter, file.security, file.variant);
}

// Rows 19-21 after a write that found no room: what the user can do, and
// a wait for Enter or Esc.
void explainNoRoom(kit::Module& module, std::string_view first, std::string_view second) {
    kit::clearRows(module, 19);
    module.console.printAt(19, 1, first);
    module.console.printAt(20, 1, second);
    module.console.locate(21, 1);
    kit::printPrompt(module, {kit::plain("Press "), kit::key("Esc"), kit::plain(" or "), kit::key("Enter"),
                              kit::plain(" keys to restore the menu.")});
    kit::waitEnterOrEsc(module);
}

// Skipped is kept apart from Renamed so that an undo touches only the files this run has renamed
// itself.
enum class Rename { Renamed, Skipped, GivenUp };

// A missing file, or a target name already taken, is skipped.
Rename renameFile(kit::Module& module, const std::string& from, const std::string& to) {
    Rename done = Rename::Renamed;
    const DataWrite answer = kit::retrying([&] {
        switch (const int error = module.platform.files().rename(platform::Place::Data, from, to)) {
            case err::kOk: return DataWrite::Written;
            case err::kFileNotFound:
            // Written only ends the retry loop here; done carries the difference out of the
            // lambda.
            case err::kFileExists: done = Rename::Skipped; return DataWrite::Written;
            default: return askToRetry(module, error, kLocationRename);
        }
    });
    return answer == DataWrite::GivenUp ? Rename::GivenUp : done;
}

// Puts back the names of files renamed by a symbol change that did not
// finish, newest first, as far as the user lets it.
void renameBack(kit::Module& module, const std::vector<std::pair<std::string, std::string>>& renamed) {
    // Each pair holds the old name, then the new one, so the undo renames from second to first.
    // When the user gives up, the remaining files keep their new names.
    for (auto it = renamed.rbegin(); it != renamed.rend(); ++it)
        if (renameFile(module, it->second, it->first) == Rename::GivenUp) return;
}

PriceWrite writeImage(kit::Module& module, const std::string& name, const std::vector<std::uint8_t>& image) {
    const DataWrite written = kit::retrying([&] {
        // Inside the loop, so that the line is shown again after a prompt.
        kit::showProgress(module, "Writing price history, one moment please ...");
        return replaceDataFile(module, name, image, kLocationWrite);
    });
    kit::clearRows(module, kit::kProgressRow);
    if (written == DataWrite::Written) return PriceWrite::Written;
    return written == DataWrite::NoRoom ? PriceWrite::NotWritten : PriceWrite::GivenUp;
}

// After Beside the old file still stands under its own name and the swap is yet to come; after
// InPlace the new series is already there.
enum class Resized { Beside, InPlace, NoRoom, GivenUp };

Resized resizedAs(PriceWrite written, Resized where) {
    switch (written) {
        case PriceWrite::Written: return where;
        case PriceWrite::NotWritten: return Resized::NoRoom;
        case PriceWrite::GivenUp: break;
    }
    return Resized::GivenUp;
}

// The resized series: beside the file under its interim name when an
// intent record names it, so that the swap follows the catalog write; in
// the file itself without a record, or without room for a second copy.
// A step the record refuses gives up the resize.
Resized writeResized(kit::Module& module, const std::string& name, const std::vector<std::uint8_t>& image,
                     kit::IntentRecord* intent) {
    if (intent) {
        const std::string interim = interimPriceFileName(name);
        // The record must name the interim file before it exists; if it refuses, nothing has been
        // written.
        if (!intent->willCreate(interim)) return Resized::GivenUp;
        kit::showProgress(module, "Writing price history, one moment please ...");
        // Called directly and not through replaceDataFile, so that a full disk shows no message
        // and falls through to the write under the file's own name at the end.
        const int error = module.platform.files().replaceFile(platform::Place::Data, interim, image);
        const bool noRoom = error == err::kDiskFull || error == err::kTooManyFiles;
        PriceWrite written = PriceWrite::Written;
        // Any other error goes to writeImage, which repeats the write, this time with the prompts
        // and retries.
        if (error != err::kOk && !noRoom) written = writeImage(module, interim, image);
        kit::clearRows(module, kit::kProgressRow);
        if (!noRoom) {
            // The move is recorded only once the interim file is written whole; recorded earlier,
            // it could put an absent or incomplete file in place of the old one.
            if (written == PriceWrite::Written && !intent->thenMoveOver(interim, name)) return Resized::GivenUp;
            return resizedAs(written, Resized::Beside);
        }
    }
    return resizedAs(writeImage(module, name, image), Resized::InPlace);
}

}  // namespace

PriceWrite writePriceHistory(kit::Module& module, const PriceFile& file, const PriceSeries& series, int records) {
    const std::optional<std::string> name = fileName(module, file);
    if (!name) {
        kit::showMessage(module, kImproperSymbol);
        return PriceWrite::NotWritten;
    }
    return writeImage(module, *name, priceFileImage(series, records));
}

PriceWrite createPriceHistory(kit::Module& module, const PriceFile& file, int records, ChartInterval interval) {
    // writePriceHistory makes the same test, but its NotWritten would then bring up the no-room
    // explanation for a bad symbol. With the name tested here, NotWritten below means a lack of
    // room.
    if (!fileName(module, file)) {
        kit::showMessage(module, kImproperSymbol);
        return PriceWrite::NotWritten;
    }
    // value() relies on emptySeries accepting a start that newSeriesStart made for the same
    // interval.
    const PriceSeries series = emptySeries(newSeriesStart(module.today, days(interval)), days(interval)).value();
    const PriceWrite written = writePriceHistory(module, file, series, records);
    if (written == PriceWrite::NotWritten)
        explainNoRoom(module, "In order to add another stock, it will be necessary to delete an",
                      "existing stock from this disk, or to start with another data disk.");
    return written;
}

std::optional<PriceSeries> readPriceHistory(kit::Module& module, const PriceFile& file) {
    const std::optional<std::string> name = fileName(module, file);
    if (!name) {
        kit::showMessage(module, kImproperSymbol);
        return std::nullopt;
    }
    kit::showProgress(module, "Reading price history, one moment please ...");
    std::vector<std::uint8_t> bytes;
    const PriceFileRead read = readPriceFile(module, *name, bytes);
    std::optional<PriceSeries> series;
    // GivenUp gets no message here: the user has just pressed Esc, and the empty result is enough
    // for the caller.
    if (read == PriceFileRead::Missing) kit::showMessage(module, kPriceHistoryMissing);
    if (read == PriceFileRead::Read) {
        series = seriesFromFile(bytes);
        if (!series) kit::showMessage(module, kPriceHistoryDefective);
    }
    kit::clearRows(module, kit::kProgressRow);
    return series;
}

ExistingFile testExistingPriceHistory(kit::Module& module, const PriceFile& file) {
    const std::optional<std::string> name = fileName(module, file);
    // The empty result, here and for a missing file, lets addPriceHistory go on to create one; for
    // a bad symbol createPriceHistory then shows the message.
    if (!name) return {};
    std::vector<std::uint8_t> bytes;
    const PriceFileRead read = readPriceFile(module, *name, bytes);
    if (read == PriceFileRead::Missing) return {};
    if (read == PriceFileRead::GivenUp) return {ExistingFile::Answer::Declined};

    kit::clearRows(module, 19);
    module.console.printAt(19, 1, "Price history file already exists.  Do you want to keep it");
    module.platform.beep();
    const bool keep = kit::askYesNo(module);
    // Tested before keep: Esc is no answer to the question, and taking it for a no would delete
    // the file.
    if (module.escPressed) return {ExistingFile::Answer::Declined};
    if (keep) {
        const int records = decodePriceHeader(bytes).recordCount;
        // The count comes from the file's own header and becomes the capacity in the catalog, so
        // one outside 1 to kLargestStoredCapacity is refused.
        if (records >= 1 && records <= kLargestStoredCapacity) return {ExistingFile::Answer::Keep, records};
        kit::showMessage(module, kPriceHistoryDefective);
        return {ExistingFile::Answer::Declined};
    }
    // The user chose not to keep the file; the way is free for a new one only when the removal
    // succeeds.
    if (kit::retrying([&] { return removeDataFile(module, *name, kLocationRemove); }) == DataWrite::Written)
        return {};
    return {ExistingFile::Answer::Declined};
}

// Returns the capacity to enter in the catalog, 0 when there is no file to enter. It can differ
// from the request: asked for 100 records, with an existing file of 250 kept, it returns 250.
int addPriceHistory(kit::Module& module, const PriceFile& file, int records, ChartInterval interval,
                    kit::IntentRecord* intent) {
    const ExistingFile existing = testExistingPriceHistory(module, file);
    switch (existing.answer) {
        case ExistingFile::Answer::Keep: return existing.records;
        case ExistingFile::Answer::Declined: return 0;
        case ExistingFile::Answer::None: break;
    }
    // Told to the record only after the question about an existing file is settled. Without a name
    // the record is passed over, and createPriceHistory reports the symbol.
    if (const std::optional<std::string> name = fileName(module, file); name && intent && !intent->willCreate(*name))
        return 0;
    return createPriceHistory(module, file, records, interval) == PriceWrite::Written ? records : 0;
}

CapacityChange changeCapacity(kit::Module& module, SecurityRecord& security, CatalogVariant variant,
                              PriceLetter letter, int records, kit::IntentRecord* intent) {
    const int old = security.capacity(letter);
    if (records == old) return CapacityChange::Unchanged;
    // Only the record in memory changes; the price file is not touched here, and Cleared tells the
    // caller so.
    if (records == 0) {
        security.setCapacity(letter, 0);
        return CapacityChange::Cleared;
    }
    const PriceFile file{letter, security, variant};
    // No capacity so far means no file on record, so one is created or an existing one taken over.
    if (old <= 0) {
        const ChartInterval interval = letter == PriceLetter::Daily ? ChartInterval::daily : ChartInterval::weekly;
        const int kept = addPriceHistory(module, file, records, interval, intent);
        if (kept == 0) return CapacityChange::Unchanged;
        // kept, not records: an existing file keeps its own size.
        security.setCapacity(letter, kept);
        return CapacityChange::FileCreated;
    }

    // Going from 500 records to 300 asks first; going from 300 to 500 does not.
    if (records < old) {
        kit::showMessage(module, kDataMayBeLost);
        if (kit::pressEnterOrEsc(module, kit::PressForm::Cancel)) return CapacityChange::Unchanged;
    }
    const std::optional<PriceSeries> series = readPriceHistory(module, file);
    // A series also proves that a file name can be made, so the optional dereferenced below holds
    // a value.
    if (!series) return CapacityChange::Unchanged;
    // The new file replaces the old one only once it is written whole, so
    // a write that fails leaves the old file and its capacity as they were.
    switch (writeResized(module, *fileName(module, file), priceFileImage(*series, records), intent)) {
        case Resized::Beside: security.setCapacity(letter, records); return CapacityChange::FileResized;
        case Resized::InPlace: security.setCapacity(letter, records); return CapacityChange::FileResizedInPlace;
        case Resized::NoRoom:
            explainNoRoom(module, "In order to add more data to this file, it will be necessary to",
                          "delete another stock from this diskette, or to start a new one.");
            return CapacityChange::Unchanged;
        case Resized::GivenUp: return CapacityChange::Unchanged;
    }
    return CapacityChange::Unchanged;
}

bool removePriceHistory(kit::Module& module, const PriceFile& file) {
    const std::optional<std::string> name = fileName(module, file);
    // No file can exist without a name, so there is nothing to remove.
    if (!name) return true;
    return kit::retrying([&] { return removeDataFile(module, *name, kLocationRemove); }) == DataWrite::Written;
}

// Either the files with a capacity are all dealt with, or the names already changed are put back
// as far as possible and the answer is false. If the daily file is renamed and the user gives up
// at the weekly one, the daily file gets its old name again.
bool renamePriceHistories(kit::Module& module, const SecurityRecord& before, const SecurityRecord& after,
                          CatalogVariant variant, kit::IntentRecord* intent) {
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const PriceLetter letter : kLetters) {
        if (before.capacity(letter) <= 0) continue;
        const std::optional<std::string> from = fileName(module, {letter, before, variant});
        const std::optional<std::string> to = fileName(module, {letter, after, variant});
        if (!from) continue;  // no file can bear that name
        if (!to) {
            kit::showMessage(module, kImproperSymbol);
            renameBack(module, renamed);
            return false;
        }
        // The record has to know of the rename before it happens; a refusal undoes the earlier
        // ones.
        if (intent && !intent->willRename(*from, *to)) {
            renameBack(module, renamed);
            return false;
        }
        switch (renameFile(module, *from, *to)) {
            case Rename::Renamed: renamed.emplace_back(*from, *to); break;
            // Not added to the list: when the target name was taken, undoing would move a file
            // that was not renamed here.
            case Rename::Skipped: break;
            case Rename::GivenUp: renameBack(module, renamed); return false;
        }
    }
    return true;
}

// Replaces the last four characters: a name of 12 keeps its first 8. The name must have at least
// four, as the subtraction is unsigned.
std::string interimPriceFileName(const std::string& name) { return name.substr(0, name.size() - 4) + ".QX$"; }

bool completeResize(kit::Module& module, const PriceFile& file) {
    const std::optional<std::string> name = fileName(module, file);
    if (!name) return true;
    const std::string interim = interimPriceFileName(*name);
    std::vector<std::uint8_t> ignored;
    // The read only tests whether an interim file is there; without one no resize is left to
    // complete.
    if (module.platform.files().readFile(platform::Place::Data, interim, ignored) != err::kOk) return true;
    // The old file has to go first, because renameFile skips a target name that is taken and the
    // interim file would stay behind. If the work stops between the two steps, another call can
    // finish it, since removing a missing file counts as done.
    if (kit::retrying([&] { return removeDataFile(module, *name, kLocationRemove); }) != DataWrite::Written)
        return false;
    return renameFile(module, interim, *name) != Rename::GivenUp;
}

}  // namespace th::select
