/*
 * Runs the main screen as a loop: draw what the last command left out of date, wait for a key,
 * carry out its command. perform returns a Redraw value that tells the next pass how much to draw,
 * so a command that updates the screen itself can return Nothing. The selection, the chart
 * interval and the tag are changed directly in the session's catalog in memory, and writing it to
 * disk is left to the save that runStockSelect sets up. The loop has no exit of its own; it ends
 * when another program is started.
 */
#include "select/stock_select_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/release.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "select/add_security.h"
#include "select/change_security.h"
#include "select/delete_security.h"
#include "select/handovers.h"
#include "select/list_window.h"
#include "select/select_messages.h"
#include "select/session.h"

namespace th::select {
namespace {

// Move covers all the list keys, and its direction travels beside it in Keyed; the other commands
// make no use of that.
enum class Command { Move, Interval, Change, Help, Exit, Tag, BuySell, Graphics, Entry, Delete, Add };

using Keyed = kit::Moving<Command>;
using kit::CommandKey;
namespace keys = platform::keys;
constexpr auto kCommands = kit::withMoves(Command::Move, kit::kListMoves,
                                          std::to_array<kit::CommandEntry<Keyed>>({
                                              {CommandKey::plain(keys::kEsc), {Command::Exit}},
                                              {CommandKey::plain(keys::kTab), {Command::Interval}},
                                              {CommandKey::letter('c'), {Command::Change}},
                                              {CommandKey::letter('h'), {Command::Help}},
                                              {CommandKey::letter('x'), {Command::Exit}},
                                              {CommandKey::letter('t'), {Command::Tag}},
                                              {CommandKey::letter('b'), {Command::BuySell}},
                                              {CommandKey::letter('g'), {Command::Graphics}},
                                              {CommandKey::letter('e'), {Command::Entry}},
                                              {CommandKey::letter('d'), {Command::Delete}},
                                              {CommandKey::letter('a'), {Command::Add}},
                                          }));

// How much of the screen a command leaves to redraw; each stage draws
// itself and all below it.
enum class Redraw { Screen, BottomRows, CommandRows, Nothing };

// featureFlags bit 2: an "M" price history is enough for the tag.
constexpr std::uint8_t kTagWithMHistory = 4;

class StockSelectScreen {
public:
    explicit StockSelectScreen(Session& session)
        : session_(session), module_(session.module), catalog_(session.catalog) {}

    [[noreturn]] void run() {
        // The list is on the screen already; an empty catalog needs an entry first.
        Redraw redraw = Redraw::BottomRows;
        // The result of addSecurity is not looked at: whether or not an entry was added, the whole
        // screen is drawn afterwards.
        if (catalog_.entryCount == 0) {
            addSecurity(session_);
            redraw = Redraw::Screen;
        }
        for (;;) {
            if (redraw == Redraw::Screen) {
                kit::useRole(module_, kit::Role::Normal);
                module_.console.clear();
                drawHeadingRows(session_);
                drawListWindow(session_);
            }
            // These comparisons depend on the Redraw enumerators running from most to least:
            // Screen and BottomRows pass both, CommandRows only the second and Nothing neither.
            if (redraw <= Redraw::BottomRows) drawRule();
            if (redraw <= Redraw::CommandRows) drawCommandRows();
            redraw = perform(waitForCommand());
        }
    }

private:
    void drawRule() { kit::printInRole(module_, kit::Role::Key, 18, 1, std::string(80, '-')); }

