#include "select/stock_select_screen.h"

#include <optional>
#include <string>
#include <string_view>

#include "kit/entry.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/number_mask.h"
#include "kit/prompts.h"
#include "select/add_security.h"
#include "select/change_security.h"
#include "select/delete_security.h"
#include "select/handovers.h"
#include "select/list_window.h"
#include "select/select_messages.h"
#include "select/session.h"

namespace th::select {
namespace {

using platform::Key;

// "829371" and the scan codes "HPIQGO" move the selector, in the same
// order; then each letter command in lower and upper case.
constexpr std::string_view kMoveKeys = "829371";
constexpr std::string_view kMoveScanKeys = "HPIQGO";
constexpr std::string_view kLetterKeys = "cChHxXtTbBgGeEdDaA";

enum class Command { Move, Interval, Change, Help, Exit, Tag, BuySell, Graphics, Entry, Delete, Add };

struct Keyed {
    Command command;
    Move move = Move::Up;
};

std::optional<Keyed> commandFor(Key key) {
    if (key == Key::plain(platform::keys::kEsc)) return Keyed{Command::Exit};
    if (key == Key::plain(platform::keys::kTab)) return Keyed{Command::Interval};
    const std::string_view moveKeys = key.isExtended() ? kMoveScanKeys : kMoveKeys;
    const char typed = static_cast<char>(key.isExtended() ? key.scan : key.code);
    if (const std::size_t move = moveKeys.find(typed); move != std::string_view::npos)
        return Keyed{Command::Move, static_cast<Move>(move)};
    if (key.isExtended()) return std::nullopt;
    if (const std::size_t letter = kLetterKeys.find(typed); letter != std::string_view::npos)
        return Keyed{static_cast<Command>(static_cast<int>(Command::Change) + static_cast<int>(letter / 2))};
    return std::nullopt;
}

// How much of the screen a command leaves to redraw; each stage draws
// itself and all below it.
enum class Redraw { Screen, BottomRows, CommandRows, Nothing };

constexpr int kWeekly = 7, kDaily = 1;
// featureFlags bit 2: an "M" price history is enough for the tag.
constexpr std::uint8_t kTagWithMHistory = 4;

constexpr char kUpArrow = 24, kDownArrow = 25;  // the PC arrow characters

class StockSelectScreen {
public:
    explicit StockSelectScreen(Session& session)
        : session_(session), module_(session.module), catalog_(session.catalog) {}

    [[noreturn]] void run() {
        // The list is on the screen already; an empty catalog needs an entry first.
        Redraw redraw = Redraw::BottomRows;
        if (catalog_.entryCount == 0) {
            addSecurity(session_);
            redraw = Redraw::Screen;
        }
        for (;;) {
            if (redraw == Redraw::Screen) {
                normalColours();
                module_.console.clear();
                drawHeadingRows(session_);
                drawListWindow(session_);
            }
            if (redraw <= Redraw::BottomRows) drawRule();
            if (redraw <= Redraw::CommandRows) drawCommandRows();
            redraw = perform(waitForCommand());
        }
    }

private:
    void normalColours() { module_.console.setColours(module_.colours.normalFg, module_.colours.normalBg); }
    void highlightColours() {
        module_.console.setColours(module_.colours.highlightFg, module_.colours.highlightBg);
    }

    void drawRule() {
        module_.console.setColours(module_.colours.keyFg, module_.colours.normalBg);
        module_.console.printAt(18, 1, std::string(80, '-'));
        normalColours();
    }

    // Rows 19-24, the tag and the count on row 25, and the selector; the
    // message line is left alone.
    void drawCommandRows() {
        kit::Console& console = module_.console;
        kit::clearRows(module_, 19);
        console.locate(19, 1);
        const char arrows[] = {kUpArrow, ' ', ' ', kDownArrow};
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
        console.locate(24, 1);
        kit::printPrompt(module_, {kit::plain("Press appropriate key for required function:"),
                                   kit::plain(std::string_view("              ")), kit::key("H"),
                                   kit::plain("=Help screen display")});
        drawTag();
        drawCount();
        drawSelector(session_, true);
    }

    void drawPortfolioRow() {
        kit::Console& console = module_.console;
        console.locate(23, 1);
        if (module_.control.portfolioFunctions()) {
            kit::printPrompt(module_, {kit::key("B"), kit::plain("=Buy/sell this security in portfolio")});
            highlightColours();
            console.print(" " + module_.control.activePortfolio() + " ");
            normalColours();
            console.print(std::string(11, ' '));
        } else {
            console.print(std::string(58, ' '));
        }
        kit::printPrompt(module_, {kit::key("G"), kit::plain("=do Graphic analysis")});
    }

