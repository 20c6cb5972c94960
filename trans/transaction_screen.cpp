#include "trans/transaction_screen.h"

#include <optional>
#include <string_view>

#include "kit/colours.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "trans/buy.h"
#include "trans/catalog_file.h"
#include "trans/command.h"
#include "trans/correct.h"
#include "trans/distribution.h"
#include "trans/leaving.h"
#include "trans/portfolio_file.h"
#include "trans/sale.h"
#include "trans/screen_rows.h"
#include "trans/session.h"
#include "trans/wipe.h"

namespace th::trans {
namespace {

using platform::Key;

// The keys in the order they are looked up: the digits standing for the
// movement keys, then each command letter in lower and upper case. An
// extended key is looked up by its scan code, in the order of the digits.
constexpr std::string_view kKeys = "46829371hHxXaAwWbBcCdDsS";
constexpr std::string_view kScanKeys = "KMHPIQGO";
constexpr std::size_t kFirstLetter = 8;

enum class Command { Left, Right, Up, Down, PgUp, PgDn, Home, End, Help, Exit, Add, Wipe, Buy, Correct, Distribution, Sell };

std::optional<Command> commandFor(Key key) {
    if (key == Key::plain(platform::keys::kEsc)) return Command::Exit;
    if (key.isExtended()) {
        const std::size_t at = kScanKeys.find(static_cast<char>(key.scan));
        if (at == std::string_view::npos) return std::nullopt;
        return static_cast<Command>(at);
    }
    const std::size_t at = kKeys.find(static_cast<char>(key.code));
    if (at == std::string_view::npos) return std::nullopt;
    if (at < kFirstLetter) return static_cast<Command>(at);
    return static_cast<Command>(static_cast<std::size_t>(Command::Help) + (at - kFirstLetter) / 2);
}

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
            module_.console.locate(24, 45);
            module_.console.showCursor();
            const Key key = kit::waitKey(module_);
            const std::optional<Command> command = commandFor(key);
            if (!command) {
                kit::wrongKey(module_);
                restore = Restore::Nothing;
                continue;
            }
            restore = perform(*command);
        }
    }

private:
    void redraw(Restore restore) {
        if (restore == Restore::Screen) {
            module_.console.setColours(module_.colours.normalFg, module_.colours.normalBg);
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
        module_.console.setColours(module_.colours.messageFg & ~kit::kBlink, module_.colours.normalBg);
        module_.console.printAt(25, 1, kMissingNote);
        module_.console.setColours(module_.colours.normalFg, module_.colours.normalBg);
        module_.messageLineClear = false;
    }

    Restore perform(Command command) {
        switch (command) {
            case Command::Help: return help();
            case Command::Exit: return exit(kLeaveNormally);
            case Command::Add:
                drawSelectedItem(session_, false);
                return exit(kLeaveToAddSecurity);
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
            case Command::Left: session_.selectedColumn = session_.selectedColumn == 1 ? kItemCount : session_.selectedColumn - 1; break;
            case Command::Right: session_.selectedColumn = session_.selectedColumn == kItemCount ? 1 : session_.selectedColumn + 1; break;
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
        module_.console.setColours(module_.colours.normalFg, module_.colours.normalBg);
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

bool writeOnLeaving(Session& session) {
    if (updateCatalog(session) != CatalogResult::Done) return false;
    switch (savePortfolio(session)) {
        case PortfolioSave::Done: return true;
        case PortfolioSave::Cancelled: return false;
        case PortfolioSave::NoRoom: stopToMasterMenu(session);
    }
    return false;
}

void runTransactionScreen(Session& session) { TransactionScreen(session).run(); }

}  // namespace th::trans
