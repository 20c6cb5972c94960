#include "trans/transaction_screen.h"

#include <array>
#include <string_view>

#include "kit/command_keys.h"
#include "kit/help_viewer.h"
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
#include "trans/screen_rows.h"
#include "trans/session.h"
#include "trans/wipe.h"

namespace th::trans {
namespace {

using kit::CommandKey;
namespace keys = platform::keys;

enum class Command {
    Left,
    Right,
    Up,
    Down,
    PgUp,
    PgDn,
    Home,
    End,
    Help,
    Exit,
    Add,
    Wipe,
    Buy,
    Correct,
    Distribution,
    Sell
};

constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {CommandKey::move(kit::Move::Left), Command::Left},
    {CommandKey::move(kit::Move::Right), Command::Right},
    {CommandKey::move(kit::Move::Up), Command::Up},
    {CommandKey::move(kit::Move::Down), Command::Down},
    {CommandKey::move(kit::Move::PageUp), Command::PgUp},
    {CommandKey::move(kit::Move::PageDown), Command::PgDn},
    {CommandKey::move(kit::Move::Home), Command::Home},
    {CommandKey::move(kit::Move::End), Command::End},
    {CommandKey::letter('h'), Command::Help},
    {CommandKey::letter('x'), Command::Exit},
    {CommandKey::plain(keys::kEsc), Command::Exit},
    {CommandKey::letter('a'), Command::Add},
    {CommandKey::letter('w'), Command::Wipe},
    {CommandKey::letter('b'), Command::Buy},
    {CommandKey::letter('c'), Command::Correct},
    {CommandKey::letter('d'), Command::Distribution},
    {CommandKey::letter('s'), Command::Sell},
});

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
        Restore restore = Restore::CommandRows;
        for (;;) {
            redraw(restore);
            showSelection();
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
        if (session_.selected().catalogIndex != 0 || !module_.messageLineClear) return;
        kit::printInRole(module_, kit::Role::SteadyMessage, kit::kMessageRow, 1, kMissingNote);
        module_.messageLineClear = false;
    }

    Restore perform(Command command) {
        switch (command) {
            case Command::Help: return help();
            case Command::Exit: return exit(kLeaveNormally);
            case Command::Add: drawSelectedItem(session_, false); return exit(kLeaveToAddSecurity);
            case Command::Wipe: return wipeLot(session_);
            case Command::Buy: return buyLot(session_);
            case Command::Correct: return correctItem(session_);
            case Command::Distribution: return applyDistribution(session_);
            case Command::Sell: return sellLot(session_);
            default: return move(command);
        }
    }

    Restore help() {
        clearDialogue(session_);
        return kit::showHelp(module_, "QXTRANS3.HLP") ? Restore::Screen : Restore::CommandRows;
    }

    Restore exit(char letter) {
        clearDialogue(session_);
        if (!writeOnLeaving(session_)) return Restore::CommandRows;
        leave(session_, letter);
    }

    Restore move(Command command) {
        if (session_.lotCount() == 0) {
            kit::showMessage(module_, kNoMovement);
            return Restore::Nothing;
        }
        drawSelectedItem(session_, false);
        switch (command) {
            case Command::Left:
                session_.selectedColumn = session_.selectedColumn == 1 ? kItemCount : session_.selectedColumn - 1;
                break;
            case Command::Right:
                session_.selectedColumn = session_.selectedColumn == kItemCount ? 1 : session_.selectedColumn + 1;
                break;
            case Command::Up: up(); break;
            case Command::Down: down(); break;
            case Command::PgUp: pageUp(portfolio_.windowTop - (kWindowRows - 1)); break;
            case Command::Home: pageUp(1); break;
            case Command::PgDn: pageDown(portfolio_.windowTop + (kWindowRows - 1)); break;
            case Command::End: pageDown(session_.lotCount() - (kWindowRows - 1)); break;
            default: break;
        }
        return Restore::Nothing;
    }

    // The rows move by one line; only the row that comes into view is drawn.
    void scrollWindow(int lines) {
        kit::useRole(module_, kit::Role::Normal);
        module_.console.scroll(kFirstListRow, kLastListRow, 1, 80, lines);
    }

    void up() {
        if (portfolio_.selectedLot > portfolio_.windowTop) {
            --portfolio_.selectedLot;
        } else if (portfolio_.windowTop > 1) {
            scrollWindow(-1);
            --portfolio_.windowTop;
            --portfolio_.selectedLot;
            drawLot(session_, portfolio_.windowTop);
        } else {
            kit::showMessage(module_, kAtBeginning);
        }
    }

    void down() {
        if (portfolio_.selectedLot < session_.lastShown()) {
            ++portfolio_.selectedLot;
        } else if (session_.lastShown() < session_.lotCount()) {
            scrollWindow(1);
            ++portfolio_.windowTop;
            ++portfolio_.selectedLot;
            drawLot(session_, session_.lastShown());
        } else {
            kit::showMessage(module_, kAtEnd);
        }
    }

    // PgUp and Home: on the first page lot 1 is selected first.
    void pageUp(int top) {
        if (portfolio_.windowTop == 1) {
            if (portfolio_.selectedLot == 1) kit::showMessage(module_, kAtBeginning);
            portfolio_.selectedLot = 1;
            return;
        }
        portfolio_.windowTop = std::max(1, top);
        drawWindow(session_);
        portfolio_.selectedLot = portfolio_.windowTop;
    }

    // PgDn and End: on the last page the last lot is selected first.
    void pageDown(int top) {
        const int n = session_.lotCount();
        if (session_.lastShown() == n) {
            if (portfolio_.selectedLot == n) kit::showMessage(module_, kAtEnd);
            portfolio_.selectedLot = n;
            return;
        }
        portfolio_.windowTop = std::min(top, n - (kWindowRows - 1));
        drawWindow(session_);
        portfolio_.selectedLot = session_.lastShown();
    }

    Session& session_;
    kit::Module& module_;
    Portfolio& portfolio_;
};

}  // namespace

void runTransactionScreen(Session& session) { TransactionScreen(session).run(); }

}  // namespace th::trans
