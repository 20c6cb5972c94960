/*
 * Shows the history as a table with one highlighted value and carries out a command per key until
 * the user leaves. The position, the window and the records all live in the session; the screen
 * keeps no copy, so each command changes the session first and then redraws the rows it touched.
 * Edits go into the ring in memory and set the changed flag, and the file is written only through
 * saveHistory. A command that put its questions over the command rows draws them again before the
 * next key is awaited. The loop ends only by starting the master menu.
 */
#include "entry/history_screen.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "data/price_format.h"
#include "entry/csv_dialogs.h"
#include "entry/history_program.h"
#include "entry/history_save.h"
#include "entry/history_session.h"
#include "entry/split_dialogue.h"
#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/list_cursor.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"

namespace th::entry {
namespace {

using select::PriceRecord;

constexpr int kTableTopRow = 4;
constexpr int kTableRows = 14;
// One row less than the table, so that a record of the old page stays in view as a landmark.
constexpr int kPageStep = kTableRows - 1;
constexpr int kCommandTopRow = 19;
constexpr int kTypingRow = 21;

// Columns of a table row: the date, then the values in Column order.
constexpr int kDateColumn = 1;
// This array and the two below are indexed by the Column value, so they must keep the order close,
// high, low, volume.
constexpr std::array<int, 4> kValueColumns{14, 28, 42, 56};
constexpr std::array<std::string_view, 4> kValueNames{"close", "high", "low", "volume"};
// Padded to the widths of the masks below, 10 for a price and 11 for the volume, so that the
// headings end above the last digit.
constexpr std::array<std::string_view, 4> kHeadings{"     CLOSE", "      HIGH", "       LOW", "     VOLUME"};
constexpr std::string_view kPriceMask = "##,###.###";
constexpr std::string_view kVolumeMask = "###,###,###";
// As wide as a formatted price, so that it fills the close's place exactly.
constexpr std::string_view kNoPriceText = "  no price";

enum class Command { Move, Correct, NoPrice, Adjust, Import, Export, Help, Exit };

using Keyed = kit::Moving<Command>;

// The table moves by the extended keys alone: the digits are no commands here.
using kit::CommandKey;
using kit::Move;
namespace keys = platform::keys;
// The one place that ties keys to commands. The letters are also spelled out in drawCommandRows,
// so a change here needs the same change there.
constexpr auto kCommands = std::to_array<kit::CommandEntry<Keyed>>({
    {CommandKey::extended(keys::kUp), {Command::Move, Move::Up}},
    {CommandKey::extended(keys::kDown), {Command::Move, Move::Down}},
    {CommandKey::extended(keys::kLeft), {Command::Move, Move::Left}},
    {CommandKey::extended(keys::kRight), {Command::Move, Move::Right}},
    {CommandKey::extended(keys::kPgUp), {Command::Move, Move::PageUp}},
    {CommandKey::extended(keys::kPgDn), {Command::Move, Move::PageDown}},
    {CommandKey::extended(keys::kHome), {Command::Move, Move::Home}},
    {CommandKey::extended(keys::kEnd), {Command::Move, Move::End}},
    {CommandKey::letter('c'), {Command::Correct}},
    {CommandKey::letter('n'), {Command::NoPrice}},
    {CommandKey::letter('a'), {Command::Adjust}},
    {CommandKey::letter('i'), {Command::Import}},
    {CommandKey::letter('o'), {Command::Export}},
    {CommandKey::letter('h'), {Command::Help}},
    {CommandKey::letter('x'), {Command::Exit}},
    {CommandKey::plain(keys::kEsc), {Command::Exit}},
});

std::size_t indexOf(Column column) { return static_cast<std::size_t>(column); }

double valueOf(const PriceRecord& record, Column column) {
    switch (column) {
        case Column::Close: return record.price();
        case Column::High: return record.high();
        case Column::Low: return record.low();
        case Column::Volume: return record.volume();
    }
    // Reached only by a value outside the enumeration; the switch covers its members.
    return 0;
}

std::string valueText(const PriceRecord& record, Column column) {
    // Only the close says that the day has no price. The other columns would come out as numbers,
    // and drawRow hides them.
    if (column == Column::Close && !record.hasPrice()) return std::string(kNoPriceText);
    return kit::formatNumber(valueOf(record, column), column == Column::Volume ? kVolumeMask : kPriceMask);
}

std::string priceText(double value) {
    std::string text = kit::formatNumber(value, kPriceMask);
    // The mask pads on the left for the table; inside a sentence the blanks would leave a gap.
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

// Why a corrected value cannot stand beside the day's others, as price
// input refuses it: a close outside the day's low and high, a high below
// the close, a low above it. Empty when it can; values not given (0) set
// no limit. Compared as the file stores them, in single precision.
std::string dayRefusal(const PriceRecord& record, Column column, double value) {
    // A stored 0.1 comes back as about 0.1000000015. Compared in double precision, a typed high of
    // 0.1 would be below a stored close of 0.1 and be refused; in single precision the two are
    // equal.
    const auto single = [](double x) { return static_cast<float>(x); };
    // A day without a price has no figures to contradict. Only its close can be typed, which
    // correct() sees to.
    if (!record.hasPrice()) return {};
    const double close = record.price(), high = record.high(), low = record.low();
    switch (column) {
        case Column::Close:
            // With a low of 50 and a high of 52, a close of 53 is refused and 52 itself is
            // accepted.
            if ((high != 0 && single(value) > single(high)) || (low != 0 && single(value) < single(low)))
                return "Close must be " + priceText(low) + " to " + priceText(high) + ".";
            return {};
        case Column::High:
            // Comparing with the close is enough, since a low above the close is refused as well.
            // A typed 0 is a value here and fails against any positive close.
            if (single(value) < single(close)) return "High must be at least " + priceText(close) + ".";
            return {};
        case Column::Low:
            // A low of 0 passes, and then counts as not given when a close is checked.
            if (single(value) > single(close)) return "Low must be at most " + priceText(close) + ".";
            return {};
        case Column::Volume: return {};
    }
    return {};
}

// Draws from the session and changes it; the object itself holds nothing but the two references,
// so it can be made anew at any time.
class HistoryScreen {
public:
    explicit HistoryScreen(HistorySession& session) : session_(session), module_(session.module) {}

    // Leaves only through leave(), which starts the menu. When leave() returns, the user has
    // chosen to stay or could not save, and the loop waits for the next key.
    [[noreturn]] void run() {
        showNewest();
        drawScreen();
        for (;;) {
            const Keyed keyed = kit::waitForCommand(module_, kCommands);
            switch (keyed.command) {
                case Command::Correct: correct(); break;
                case Command::NoPrice: markNoPrice(); break;
                case Command::Adjust: adjust(); break;
                case Command::Import: importFile(); break;
                case Command::Export: exportFile(); break;
                case Command::Help: help(); break;
                case Command::Exit: leave(); break;
                case Command::Move: move(keyed.move); break;
            }
        }
    }

private:
    void showNewest() {
        session_.selected = session_.records() - 1;
        // With 319 records the window starts at index 305 and the last row shows 318. A history
        // shorter than the table starts at 0. The highlighted column stays as it was.
        session_.top = std::max(0, session_.records() - kTableRows);
    }

    void drawScreen() {
        kit::Console& console = module_.console;
        kit::useRole(module_, kit::Role::Normal);
        console.clear();
        const std::string title = "HISTORICAL DATA OF " + session_.symbol + "  " + session_.name + "  -  " +
                                  (session_.letter == select::PriceLetter::Weekly ? "WEEKLY" : "DAILY");
        console.printCentred(1, title);
        console.printAt(3, kDateColumn, "     DATE");
        for (std::size_t i = 0; i < kHeadings.size(); ++i) console.printAt(3, kValueColumns[i], kHeadings[i]);
        drawTable();
        drawCommandRows();
    }

    void drawCommandRows() {
        kit::Console& console = module_.console;
        kit::clearRows(module_, kCommandTopRow + 3);
        // The array has no terminating zero, so its length is passed along with it below.
        const char arrows[] = {kit::kUpArrow, kit::kDownArrow, kit::kLeftArrow, kit::kRightArrow};
        console.locate(kCommandTopRow, 1);
        kit::printPrompt(module_,
                         {kit::plain("The  "), kit::key(std::string_view(arrows, 4)), kit::plain("  keys, "),
                          kit::key("PgUp"), kit::plain(", "), kit::key("PgDn"), kit::plain(", "), kit::key("Home"),
                          kit::plain(" and "), kit::key("End"), kit::plain(" move the highlight.")});
        console.locate(kCommandTopRow + 1, 1);
        kit::printPrompt(module_, {kit::key("C"), kit::plain("=Correct the value   "), kit::key("N"),
                                   kit::plain("=mark as No price   "), kit::key("A"),
                                   kit::plain("=Adjust for a split or distribution")});
        console.locate(kCommandTopRow + 2, 1);
        kit::printPrompt(module_, {kit::key("I"), kit::plain("=Import a CSV file   "), kit::key("O"),
                                   kit::plain("=Output to a CSV file   "), kit::key("H"), kit::plain("=Help")});
        console.locate(kCommandTopRow + 3, 1);
        kit::printPrompt(module_, {kit::key("Esc"), kit::plain(" or "), kit::key("X"),
                                   kit::plain("=return to the master menu")});
        // Printed last so that the cursor rests after this text while a key is awaited.
        console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {kit::plain("Press appropriate key for required function:")});
    }

    void drawTable() {
        for (int line = 0; line < kTableRows; ++line) drawRow(session_.top + line);
    }

    void drawRow(int index) {
        // The index counts records, not screen rows: with the top at 305, record 318 lands on row
        // 4 + 13 = 17, the last of the table. An index outside the window is ignored, so callers
        // need not check first.
        const int line = kTableTopRow + index - session_.top;
        if (line < kTableTopRow || line >= kTableTopRow + kTableRows) return;
        kit::useRole(module_, kit::Role::Normal);
        // Blanked before the test for the end of the records, so that rows past the last record
        // lose what they showed before.
        module_.console.printAt(line, 1, std::string(80, ' '));
        if (index >= session_.records()) return;
        const PriceRecord& record = session_.record(index);
        module_.console.printAt(line, kDateColumn, kit::formatDate(module_, record.date()));
        for (const Column column : {Column::Close, Column::High, Column::Low, Column::Volume}) {
            const bool highlighted = index == session_.selected && column == session_.column;
            // The other values of a day without a price are not shown, but
            // the highlight shows where it is.
            std::string shown = valueText(record, column);
            if (!record.hasPrice() && column != Column::Close) {
                if (!highlighted) continue;
                // Blanks of the same width, so the highlight is a bar as long as the number would
                // be.
                shown.assign(shown.size(), ' ');
            }
            kit::printInRole(module_, highlighted ? kit::Role::Highlight : kit::Role::Normal, line,
                             kValueColumns[indexOf(column)], shown);
        }
    }

    void select(int index, Column column) {
        const int previous = session_.selected;
        // Set before anything is drawn, because drawRow decides on the highlight from the session.
        session_.selected = index;
        session_.column = column;
        const int top = kit::windowTopShowing(session_.top, index, kTableRows);
        // A moved window shifts every row, so the whole table is drawn. Otherwise two rows are
        // enough: the old one loses its highlight and the new one gains it. For a step sideways
        // both are the same row.
        if (top != session_.top) {
            session_.top = top;
            drawTable();
            return;
        }
        drawRow(previous);
        drawRow(index);
    }

    void move(Move move) {
        const int target = kit::movedRow(session_.selected, session_.records(), move, kPageStep);
        // Only Left and Right change the column; for the other moves the step is 0 and the row
        // alone can change.
        const int step = move == Move::Left ? -1 : move == Move::Right ? 1 : 0;
        const int column =
            std::clamp(static_cast<int>(session_.column) + step, 0, static_cast<int>(Column::Volume));
        // Nothing moved, so the key ran into an edge. Right from the volume, for instance, is
        // clamped back to the volume. The message depends on whether the step was sideways or
        // along the records.
        if (target == session_.selected && column == static_cast<int>(session_.column)) {
            kit::showMessage(module_, step != 0 ? "The highlight is at the edge of the table."
                                                : kit::selectorAtEndMessage(move));
            return;
        }
        select(target, static_cast<Column>(column));
    }

    // The day's values with one of them replaced.
    void store(const PriceRecord& record, Column column, double value) {
        // In Column order, so that the column can serve as the index. The values are copied out
        // before the ring is written, so a record that refers into the ring does no harm.
        std::array<double, 4> values{record.price(), record.high(), record.low(), record.volume()};
        values[indexOf(column)] = value;
        // The ring finds the day by its date and takes all four values at once, which is why the
        // three unchanged ones are passed along.
        session_.ring.store(record.date(), values[0], values[1], values[2], values[3]);
        session_.changed = true;
        drawRow(session_.selected);
    }

    void correct() {
        // A copy: the label, the checks and the store all work from the day as it was when the
        // correction began.
        const PriceRecord record = session_.record(session_.selected);
        const Column column = session_.column;
        // The close decides whether a day has a price, so it must be given before the other values
        // can mean anything.
        if (!record.hasPrice() && column != Column::Close) {
            kit::showMessage(module_, "No price that day: correct the close.");
            return;
        }
        kit::Console& console = module_.console;
        kit::clearRows(module_, kCommandTopRow);
        const std::string label = "New " + std::string(kValueNames[indexOf(column)]) + " of " +
                                  kit::formatDate(module_, record.date()) + ":";
        console.printAt(kTypingRow, 1, label);
        console.locate(kit::kPromptAboveRow, 1);
        kit::printPrompt(module_, {kit::key("Enter"), kit::plain(" by itself leaves the value as it is.")});
        console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {kit::key("Esc"), kit::plain(" cancels the correction.")});
        // One blank column separates the label from the number: a label of 20 characters puts the
        // cursor in column 22.
        console.locate(kTypingRow, static_cast<int>(label.size()) + 2);
        const bool volume = column == Column::Volume;
        for (;;) {
            const kit::NumberEntry entry =
                kit::enterFraction(module_, 0, volume ? select::kLargestVolume : select::kLargestPrice, volume);
            // An empty entry skips both the check and the store, so the value and the changed flag
            // stay as they are.
            if (entry.length > 0) {
                if (const std::string refusal = dayRefusal(record, column, entry.value); !refusal.empty()) {
                    kit::showMessage(module_, refusal);
                    // Wipes the refused number and puts the cursor back, so that the next try
                    // starts on an empty field.
                    console.printAt(kTypingRow, static_cast<int>(label.size()) + 2, std::string(9, ' '));
                    console.locate(kTypingRow, static_cast<int>(label.size()) + 2);
                    continue;
                }
                store(record, column, entry.value);
            }
            break;
        }
        kit::clearRows(module_, kCommandTopRow + 3);
        drawCommandRows();
    }

