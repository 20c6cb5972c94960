/*
 * Runs the key loop of the transaction screen over the shared session. Each round redraws what the
 * last command disturbed, highlights the selection, commits the state and waits for a key; perform
 * then carries the command out and answers with a Restore value saying how much to redraw.
 * Movement changes the selected lot and column in place, while the ways out write the data first
 * and then hand over.
 */
#include "trans/transaction_screen.h"

#include <array>
#include <string_view>

#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/list_cursor.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "trans/buy.h"
#include "trans/command.h"
#include "trans/correct.h"
#include "trans/distribution.h"
#include "trans/leaving.h"
#include "trans/sale.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"
#include "trans/wipe.h"

namespace th::trans {
namespace {

using kit::CommandKey;
using kit::Move;
namespace keys = platform::keys;

enum class Command { Move, Help, Exit, Add, Wipe, Buy, Correct, Distribution, Sell };

using Keyed = kit::Moving<Command>;
constexpr auto kCommands = kit::withMoves(Command::Move, kit::kAllMoves,
                                          std::to_array<kit::CommandEntry<Keyed>>({
                                              {CommandKey::letter('h'), {Command::Help}},
                                              {CommandKey::letter('x'), {Command::Exit}},
                                              {CommandKey::plain(keys::kEsc), {Command::Exit}},
                                              {CommandKey::letter('a'), {Command::Add}},
                                              {CommandKey::letter('w'), {Command::Wipe}},
                                              {CommandKey::letter('b'), {Command::Buy}},
                                              {CommandKey::letter('c'), {Command::Correct}},
                                              {CommandKey::letter('d'), {Command::Distribution}},
                                              {CommandKey::letter('s'), {Command::Sell}},
                                          }));

constexpr std::string_view kAtBeginning = "Selector block is at begining of data.";
constexpr std::string_view kAtEnd = "Selector block is at end of data.";
constexpr std::string_view kNoMovement = "Can't move out of the input block.";
constexpr std::string_view kMissingNote = "* security missing from catalog";
constexpr int kItemCount = 6;

class TransactionScreen {
public:
    explicit TransactionScreen(Session& session)
        : session_(session), module_(session.module), portfolio_(session.portfolio) {}

    [[noreturn]] void run() {
        // The caller has already drawn the headings and the window, so the first round adds just
        // the rows below.
        Restore restore = Restore::CommandRows;
        for (;;) {
            redraw(restore);
            showSelection();
            // Commits before the wait, so that a session ended during the wait or in the middle of
            // the next command saves the last finished state.
            session_.commit();
            restore = perform(kit::waitForCommand(module_, kCommands));
        }
    }

private:
    void redraw(Restore restore) {
        if (restore == Restore::Screen) {
            kit::useRole(module_, kit::Role::Normal);
            module_.console.clear();
            drawHeadingRows(session_);
        }
        // Restore values are ranked: Window also brings the rows below it, and Screen brings
        // everything, since it has cleared the console.
        if (restore >= Restore::Window) drawWindow(session_);
        if (restore >= Restore::CommandRows) {
            drawTotalsRows(session_);
            drawCommandRows(session_);
        }
    }

    // The highlighted item, and the note on a lot the catalog lacks unless
    // a message is showing.
    void showSelection() {
        if (session_.lotCount() == 0) return;
        drawSelectedItem(session_, true);
        // Index 0 stands for a lot without a catalog entry; a message already on the line takes
        // precedence over the note.
        if (session_.selected().catalogIndex != 0 || !module_.messageLineClear) return;
        kit::printInRole(module_, kit::Role::SteadyMessage, kit::kMessageRow, 1, kMissingNote);
        // Records that the message line is now in use; the test above reads the same flag in later
        // rounds.
        module_.messageLineClear = false;
    }

    Restore perform(Keyed keyed) {
        switch (keyed.command) {
            case Command::Help: return help();
            case Command::Exit: return exit(kLeaveNormally);
            case Command::Add: drawSelectedItem(session_, false); return exit(kLeaveToAddSecurity);
            case Command::Wipe: return wipeLot(session_);
            case Command::Buy: return buyLot(session_);
            case Command::Correct: return correctItem(session_);
            case Command::Distribution: return applyDistribution(session_);
            case Command::Sell: return sellLot(session_);
            case Command::Move: return move(keyed.move);
        }
        return Restore::Nothing;
    }

    Restore help() {
        clearDialogue(session_);
        // Help that was shown calls for the whole screen again; otherwise only the rows cleared
        // above need their text back.
        return kit::showHelp(module_, "QXTRANS3.HLP") ? Restore::Screen : Restore::CommandRows;
    }

    Restore exit(char letter) {
        clearDialogue(session_);
        // When the write does not go through, the user stays on the screen; leave does not return,
        // so no value follows it.
        if (!writeOnLeaving(session_)) return Restore::CommandRows;
        leave(session_, letter);
    }

    Restore move(Move move) {
        if (session_.lotCount() == 0) {
            kit::showMessage(module_, kNoMovement);
            return Restore::Nothing;
        }
        // The highlight comes off first, while column and selected lot still point at the old
        // item; showSelection puts it on the new one in the next round.
        drawSelectedItem(session_, false);
        int& column = session_.selectedColumn;
        if (move == Move::Left) column = kit::previousInCycle(column, kItemCount);
        if (move == Move::Right) column = kit::nextInCycle(column, kItemCount);
        // stepWindow works on a copy of the two positions, which are written back before any
        // drawing because the drawing reads them from the portfolio.
        kit::PagedWindow window{portfolio_.windowTop, portfolio_.selectedLot};
        const kit::WindowStep step = kit::stepWindow(window, session_.lotCount(), kWindowRows, move);
        portfolio_.windowTop = window.top;
        portfolio_.selectedLot = window.selected;
        switch (step) {
            case kit::WindowStep::Selected: break;
            case kit::WindowStep::ScrolledBack:
                // After scrolling back the new row is the top one; after scrolling on it is the
                // last one shown.
                scrollWindow(-1);
                drawLot(session_, portfolio_.windowTop);
                break;
            case kit::WindowStep::ScrolledOn:
                scrollWindow(1);
                drawLot(session_, session_.lastShown());
                break;
            case kit::WindowStep::Paged: drawWindow(session_); break;
            case kit::WindowStep::AtBeginning: kit::showMessage(module_, kAtBeginning); break;
            case kit::WindowStep::AtEnd: kit::showMessage(module_, kAtEnd); break;
        }
        return Restore::Nothing;
    }

    // The rows move by one line; only the row that comes into view is drawn.
    void scrollWindow(int lines) {
        kit::useRole(module_, kit::Role::Normal);
        module_.console.scroll(kFirstListRow, kLastListRow, 1, 80, lines);
    }

    Session& session_;
    kit::Module& module_;
    Portfolio& portfolio_;
};

}  // namespace

void runTransactionScreen(Session& session) { TransactionScreen(session).run(); }

}  // namespace th::trans