    // Rows 19-24, the tag and the count on row 25, and the selector; the
    // message line is left alone.
    void drawCommandRows() {
        kit::Console& console = module_.console;
        kit::clearRows(module_, 19);
        console.locate(19, 1);
        // The array has no terminating null, so the view below is given its length of 4.
        const char arrows[] = {kit::kUpArrow, ' ', ' ', kit::kDownArrow};
        kit::printPrompt(module_, {kit::plain("The  "), kit::key(std::string_view(arrows, 4)),
                                   kit::key("  PgUp PgDn  Home End"),
                                   kit::plain("  keys are used to select an individual security.")});
        console.locate(20, 1);
        kit::printPrompt(module_, {kit::plain("Press "), kit::key("Tab"),
                                   kit::plain(" key to select the chart interval for data Entry or Graphics:")});
        drawInterval();
        console.locate(21, 1);
        kit::printPrompt(module_, {kit::key("A"), kit::plain("=Add a new security     "), kit::key("D"),
                                   kit::plain("=Delete this security    "), kit::key("E"),
                                   kit::plain("=Enter/imp. historical data")});
        console.locate(22, 1);
        kit::printPrompt(module_, {kit::key("C"), kit::plain("=Change the above data  "), kit::key("T"),
                                   kit::plain("=Tag for rel.strength    "), kit::key("Esc"), kit::plain(" or "),
                                   kit::key("X"), kit::plain("=eXit to Master Menu")});
        drawPortfolioRow();
        console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {kit::plain("Press appropriate key for required function:"),
                                   kit::plain(std::string_view("              ")), kit::key("H"),
                                   kit::plain("=Help screen display")});
        drawTag();
        drawCount();
        // Help turns the highlight off and closeUpListWindow leaves the new selection unmarked, so
        // it is put back here.
        drawSelector(session_, true);
    }

    void drawPortfolioRow() {
        kit::Console& console = module_.console;
        console.locate(23, 1);
        // Both branches fill 58 columns so that the G prompt keeps its place: the B prompt takes
        // 37, an eight-character portfolio name with its two blanks 10, and the padding 11. A name
        // of another length would shift it.
        if (module_.control.portfolioFunctions()) {
            kit::printPrompt(module_, {kit::key("B"), kit::plain("=Buy/sell this security in portfolio")});
            kit::printInRole(module_, kit::Role::Highlight, " " + module_.control.activePortfolio() + " ");
            console.print(std::string(11, ' '));
        } else {
            console.print(std::string(58, ' '));
        }
        kit::printPrompt(module_, {kit::key("G"), kit::plain("=do Graphic analysis")});
    }

    void drawInterval() {
        // Both texts are nine characters long, so either one fully covers the other when Tab
        // switches the interval.
        kit::printInRole(module_, kit::Role::Highlight, 20, 71,
                         catalog_.chartInterval == ChartInterval::weekly ? "  Weekly " : "   Daily ");
    }

    // Row 25, column 41: the security tagged for relative strength.
    void drawTag() {
        kit::Console& console = module_.console;
        const SecurityKey& tag = catalog_.rsTagKey;
        kit::useRole(module_, kit::Role::Normal);
        // The blanks cover columns 41 to 66, right up to the count at 67. A tag fills the same 26
        // columns: 9 for seven characters with a blank on each side, and 17 for the text after
        // them.
        if (!isTagSet(tag)) {
            console.printAt(kit::kMessageRow, 41, std::string(26, ' '));
            return;
        }
        // isTagSet has ruled out an empty key, for which substr(1, 7) would throw. The first
        // character of the key is left off the display.
        kit::printInRole(module_, kit::Role::Highlight, kit::kMessageRow, 41, " " + tag.substr(1, 7) + " ");
        console.print("for rel.strength ");
    }

    void drawCount() {
        // The count is drawn only along with the command rows, so a command that changes the
        // number of entries must return CommandRows or a fuller redraw.
        kit::useRole(module_, kit::Role::Normal);
        module_.console.printAt(kit::kMessageRow, 67,
                                kit::formatNumber(catalog_.entryCount, "####") + "/" +
                                    kit::formatNumber(catalog_.maxEntries, "###") + " full");
    }

    // Without the portfolio functions "B" is no command at all.
    Keyed waitForCommand() {
        // This must stay the same test as in drawPortfolioRow, so that the key works exactly when
        // its prompt is shown.
        return kit::waitForCommand(module_, kCommands, [&](const Keyed& keyed) {
            return keyed.command != Command::BuySell || module_.control.portfolioFunctions();
        });
    }