    void drawInterval() {
        highlightColours();
        module_.console.printAt(20, 71, catalog_.chartInterval == kWeekly ? "  Weekly " : "   Daily ");
        normalColours();
    }

    // Row 25, column 41: the security tagged for relative strength.
    void drawTag() {
        kit::Console& console = module_.console;
        const SecurityKey& tag = catalog_.rsTagKey;
        normalColours();
        if (!isTagSet(tag)) {
            console.printAt(25, 41, std::string(26, ' '));
            return;
        }
        highlightColours();
        console.printAt(25, 41, " " + tag.substr(1, 7) + " ");
        normalColours();
        console.print("for rel.strength ");
    }

    void drawCount() {
        normalColours();
        module_.console.printAt(25, 67, kit::formatNumber(catalog_.entryCount, "####") + "/" +
                                            kit::formatNumber(catalog_.maxEntries, "###") + " full");
    }

    Keyed waitForCommand() {
        for (;;) {
            module_.console.locate(24, 45);
            module_.console.showCursor();
            const std::optional<Keyed> keyed = commandFor(kit::waitKey(module_));
            // Without the portfolio functions "B" is no command at all.
            if (keyed && (keyed->command != Command::BuySell || module_.control.portfolioFunctions()))
                return *keyed;
            kit::wrongKey(module_);
        }
    }

    Redraw perform(const Keyed& keyed) {
        switch (keyed.command) {
            case Command::Move: moveSelector(session_, keyed.move); return Redraw::Nothing;
            case Command::Interval:
                catalog_.chartInterval = catalog_.chartInterval == kWeekly ? kDaily : kWeekly;
                drawInterval();
                return Redraw::Nothing;
            case Command::Change: viewAndChange(session_); return Redraw::Screen;
            case Command::Help:
                kit::clearRows(module_, 19);
                drawSelector(session_, false);
                return kit::showHelp(module_, "QXADDEL3.HLP") ? Redraw::Screen : Redraw::CommandRows;
            case Command::Exit: return afterHandOver(exitToMasterMenu(session_));
            case Command::Tag: tag(); return Redraw::Nothing;
            case Command::BuySell: return afterHandOver(buyOrSell(session_));
            case Command::Graphics: return afterHandOver(graphicAnalysis(session_));
            case Command::Entry: return afterHandOver(historicalDataEntry(session_));
            case Command::Delete: return deleteSecurity(session_) ? Redraw::CommandRows : Redraw::Nothing;
            case Command::Add: return addSecurity(session_) ? Redraw::Screen : Redraw::Nothing;
        }
        return Redraw::Nothing;
    }

    static Redraw afterHandOver(HandOver result) {
        return result == HandOver::Stayed ? Redraw::CommandRows : Redraw::Nothing;
    }

    // One security at a time is tagged for relative strength; it needs a
    // price history to be compared.
    void tag() {
        const int index = catalog_.selectedIndex;
        if (index < 1 || index > catalog_.entryCount) {
            kit::showMessage(module_, kNoData);
            return;
        }
        const SecurityRecord& security = catalog_.entry(index);
        const bool mHistoryCounts = (module_.control.featureFlags() & kTagWithMHistory) != 0;
        if (security.dailyCapacity() == 0 && security.weeklyCapacity() == 0 &&
            !(mHistoryCounts && security.mCapacity() != 0)) {
            kit::showMessage(module_, "Cannot tag this item for rel. strength.");
            return;
        }
        const SecurityKey key = catalog_.keyOf(index);
        catalog_.rsTagKey = catalog_.rsTagKey == key ? kNoTag : key;
        drawTag();
    }

    Session& session_;
    kit::Module& module_;
    CatalogTable& catalog_;
};

}  // namespace

void drawHeadingRows(Session& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    console.setColours(module.colours.normalFg, module.colours.normalBg);
    console.printAt(1, 1, "STOCK SELECT SCREEN - RELEASE 3.11");
    drawLastUpdated(session);
    console.printAt(2, 54, "CATEG.OR    CHART CAPACITY");
    console.printAt(3, 1, " TYPE           SYMBOL   EX   NAME OF SECURITY    ");
    console.print("   MATURITY     DAYS   WEEKS ");
    console.setForeground(module.colours.keyFg);
    console.printAt(4, 1, std::string(80, '-'));
    console.setForeground(module.colours.normalFg);
}

void drawLastUpdated(Session& session) {
    kit::Module& module = session.module;
    module.console.setColours(module.colours.normalFg, module.colours.normalBg);
    module.console.printAt(1, 42, "THIS SCREEN LAST UPDATED ON:");
    module.console.print(" " + kit::formatDate(module, session.catalog.lastUpdated));
}

void runStockSelectScreen(Session& session) { StockSelectScreen(session).run(); }

}  // namespace th::select