    void markNoPrice() {
        const PriceRecord& record = session_.record(session_.selected);
        if (!record.hasPrice()) {
            kit::showMessage(module_, "That day has no price already.");
            return;
        }
        const bool clear = kit::askYesNoAt(
            module_, kCommandTopRow,
            "Clear the prices of " + kit::formatDate(module_, record.date()) + " and mark the day as No price");
        if (clear) {
            // The other values go to 0 with the price, as "not given", so they set no limit when a
            // close is typed for the day later.
            session_.ring.store(record.date(), PriceRecord::kNoPrice, 0, 0, 0);
            session_.changed = true;
            drawRow(session_.selected);
        }
        drawCommandRows();
    }

    // The table shows the adjusted values; the message about them stays.
    void adjust() {
        adjustForSplitDialogue(session_);
        drawTable();
        drawCommandRows();
    }

    // The summary covers the table: the screen is drawn again, showing the
    // newest records after an import.
    void importFile() {
        // An import that was given up leaves the highlight and the window where they were.
        if (importCsv(session_)) showNewest();
        drawScreen();
    }

    void exportFile() {
        exportCsv(session_);
        drawCommandRows();
    }

    void help() {
        if (kit::showHelp(module_, "QXENTRY3.HLP")) drawScreen();
    }

    // With changes, Yes saves them, No leaves them and Esc stays. A save
    // that failed lets the user stay (and export, or try again) or leave
    // without it.
    void leave() {
        // Without changes no question is asked: saveHistory below reports Saved at once and the
        // menu starts.
        if (session_.changed) {
            const bool save = kit::askYesNoAt(module_, kCommandTopRow, "Save the changes");
            // The question answers false for both No and Esc, and only this flag tells them apart.
            // It has to be read before another prompt can change it.
            if (module_.escPressed) {
                drawCommandRows();
                return;
            }
            // Does not return, so the save below is reached only after a Yes or when nothing had
            // changed.
            if (!save) leaveForMenu(module_);
        }
        if (saveHistory(session_) == HistorySave::Saved) leaveForMenu(module_);
        // Here No and Esc mean the same: the user stays, and the changes remain in the session for
        // another try.
        const bool leaveUnsaved =
            kit::askYesNoAt(module_, kCommandTopRow, "Return to the master menu without saving the changes");
        if (leaveUnsaved) leaveForMenu(module_);
        drawCommandRows();
    }

    HistorySession& session_;
    kit::Module& module_;
};

}  // namespace

// The temporary screen lasts as long as run(), which does not return.
void runHistoryScreen(HistorySession& session) { HistoryScreen(session).run(); }

}  // namespace th::entry