    Redraw perform(const Keyed& keyed) {
        switch (keyed.command) {
            // moveSelector scrolls or redraws the list and marks the new selection itself, so the
            // loop has nothing left to draw.
            case Command::Move: moveSelector(session_, keyed.move); return Redraw::Nothing;
            case Command::Interval:
                catalog_.chartInterval =
                    catalog_.chartInterval == ChartInterval::weekly ? ChartInterval::daily : ChartInterval::weekly;
                drawInterval();
                return Redraw::Nothing;
            case Command::Change: viewAndChange(session_); return Redraw::Screen;
            case Command::Help:
                kit::clearRows(module_, 19);
                drawSelector(session_, false);
                // When showHelp returns false the list is taken to be still in place, and only the
                // rows cleared above and the selector are restored.
                return kit::showHelp(module_, "QXADDEL3.HLP") ? Redraw::Screen : Redraw::CommandRows;
            case Command::Exit: return afterHandOver(exitToMasterMenu(session_));
            case Command::Tag: tag(); return Redraw::Nothing;
            case Command::BuySell: return afterHandOver(buyOrSell(session_));
            case Command::Graphics: return afterHandOver(graphicAnalysis(session_));
            case Command::Entry: return afterHandOver(historicalDataEntry(session_));
            // CommandRows renews the count and marks the selection but does not touch the list, so
            // the list rows must already be right when deleteSecurity returns true.
            case Command::Delete: return deleteSecurity(session_) ? Redraw::CommandRows : Redraw::Nothing;
            case Command::Add: return addSecurity(session_) ? Redraw::Screen : Redraw::Nothing;
        }
        return Redraw::Nothing;
    }

    // Stayed brings the prompts and the selector back; after any other result the loop draws
    // nothing.
    static Redraw afterHandOver(HandOver result) {
        return result == HandOver::Stayed ? Redraw::CommandRows : Redraw::Nothing;
    }

    // One security at a time is tagged for relative strength; it needs a
    // price history to be compared.
    void tag() {
        // The entry and its key are looked up by the selected index below, so there has to be a
        // selection first.
        if (!catalog_.hasSelection()) {
            kit::showMessage(module_, kNoData);
            return;
        }
        const int index = catalog_.selectedIndex;
        const SecurityRecord& security = catalog_.entry(index);
        const bool mHistoryCounts = (module_.control.featureFlags() & kTagWithMHistory) != 0;
        // For a security with no daily or weekly capacity but an M capacity of 40, flags of 4
        // allow the tag and flags of 0 bring the message.
        if (security.dailyCapacity() == 0 && security.weeklyCapacity() == 0 &&
            !(mHistoryCounts && security.mCapacity() != 0)) {
            kit::showMessage(module_, "Cannot tag this item for rel. strength.");
            return;
        }
        const SecurityKey key = catalog_.keyOf(index);
        // T on the tagged security takes the tag off, and on another one moves it there. The tag
        // is a key and not an index, so it does not shift when entries are added or deleted ahead
        // of it.
        catalog_.rsTagKey = catalog_.rsTagKey == key ? kNoTag : key;
        drawTag();
    }

    // The class owns none of these: the other two refer to parts of the same session, which must
    // outlive the screen.
    Session& session_;
    kit::Module& module_;
    CatalogTable& catalog_;
};

}  // namespace

void drawHeadingRows(Session& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    kit::useRole(module, kit::Role::Normal);
    // The fixed text takes 30 columns, which leaves 11 for the release before the date text at
    // column 42 writes over it.
    console.printAt(1, 1, "STOCK SELECT SCREEN - RELEASE " + std::string(kit::kRelease));
    // At program start this runs before the catalog is opened, so runStockSelect calls
    // drawLastUpdated again afterwards to show the loaded date.
    drawLastUpdated(session);
    // Column 54 puts CATEG.OR right above MATURITY in row 3, so the two rows read as one column
    // heading.
    console.printAt(2, 54, "CATEG.OR    CHART CAPACITY");
    console.printAt(3, 1, " TYPE           SYMBOL   EX   NAME OF SECURITY    ");
    console.print("   MATURITY     DAYS   WEEKS ");
    kit::printInRole(module, kit::Role::Key, 4, 1, std::string(80, '-'));
}

void drawLastUpdated(Session& session) {
    kit::Module& module = session.module;
    // The role is set here too because this function is also called without drawHeadingRows.
    kit::useRole(module, kit::Role::Normal);
    module.console.printAt(1, 42, "THIS SCREEN LAST UPDATED ON:");
    module.console.print(" " + kit::formatDate(module, session.catalog.lastUpdated));
}

void runStockSelectScreen(Session& session) { StockSelectScreen(session).run(); }

}  // namespace th::select
