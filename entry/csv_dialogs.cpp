/*
 * Carries the import and export of a price history through their questions on the screen. Import
 * reads and parses the file, plans the merge into a separate ring, and replaces the session's ring
 * only after the summary is confirmed. Export probes the target first, asks before replacing it,
 * and then writes text built once from the ring. Both return to the caller after any refusal,
 * which has by then been explained to the user, and only the drive-not-ready error offers another
 * try. Import marks the session as changed but writes nothing to the history file itself.
 */
#include "entry/csv_dialogs.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv/history_import.h"
#include "data/csv/price_csv.h"
#include "entry/history_session.h"
#include "entry/price_export.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/path_entry.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "kit/values/counted.h"
#include "kit/values/number_mask.h"
#include "platform/error_codes.h"
#include "platform/files.h"

namespace th::entry {
namespace {

namespace err = platform::err;
using platform::Place;

constexpr int kDialogueRow = 19;
constexpr int kNameWidth = 78;
// The room for the export's closing message, shared by the record count and the file name.
constexpr int kMessageWidth = 40;
constexpr int kSummaryTopRow = 4;
constexpr int kBadRowsShown = 5;

// The file name typed on row 24 under the question on row 23; nothing
// after Esc or Enter alone.
std::optional<std::string> askFileName(kit::Module& module, std::string_view question) {
    kit::Console& console = module.console;
    kit::clearRows(module, kDialogueRow);
    console.locate(kit::kPromptAboveRow, 1);
    kit::printPrompt(module, {kit::plain(question), kit::plain(" ("), kit::key("Esc"), kit::plain(" cancels)")});
    console.locate(kit::kPromptRow, 1);
    std::optional<std::string> name = kit::enterPath(module, kNameWidth);
    kit::clearRows(module, kDialogueRow + 3);
    return name;
}

// The end of a name too long for its room, after "...".
std::string shortened(const std::string& name, std::size_t room) {
    if (name.size() <= room) return name;
    // The end is kept because the file's own name stands there. With room for 10, "history_aa.csv"
    // becomes "..._aa.csv": three dots and the last seven characters. The room must be at least 3.
    return "..." + name.substr(name.size() - (room - 3));
}

// Why a file the user named cannot be used, for the line under the message.
std::string reasonFor(int error) {
    switch (error) {
        case err::kFileNotFound: return "not found";
        case err::kPathNotFound: return "its directory is not found";
        case err::kPathFileAccess: return "it is a directory";
        case err::kPermissionDenied: return "no permission";
        case err::kDiskFull:
        case err::kTooManyFiles: return "the disk is full";
        default: return "the system refused it (code " + std::to_string(error) + ")";
    }
}

// "<name>: not found.", the name cut to fit row 23.
std::string whyNot(const std::string& name, int error) {
    const std::string reason = ": " + reasonFor(error) + ".";
    // The reason is never cut; the name gets what is left of the 80 columns. ": not found." takes
    // 12, so the name may have 68.
    return shortened(name, 80 - reason.size()) + reason;
}

// "Disk drive not ready." and Enter to try again; true for Enter.
bool retryNotReady(kit::Module& module) {
    kit::showMessage(module, kit::kDriveNotReady);
    // The key prompt answers true for Esc, hence the negation.
    return !kit::pressEnterOrEsc(module, kit::PressForm::Cancel);
}

// Shows the message, then waits for the user with the reason beside it. The reason may be empty
// when the message says enough.
void refuseFile(kit::Module& module, std::string_view message, const std::string& why) {
    kit::showMessage(module, message);
    kit::waitAfterMessage(module, why);
}

// The bytes of the file; nothing when it cannot be read (said so).
std::optional<std::vector<std::uint8_t>> readCsvFile(kit::Module& module, const std::string& name) {
    for (;;) {
        // Declared inside the loop so that each try starts with an empty buffer.
        std::vector<std::uint8_t> bytes;
        const int error = module.platform.files().readFile(Place::Host, name, bytes);
        if (error == err::kOk) return bytes;
        // When the user declines to try again, the error falls through to the refusal below, where
        // it is reported with its code.
        if (error == err::kDiskNotReady && retryNotReady(module)) continue;
        refuseFile(module, "The CSV file cannot be opened.", whyNot(name, error));
        return std::nullopt;
    }
}

std::string countLine(std::string_view label, int count) {
    std::string line(label);
    // Pads the label so that the counts line up from column 29. A label longer than 28 characters
    // would be cut; the longest one used here, "Rows outside the series:", has 24.
    line.resize(28, ' ');
    return line + kit::formatNumber(count, "######");
}

// The summary in the table's place; true when the user says Yes to it.
bool confirmSummary(kit::Module& module, const std::string& name, const csv::PriceCsv& csv,
                    const csv::ImportPlan& plan) {
    kit::Console& console = module.console;
    // Blanks the table's rows down to the message row, so no old figures show between the summary
    // lines. This is why the caller must redraw the screen even after a No.
    for (int row = kSummaryTopRow; row < kit::kMessageRow; ++row) console.printAt(row, 1, std::string(80, ' '));
    console.printAt(kSummaryTopRow + 1, 1, "Import of " + shortened(name, 70));
    console.printAt(kSummaryTopRow + 3, 1, countLine("Rows read:", csv.rowsRead));
    console.printAt(kSummaryTopRow + 4, 1, countLine("Rows to store:", plan.toStore));
    console.printAt(kSummaryTopRow + 5, 1, countLine("Rows outside the series:", plan.outside));
    console.printAt(kSummaryTopRow + 6, 1, countLine("Bad rows:", static_cast<int>(csv.badRows.size())));
    if (plan.older > 0)
        console.printAt(kSummaryTopRow + 7, 1,
                        kit::counted(plan.older, "row", "rows") + " older than the " +
                            std::to_string(plan.ring.records()) + " kept, left out.");
    if (!csv.badRows.empty()) {
        console.printAt(kSummaryTopRow + 9, 1, "The first bad rows:");
        const int shown = std::min(kBadRowsShown, static_cast<int>(csv.badRows.size()));
        for (int i = 0; i < shown; ++i) {
            std::string line = "  " + csv.badRows[static_cast<std::size_t>(i)];
            // Cuts a long row to the 80 columns and never pads a short one.
            line.resize(std::min<std::size_t>(line.size(), 80));
            console.printAt(kSummaryTopRow + 10 + i, 1, line);
        }
    }
    // With nothing to store there is no question to ask. The summary stays in view while the user
    // reads the refusal, and the false result leaves the session's history alone.
    if (plan.toStore == 0) {
        refuseFile(module, "No row of the file fits the history.", {});
        return false;
    }
    return kit::askYesNoAt(module, kit::kProgressRow, "Store these rows in the price history");
}

// The local check of a failed export; true when the user asks to try again.
bool retryExport(kit::Module& module, int error, const std::string& name) {
    switch (error) {
        // Only a drive that is not ready can be put right at the prompt, so the other errors end
        // the export.
        case err::kDiskNotReady: return retryNotReady(module);
        default: refuseFile(module, "The CSV file cannot be written.", whyNot(name, error)); return false;
    }
}

}  // namespace

bool importCsv(HistorySession& session) {
    kit::Module& module = session.module;
    const std::optional<std::string> name = askFileName(module, "Name or path of the CSV file to import:");
    if (!name) return false;
    const std::optional<std::vector<std::uint8_t>> bytes = readCsvFile(module, *name);
    if (!bytes) return false;
    const csv::PriceCsv csv = csv::readPriceCsv(*bytes);
    // A missing column makes the whole file unusable, so it is refused before any plan is made.
    // Bad single rows are only counted and listed in the summary.
    if (!csv.missingColumn.empty()) {
        refuseFile(module, "The CSV file has no " + csv.missingColumn + " column.",
                   "The first row of " + *name + " names no " + csv.missingColumn + " column.");
        return false;
    }
    // The plan holds its own ring, so a No at the summary needs nothing undone.
    csv::ImportPlan plan = csv::planImport(session.ring, csv);
    if (!confirmSummary(module, *name, csv, plan)) return false;
    session.ring = std::move(plan.ring);
    // This flag is what makes saveHistory write the file; without it the imported rows would be
    // lost on leaving.
    session.changed = true;
    const select::SecurityRecord& security = session.catalog.entry(session.catalog.selectedIndex);
    // Asked only where a weekly file can exist to receive the weeks. The answer is or-ed into the
    // flag, so a Yes given at an earlier import in this session survives a later No. The work
    // itself waits until the daily history has been saved.
    if (session.letter == select::PriceLetter::Daily && security.weeklyCapacity() > 0)
        session.buildWeekly |=
            kit::askYesNoAt(module, kit::kProgressRow, "Build the weekly records from these daily prices");
    return true;
}

void exportCsv(HistorySession& session) {
    kit::Module& module = session.module;
    const std::optional<std::string> name = askFileName(module, "Name or path of the CSV file to write:");
    if (!name) return;
    platform::Files& files = module.platform.files();
    for (;;) {
        std::vector<std::uint8_t> existing;
        // The read serves only to learn whether the file exists; its contents are not used. "Not
        // found" is the normal case and leaves the loop, and so do errors not handled here, which
        // the write then meets and reports.
        const int found = files.readFile(Place::Host, *name, existing);
        if (found == err::kDiskNotReady && retryNotReady(module)) continue;
        // A directory or a missing path cannot be cured by writing, so it is refused before the
        // text is built.
        if (found == err::kPathFileAccess || found == err::kPathNotFound) {
            refuseFile(module, "The CSV file cannot be written.", whyNot(*name, found));
            return;
        }
        if (found == err::kOk &&
            !kit::askYesNoAt(module, kDialogueRow + 3, "The file " + shortened(*name, 50) + " exists. Replace it"))
            return;
        break;
    }
    // Built once before the loop, so that each retry writes the same bytes. The span below only
    // points into this string, which must therefore stay alive and unchanged until the last try.
    const std::string text = priceCsvText(session.ring);
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    // One line holds the column names and is no record: 320 line ends mean 319 records.
    const int records = static_cast<int>(std::count(text.begin(), text.end(), '\n')) - 1;
    for (;;) {
        kit::showProgress(module, "One moment please, writing " + shortened(*name, 48) + " ...");
        const int error = files.replaceFile(Place::Host, *name, bytes);
        // Cleared on success and failure alike, so the progress line does not stand beside the
        // outcome.
        kit::clearRows(module, kit::kProgressRow);
        if (error == err::kOk) {
            const std::string count = kit::counted(records, "record", "records") + " to ";
            // The name takes what the count leaves of the 40 columns: "319 records to " uses 15,
            // so 25 remain.
            kit::showMessage(module, count + shortened(*name, kMessageWidth - count.size()));
            return;
        }
        if (!retryExport(module, error, *name)) return;
    }
}

}  // namespace th::entry
