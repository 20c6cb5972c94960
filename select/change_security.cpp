/*
 * Runs the view screen as a loop: draw what the last command spoiled, wait for a key, perform the
 * command. Commands act on the shared session, whose catalog holds the selected security and whose
 * viewItem is the marked item. A change is first made in a copy of the record. Most items then go
 * straight into the catalog table, but a new symbol or capacity also concerns price files. Those
 * paths save the whole table, open an intent record, change files and table and write the catalog,
 * with undo and the saved table as the way back.
 */
#include "select/change_security.h"

#include <array>
#include <string_view>

#include "data/access/catalog_file.h"
#include "data/access/price_history.h"
#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/intent_record.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "select/handovers.h"
#include "select/item_display.h"
#include "select/item_questions.h"
#include "select/list_window.h"
#include "select/select_messages.h"
#include "select/session.h"
#include "select/view_screen.h"

namespace th::select {
namespace {

enum class Command { PreviousItem, NextItem, Previous, Next, First, Last, Exit, Help, Graphics, Entry, Change };

using kit::CommandKey;
using kit::Move;
constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {CommandKey::plain(platform::keys::kEsc), Command::Exit},
    {CommandKey::move(Move::Left), Command::PreviousItem},
    {CommandKey::move(Move::Right), Command::NextItem},
    {CommandKey::move(Move::PageUp), Command::Previous},
    {CommandKey::move(Move::PageDown), Command::Next},
    {CommandKey::move(Move::Home), Command::First},
    {CommandKey::move(Move::End), Command::Last},
    {CommandKey::letter('x'), Command::Exit},
    {CommandKey::letter('h'), Command::Help},
    {CommandKey::letter('g'), Command::Graphics},
    {CommandKey::letter('e'), Command::Entry},
    {CommandKey::letter('c'), Command::Change},
});

// What a command leaves to redraw.
enum class Redraw { Screen, KeyHelp, Mark, Nothing };

// The keys cannot mark the type, item 1; they move the mark within items 2 to 15.
constexpr int kFirstMarkable = kSymbolItem;

class ViewAndChange {
public:
    explicit ViewAndChange(Session& session) : session_(session), module_(session.module), catalog_(session.catalog) {}

    void run() {
        // While this is set, drawMark in the hand-over code works on the marked item instead of
        // the list selector, so it has to be reset before the list screen returns.
        session_.viewMode = true;
        Redraw redraw = Redraw::Screen;
        for (;;) {
            // The order of the Redraw values matters, since each one includes those after it.
            // Screen draws all three parts, KeyHelp the keys and the mark, Mark the mark alone,
            // and Nothing none of them.
            if (redraw == Redraw::Screen) drawViewScreen(session_, selected());
            if (redraw <= Redraw::KeyHelp) drawKeyHelp();
            if (redraw <= Redraw::Mark) drawMarkedItem(session_, true);
            const Command command = kit::waitForCommand(module_, kCommands);
            if (command == Command::Exit) break;
            redraw = perform(command);
        }
        session_.viewMode = false;
    }

private:
    const SecurityRecord& selected() const {
        // With no selection the screen is drawn from entry 0; change() tests hasSelection()
        // itself, so that entry is not edited.
        return catalog_.entry(catalog_.hasSelection() ? catalog_.selectedIndex : 0);
    }

    void drawKeyHelp() {
        kit::Console& console = module_.console;
        kit::clearRows(module_, 19);
        console.locate(19, 1);
        kit::printPrompt(module_, {kit::plain("Use "), kit::key("left"), kit::plain("- or "), kit::key("right"),
                                   kit::plain("-arrow keys to select the individual data item to be changed.")});
        console.locate(20, 1);
        kit::printPrompt(module_, {kit::key("PgUp"), kit::plain(" = go back to the previous security"),
                                   kit::plain("         "), kit::key("Home"),
                                   kit::plain(" = go to the first security")});
        console.locate(21, 1);
        kit::printPrompt(module_, {kit::key("PgDn"), kit::plain(" = go forward to the  next security"),
                                   kit::plain("          "), kit::key("End"),
                                   kit::plain(" = go to the  last security")});
        console.locate(22, 1);
        kit::printPrompt(module_, {kit::key("C"), kit::plain("=make Change to the selected data item          "),
                                   kit::key("E"), kit::plain("=Enter/import historical data")});
        console.locate(23, 1);
        kit::printPrompt(module_, {kit::key("Esc"), kit::plain(" or "), kit::key("X"),
                                   kit::plain("=eXit to the stock select screen         "), kit::key("G"),
                                   kit::plain("=Graphic analysis      "), kit::key("H"), kit::plain("=Help")});
        console.printAt(24, 1, "Press appropriate key for required function:");
        console.print(std::string(35, ' '));
    }

