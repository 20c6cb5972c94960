// The price history files of a security: creation, reading, writing, the
// test for an existing file, resizing, renaming and removal, each with the
// local checks of its failures (messages, prompts, retries).
//
// A file is always written whole and at once (Files::replaceFile): a write
// that fails leaves the stored file as it was, and a resize never removes
// the old file before the new one is in place. A security whose symbol
// holds characters a symbol may not have (a catalog made elsewhere) has no
// usable file name: it is treated as having no price history, and anything
// that would create a file for it is refused with kImproperSymbol.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/catalog_format.h"
#include "data/price_series.h"

namespace th::kit {
class IntentRecord;
class Module;
}  // namespace th::kit

namespace th::select {

inline constexpr std::string_view kPriceHistoryMissing = "Price history missing from data disk.";
inline constexpr std::string_view kPriceHistoryDefective = "Price history file is defective.";
inline constexpr std::string_view kImproperSymbol = "Improper characters in symbol";
inline constexpr std::string_view kDataMayBeLost = "WARNING: Some data may be lost!";

// One price history file: the letter and the security it belongs to.
struct PriceFile {
    PriceLetter letter;
    const SecurityRecord& security;
    CatalogVariant variant = CatalogVariant::cat2;
};

enum class PriceWrite {
    Written,
    NotWritten,  // no room (disk or directory full), or no usable name; messages shown
    GivenUp,     // the user pressed Esc at a prompt
};

// Writes the newest `records` slots of the series as the whole file.
[[nodiscard]] PriceWrite writePriceHistory(kit::Module& module, const PriceFile& file, const PriceSeries& series,
                                           int records);

// A new file of `records` empty records, dated back from the last weekday
// (daily) or Friday (weekly) before today. When there is no room
// rows 19-21 explain how to make some and wait for Enter or Esc.
[[nodiscard]] PriceWrite createPriceHistory(kit::Module& module, const PriceFile& file, int records,
                                            ChartInterval interval);

// The stored file as a series; nothing when it is missing, defective or
// the user gave up (the message has been shown).
[[nodiscard]] std::optional<PriceSeries> readPriceHistory(kit::Module& module, const PriceFile& file);

// The existence test of a security being added: an existing file may be
// kept ("Price history file already exists.  Do you want to keep it").
struct ExistingFile {
    enum class Answer {
        None,      // no file (any left by an earlier security removed on No)
        Keep,      // Yes: keep it with its records
        Declined,  // Esc: the file stays, the security gets none of that kind
    } answer = Answer::None;
    int records = 0;  // for Keep
};
[[nodiscard]] ExistingFile testExistingPriceHistory(kit::Module& module, const PriceFile& file);

// The price history a security being added gets: the existing file kept,
// or a new one of `records` records. Returns the capacity to store: the
// kept file's records, `records`, or 0 when declined or not created.
// A file it creates is named in the intent record first, if one is given,
// and not created when the record refuses it.
[[nodiscard]] int addPriceHistory(kit::Module& module, const PriceFile& file, int records, ChartInterval interval,
                                  kit::IntentRecord* intent = nullptr);

enum class CapacityChange {
    Unchanged,           // same value, refused, given up or failed: the old capacity stays
    Cleared,             // set to 0 in the record; the file stays on the diskette
    FileCreated,         // a file was created or kept where there was none
    FileResized,         // the new records wait beside the file for completeResize
    FileResizedInPlace,  // the file itself now has the new number of records
};

// A changed daily or weekly capacity of `security`, stored into it unless
// Unchanged. Shrinking warns kDataMayBeLost first. A resize keeps the
// newest records and dates the new older ones by the series; when there is
// no room the old file stays as it was. With an intent record the new
// records are written beside the file, and in it only where there is no
// room for both. A step the record refuses leaves the capacity Unchanged,
// with the record to be undone.
[[nodiscard]] CapacityChange changeCapacity(kit::Module& module, SecurityRecord& security, CatalogVariant variant,
                                            PriceLetter letter, int records, kit::IntentRecord* intent = nullptr);

// Where new contents of a price history file wait beside it until the
// write that decides their operation is done (the name with ".QX$").
std::string interimPriceFileName(const std::string& name);

// With an intent record, a resize leaves the new contents beside the file
// (under its interim name) until the catalog stores the new capacity; this
// then puts them in its place. True when done (or nothing waits), false
// when the user gave up: the next start finishes it.
[[nodiscard]] bool completeResize(kit::Module& module, const PriceFile& file);

// Removes the file; true when it is gone (a missing file or an unusable
// name included), false when the user gave up.
[[nodiscard]] bool removePriceHistory(kit::Module& module, const PriceFile& file);

// Renames the files of every letter whose capacity is above 0 from the old
// symbol to the new one; a missing file or an existing target is skipped.
// False when the user gave up, or the intent record refused a rename: the
// files renamed so far are renamed back. Each rename is named in the intent
// record first, if one is given.
[[nodiscard]] bool renamePriceHistories(kit::Module& module, const SecurityRecord& before,
                                        const SecurityRecord& after, CatalogVariant variant,
                                        kit::IntentRecord* intent = nullptr);

}  // namespace th::select
