/*
 * Shows the securities as a list and takes their prices for one day from the keyboard. The key
 * loop moves the selector, opens help, starts typing or leaves; typing works down the list from
 * the selected row and writes each accepted value into the session's rows, from which the list is
 * drawn. The rows, the selected index and the top index are shared state, counted from 0, and the
 * selected row must lie within the window whenever it is drawn. Nothing is saved before
 * saveTypedPrices is called, on leaving or through the exit save.
 */
#include "update/input_screen.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/price_format.h"
#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/list_cursor.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/session_end.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "update/input_session.h"
#include "update/price_input.h"
#include "update/price_save.h"

namespace th::update {
namespace {

constexpr int kListTopRow = 5;
constexpr int kListRows = 13;
// One less than the rows shown: twelve on from index 0 is index 12, still the last line of a
// window starting at 0.
constexpr int kPageStep = 12;
constexpr int kTypingRow = 21;

// Columns of a list row.
constexpr int kSymbolColumn = 1, kSymbolWidth = 7;
constexpr int kNameColumn = 9, kNameWidth = 16;
constexpr int kNewestDateColumn = 26;
constexpr int kNewestCloseColumn = 36;
constexpr int kTypedMarkColumn = 44;
// Going by the masks below, prices are 8 characters wide and the volume 9, so the close fills
// 45-52, the high 54-61, the low 63-70 and the volume 72-80, with a blank column between them and
// the last ending at column 80.
constexpr int kCloseColumn = 45, kHighColumn = 54, kLowColumn = 63, kVolumeColumn = 72;

constexpr std::string_view kPriceMask = "####.###";
constexpr std::string_view kVolumeMask = "#########";

// Where each value is typed on the typing row: its label and the column of
// the input block's margin cell.
struct Field {
    std::string_view label;
    int labelColumn;
    int blockColumn;
};
constexpr Field kCloseField{"Close:", 9, 15};
constexpr Field kHighField{"High:", 27, 32};
constexpr Field kLowField{"Low:", 44, 48};
constexpr Field kVolumeField{"Volume:", 60, 67};

enum class Command { Move, Type, Help, Exit };

using Keyed = kit::Moving<Command>;
using kit::CommandKey;
using kit::Move;
constexpr auto kCommands = kit::withMoves(Command::Move, kit::kListMoves,
                                          std::to_array<kit::CommandEntry<Keyed>>({
                                              {CommandKey::plain(platform::keys::kEnter), {Command::Type}},
                                              {CommandKey::letter('h'), {Command::Help}},
                                              {CommandKey::letter('x'), {Command::Exit}},
                                              {CommandKey::plain(platform::keys::kEsc), {Command::Exit}},
                                          }));

// Cuts longer text and pads shorter text with blanks, so that printing it also wipes what stood in
// the column: ABC at width 7 becomes ABC and four blanks.
std::string fitted(std::string text, int width) {
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

// How the typing of one security ended.
enum class Typed { Passed, Done, Stopped };

class InputScreen {
public:
    explicit InputScreen(InputSession& session) : session_(session), module_(session.module) {}

    [[noreturn]] void run() {
        drawScreen();
        for (;;) {
            const Keyed keyed = kit::waitForCommand(module_, kCommands);
            switch (keyed.command) {
                // Comes back when the question is broken off with Esc or a save is not complete;
                // the loop then goes on.
                case Command::Exit: leave(); break;
                case Command::Help: help(); break;
                case Command::Type: typeFromSelected(); break;
                case Command::Move: moveSelector(keyed.move); break;
            }
        }
    }

private:
    void normalColours() { kit::useRole(module_, kit::Role::Normal); }
    int rowCount() const { return static_cast<int>(session_.rows.size()); }

    void drawScreen() {
        kit::Console& console = module_.console;
        normalColours();
        console.clear();
        const std::string title = std::string(session_.letter == select::PriceLetter::Daily ? "DAILY" : "WEEKLY") +
                                  " PRICE INPUT FOR " + kit::formatDate(module_, session_.date);
        console.printCentred(1, title);
        console.printAt(2, kNewestDateColumn, "NEWEST RECORD");
        console.printAt(2, kCloseColumn, "PRICES OF " + kit::formatDate(module_, session_.date));
        console.printAt(3, kSymbolColumn, "SYMBOL");
        console.printAt(3, kNameColumn, "NAME");
        console.printAt(3, kNewestDateColumn, "  DATE");
        console.printAt(3, kNewestCloseColumn, "   CLOSE");
        console.printAt(3, kCloseColumn, "   CLOSE");
        console.printAt(3, kHighColumn, "    HIGH");
        console.printAt(3, kLowColumn, "     LOW");
        console.printAt(3, kVolumeColumn, "   VOLUME");
        drawList();
        kit::printInRole(module_, kit::Role::Key, 18, 1, std::string(80, '-'));
        drawCommandRows();
    }

    void drawCommandRows() {
        kit::Console& console = module_.console;
        kit::clearRows(module_, 19);
        console.locate(19, 1);
        const char arrows[] = {kit::kUpArrow, ' ', ' ', kit::kDownArrow};
        // The array has no closing null character, so the length 4 has to be given.
        kit::printPrompt(module_, {kit::plain("The  "), kit::key(std::string_view(arrows, 4)),
                                   kit::key("  PgUp PgDn  Home End"), kit::plain("  keys select a security;  "),
                                   kit::key("Enter"), kit::plain(" types its prices.")});
        console.locate(20, 1);
        kit::printPrompt(module_,
                         {kit::key("Enter"), kit::plain(" by itself at the close passes a security over; "),
                          kit::key("Esc"), kit::plain(" stops the typing.")});
        console.locate(22, 1);
        kit::printPrompt(module_, {kit::key("Esc"), kit::plain(" or "), kit::key("X"),
                                   kit::plain("=eXit to Master Menu (you are asked whether to save)")});
        console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {kit::plain("Press appropriate key for required function:"),
                                   kit::plain(std::string_view("              ")), kit::key("H"),
                                   kit::plain("=Help screen display")});
    }

    void drawList() {
        normalColours();
        // Goes through all 13 lines, not just the rows there are, so that lines past the end of a
        // short list are blanked.
        for (int line = 0; line < kListRows; ++line) {
            const int index = session_.top + line;
            if (index < rowCount())
                drawRow(index);
            else
                module_.console.printAt(kListTopRow + line, 1, std::string(80, ' '));
        }
    }

    void drawRow(int index) {
        kit::Console& console = module_.console;
        const PriceRow& row = session_.rows[static_cast<std::size_t>(index)];
        // Turns an index into a screen row: with top 10, index 12 goes to 5 + 12 - 10 = 7. An
        // index outside the window would land on other parts of the screen.
        const int line = kListTopRow + index - session_.top;
        normalColours();
        console.printAt(line, 1, std::string(80, ' '));
        console.printAt(line, kNameColumn, fitted(row.name, kNameWidth));
        if (row.file == PriceRow::File::Ready) {
            console.printAt(line, kNewestDateColumn, kit::formatDate(module_, row.newestDate));
            // A record of zeros was never priced.
            console.printAt(line, kNewestCloseColumn,
                            row.newestClose > 0 ? kit::formatNumber(row.newestClose, kPriceMask) : "no price");
        }
        if (!row.takesPrices()) {
            console.printAt(line, kCloseColumn, "-- " + std::string(row.refusal()));
        } else {
            if (row.typed) console.printAt(line, kTypedMarkColumn, "*");
            // Zero stands for a value not given and leaves its column empty.
            if (row.close != 0) console.printAt(line, kCloseColumn, kit::formatNumber(row.close, kPriceMask));
            if (row.high != 0) console.printAt(line, kHighColumn, kit::formatNumber(row.high, kPriceMask));
            if (row.low != 0) console.printAt(line, kLowColumn, kit::formatNumber(row.low, kPriceMask));
            if (row.volume != 0) console.printAt(line, kVolumeColumn, kit::formatNumber(row.volume, kVolumeMask));
        }
        // The blanking above removed the symbol too, so it is put back here, highlighted if the
        // row is the selected one.
        drawSymbol(index, index == session_.selected);
    }

    void drawSymbol(int index, bool highlighted) {
        kit::printInRole(module_, highlighted ? kit::Role::Highlight : kit::Role::Normal,
                         kListTopRow + index - session_.top, kSymbolColumn,
                         fitted(session_.rows[static_cast<std::size_t>(index)].symbol, kSymbolWidth));
    }

    // Selects row index, paging the list when it is not on it.
    void selectRow(int index) {
        // The old highlight has to go before selected and top change, because drawSymbol works out
        // its screen row from top.
        drawSymbol(session_.selected, false);
        session_.selected = index;
        const int top = kit::windowTopShowing(session_.top, index, kListRows);
        if (top != session_.top) {
            session_.top = top;
            drawList();
        }
        // Needed when the window stays where it is; after a paging, drawList has already
        // highlighted the new row.
        drawSymbol(index, true);
    }

    void moveSelector(Move move) {
        const int target = kit::movedRow(session_.selected, rowCount(), move, kPageStep);
        if (target == session_.selected) return kit::showMessage(module_, kit::selectorAtEndMessage(move));
        selectRow(target);
    }

    void help() {
        if (kit::showHelp(module_, "QXUPDAT3.HLP")) drawScreen();
    }

    // Types the prices of the selected security and of those after it, one
    // after the other, until Esc or the end of the list. Securities whose
    // file cannot take the day are passed over; the one the user selected
    // is refused with a message naming it.
    void typeFromSelected() {
        const PriceRow& first = session_.rows[static_cast<std::size_t>(session_.selected)];
        if (!first.takesPrices()) {
            kit::showMessage(module_, first.symbol + ": " + std::string(first.refusal()));
            return;
        }
        for (;;) {
            // Of the three outcomes, Stopped breaks off here; Passed and Done go on to the next
            // security.
            if (session_.rows[static_cast<std::size_t>(session_.selected)].takesPrices() &&
                typeRow(session_.rows[static_cast<std::size_t>(session_.selected)]) == Typed::Stopped)
                break;
            // The search begins behind the selected row and does not wrap round, so rows above the
            // starting point are not visited.
            const auto next = std::find_if(session_.rows.begin() + session_.selected + 1, session_.rows.end(),
                                           [](const PriceRow& row) { return row.takesPrices(); });
            if (next == session_.rows.end()) {
                kit::showMessage(module_, "That was the last security.");
                break;
            }
            selectRow(static_cast<int>(next - session_.rows.begin()));
        }
        kit::clearRows(module_, kTypingRow);
        drawCommandRows();
    }

    // One value typed in its field: nothing after Esc (stopped) or Enter
    // alone (left as shown).
    struct Value {
        bool stopped = false;
        std::optional<double> typed;
    };
    Value typeValue(const Field& field, double minimum, double maximum, bool wholeOnly) {
        module_.console.locate(kTypingRow, field.blockColumn);
        const kit::NumberEntry entry = kit::enterFraction(module_, minimum, maximum, wholeOnly);
        // The length tells the outcomes apart: negative is Esc, 0 is Enter alone, and anything
        // above carries a value.
        if (entry.length < 0) return {true, std::nullopt};
        if (entry.length == 0) return {};
        return {false, entry.value};
    }

    // Asks for the close first, as the other three values are asked for only once it is given. Esc
    // or Enter alone at the close leaves the row's values untouched.
    Typed typeRow(PriceRow& row) {
        kit::Console& console = module_.console;
        kit::clearRows(module_, 19);
        console.printAt(kTypingRow, kSymbolColumn, fitted(row.symbol, kSymbolWidth));
        for (const Field& field : {kCloseField, kHighField, kLowField, kVolumeField})
            console.printAt(kTypingRow, field.labelColumn, field.label);
        console.locate(kit::kPromptAboveRow, 1);
        kit::printPrompt(
            module_,
            {kit::key("Enter"), kit::plain(" by itself passes the security over, or leaves a value as shown.")});
        console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {kit::key("Esc"), kit::plain(" stops the typing.")});

        // The minimum of 0.001 is one step in the last place of the price mask, so a close of
        // zero, which the list would show as blank, is outside the range.
        const Value close = typeValue(kCloseField, 0.001, select::kLargestPrice, false);
        if (close.stopped) return Typed::Stopped;
        if (!close.typed) return Typed::Passed;
        row.close = *close.typed;
        // Set as soon as there is a close: Esc at a later value stops the typing but keeps the
        // values already taken, and the row still counts as typed.
        row.typed = true;
        drawRow(session_.selected);

        // A high below the close or a low above it is a typing error.
        struct Rest {
            const Field& field;
            double& value;
            double minimum;
            double maximum;
            bool wholeOnly;
        };
        // Built after the new close is stored, which sets the limits: after a close of 50.5 a
        // typed high must be at least 50.5 and a typed low at most 50.5. Enter alone skips the
        // assignment and keeps the value the row had.
        for (const Rest& rest : {Rest{kHighField, row.high, row.close, select::kLargestPrice, false},
                                 Rest{kLowField, row.low, 0, row.close, false},
                                 Rest{kVolumeField, row.volume, 0, select::kLargestVolume, true}}) {
            const Value value = typeValue(rest.field, rest.minimum, rest.maximum, rest.wholeOnly);
            if (value.stopped) return Typed::Stopped;
            if (value.typed) rest.value = *value.typed;
            drawRow(session_.selected);
        }
        return Typed::Done;
    }

    // Esc or X: when prices were typed, whether to save them first.
    void leave() {
        // With nothing typed there is no question; leaveForMenu does not return, so the lines
        // below are for typed prices.
        if (!session_.anyTyped()) leaveForMenu(module_);
        const bool save = kit::askYesNoAt(module_, 19, "Save the prices typed");
        // Checked before the answer is used, since Esc is neither Yes nor No: the user goes back
        // to the list with everything typed still there.
        if (module_.escPressed) {
            drawCommandRows();
            return;
        }
        if (!save) leaveForMenu(module_);
        const SaveResult saved = saveTypedPrices(session_);
        if (saved == SaveResult::AllSaved) leaveForMenu(module_);
        drawList();
        drawCommandRows();
    }

    InputSession& session_;
    kit::Module& module_;
};

}  // namespace

// The exit save is registered before run, which does not return. It holds the session by
// reference, so the session must live as long as the program can still end this way.
void runInputScreen(InputSession& session) {
    // A session that ends without the user leaving saves what was typed,
    // as Yes to the question at the exit would.
    kit::setExitSave(session.module,
                     [&session] { [[maybe_unused]] const SaveResult saved = saveTypedPrices(session); });
    InputScreen(session).run();
}

}  // namespace th::update