    Redraw perform(Command command) {
        switch (command) {
            case Command::PreviousItem:
                // The mark wraps round: left from item 2 goes to 15, and right from 15 goes to 2.
                return markItem(session_.viewItem == kFirstMarkable ? kItemCount : session_.viewItem - 1);
            case Command::NextItem:
                return markItem(session_.viewItem == kItemCount ? kFirstMarkable : session_.viewItem + 1);
            case Command::Previous: return stepTo(catalog_.selectedIndex - 1, kAtBeginning);
            case Command::Next: return stepTo(catalog_.selectedIndex + 1, kAtEnd);
            case Command::First: return stepTo(1, kAtBeginning);
            case Command::Last: return stepTo(catalog_.entryCount, kAtEnd);
            case Command::Help:
                kit::clearRows(module_, 19);
                return kit::showHelp(module_, "QXVIEWS3.HLP") ? Redraw::Screen : Redraw::KeyHelp;
            case Command::Graphics: return afterHandOver(graphicAnalysis(session_));
            case Command::Entry: return afterHandOver(historicalDataEntry(session_));
            case Command::Change: return change();
            case Command::Exit: break;
        }
        return Redraw::Nothing;
    }

    // Stayed means the command rows were cleared and the mark taken off before the attempt ended,
    // so both are drawn again. Refused leaves its message and the rest of the screen alone.
    static Redraw afterHandOver(HandOver result) {
        return result == HandOver::Stayed ? Redraw::KeyHelp : Redraw::Nothing;
    }

    Redraw markItem(int item) {
        // drawMarkedItem is given no item number, so the old mark has to come off before viewItem
        // changes.
        drawMarkedItem(session_, false);
        session_.viewItem = item;
        return Redraw::Mark;
    }

    // The stock select list will come back with this security near its
    // middle. A step that leads off the catalog, or to the security shown,
    // gives the message of the end it was heading for.
    Redraw stepTo(int index, std::string_view atEnd) {
        if (catalog_.entryCount < 1) {
            kit::showMessage(module_, kNoData);
            return Redraw::Nothing;
        }
        // Of 40 securities, Next on the last asks for 41 and Last asks for 40 again; both end here
        // with the same message.
        if (index < 1 || index > catalog_.entryCount || index == catalog_.selectedIndex) {
            kit::showMessage(module_, atEnd);
            return Redraw::Nothing;
        }
        drawMarkedItem(session_, false);
        // The index changes after the old mark is off and before selected() is called, which then
        // yields the new security.
        catalog_.selectedIndex = index;
        catalog_.topIndex = centringTopIndex(index, catalog_.entryCount);
        drawViewItems(session_, selected());
        return Redraw::Mark;
    }

    Redraw change() {
        if (!catalog_.hasSelection()) {
            kit::showMessage(module_, kNoData);
            return Redraw::Nothing;
        }
        const int item = session_.viewItem;
        // A copy of the old values: the rename needs the old symbol beside the new one, and a
        // capacity change starts from it.
        const SecurityRecord before = selected();
        if (!itemApplies(item, before.typeNumber(), Asking::Changing)) {
            kit::showMessage(module_, "Data not applicable to security type.");
            return Redraw::Nothing;
        }
        SecurityRecord work = before;
        if (!askItem(session_, work, item).changed) return Redraw::KeyHelp;
        switch (item) {
            case kSymbolItem: return changeSymbol(before, work);
            case kDailyCapacityItem: changeCapacity(before, PriceLetter::Daily, work.dailyCapacity()); break;
            case kWeeklyCapacityItem: changeCapacity(before, PriceLetter::Weekly, work.weeklyCapacity()); break;
            // These items have no file to follow them, so the table alone changes here; no catalog
            // write is made.
            default: catalog_.store(catalog_.selectedIndex, work); break;
        }
        drawViewItems(session_, selected());
        return Redraw::KeyHelp;
    }

    // Carries out a new capacity for one price file. It starts again from the old record and
    // passes the new count separately, so the file step gets both sizes. The diskette check
    // applies to counts above 0.
    void changeCapacity(const SecurityRecord& before, PriceLetter letter, int records) {
        SecurityRecord work = before;
        // A price file is never made or resized on another diskette.
        if (records > 0 && !sameDataDiskette(module_, catalog_)) return;
        // Taken before store(), this copy of the whole table is what a write given up goes back
        // to.
        const CatalogTable kept = catalog_;
        kit::IntentRecord intent(module_, catalogFileName(module_));
        // The select:: is needed: inside the class, the member of the same name hides the free
        // function.
        const CapacityChange result =
            select::changeCapacity(module_, work, catalog_.variant, letter, records, &intent);
        if (result == CapacityChange::Unchanged) return intent.undo();
        catalog_.store(catalog_.selectedIndex, work);
        if (result == CapacityChange::Cleared) return intent.finish();
        if (result == CapacityChange::FileResizedInPlace) {
            // The file already has its new size, so the catalog must say so
            // before anything else happens; each try waits for the user.
            while (writeCatalog(module_, catalog_) != CatalogWrite::Written) continue;
            return intent.finish();
        }
        // A write given up takes the new file or records away again, and
        // the change with them.
        if (writeCatalog(module_, catalog_) != CatalogWrite::Written) {
            catalog_ = kept;
            return intent.undo();
        }
        // A resize the user stops at a prompt is finished by the next start.
        if (result == CapacityChange::FileResized && !completeResize(module_, PriceFile{letter, work, catalog_.variant}))
            return;
        intent.finish();
    }

    // The files follow the symbol first; then the entry moves to its place
    // in key order, and the tag goes with it.
    Redraw changeSymbol(const SecurityRecord& before, const SecurityRecord& after) {
        const CatalogVariant variant = catalog_.variant;
        // One capacity above 0 is enough to require the right diskette; a security without files
        // skips that check.
        const bool hasFiles = before.dailyCapacity() > 0 || before.weeklyCapacity() > 0 || before.mCapacity() > 0;
        // The files of another diskette are never renamed.
        if (hasFiles && !sameDataDiskette(module_, catalog_)) return Redraw::Screen;
        const CatalogTable kept = catalog_;
        kit::IntentRecord intent(module_, catalogFileName(module_));
        // The table is still untouched here, so a failed rename needs just the file side undone.
        if (!renamePriceHistories(module_, before, after, variant, &intent)) {
            intent.undo();
            return Redraw::Screen;
        }
        const SecurityKey oldKey = securityKey(before, variant);
        // The comparison leaves out the first character of both keys, so "1ABC" and "2ABC" would
        // count as the same security.
        const bool tagged = isTagSet(catalog_.rsTagKey) && catalog_.rsTagKey.substr(1) == oldKey.substr(1);
        catalog_.store(catalog_.selectedIndex, after);
        // A new symbol can break the key order, so the entry is moved and its new index taken at
        // once. The list position below is worked out from that index, not from the old one.
        catalog_.selectedIndex = catalog_.reposition(catalog_.selectedIndex);
        catalog_.topIndex = centringTopIndex(catalog_.selectedIndex, catalog_.entryCount);
        if (tagged) catalog_.rsTagKey = securityKey(after, variant);
        // A write given up renames the files back, and the change is
        // forgotten: the catalog and its files keep the old symbol.
        if (writeCatalog(module_, catalog_) == CatalogWrite::Written) {
            intent.finish();
        } else {
            // One assignment brings back the symbol, the order, the selection, the list position
            // and the tag.
            catalog_ = kept;
            intent.undo();
        }
        return Redraw::Screen;
    }

    Session& session_;
    kit::Module& module_;
    CatalogTable& catalog_;
};

}  // namespace

void viewAndChange(Session& session) { ViewAndChange(session).run(); }

}  // namespace th::select
