/*
 * Runs the interactive chart of one security. A loop draws the screen, waits for a command key and
 * lets the command change the state, so commands need not redraw the chart themselves. The
 * session's series is the shared base: the window, the average and the relative strength go by its
 * record numbers and must be rebuilt when it is replaced. Screen and printer take their cells from
 * the same method, so a printout follows the settings on the screen.
 */
#include "graphics/chart_screen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/chart_files.h"
#include "graphics/chart_layout.h"
#include "graphics/chart_picture.h"
#include "graphics/graphic_analysis.h"
#include "graphics/moving_average.h"
#include "graphics/relative_strength.h"
#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/module.h"
#include "kit/printout.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"

namespace th::graphics {
namespace {

using select::PriceLetter;
namespace keys = platform::keys;

enum class Command {
    Left,
    Right,
    Oldest,
    Newest,
    PageBack,
    PageForth,
    Interval,
    Bars,
    Average,
    Strength,
    Print,
    Help,
    Exit
};

// X and Esc both lead to Exit; the other commands have one key each.
constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
    {kit::CommandKey::move(kit::Move::Left), Command::Left},
    {kit::CommandKey::move(kit::Move::Right), Command::Right},
    {kit::CommandKey::move(kit::Move::Home), Command::Oldest},
    {kit::CommandKey::move(kit::Move::End), Command::Newest},
    {kit::CommandKey::move(kit::Move::PageUp), Command::PageBack},
    {kit::CommandKey::move(kit::Move::PageDown), Command::PageForth},
    {kit::CommandKey::plain(keys::kTab), Command::Interval},
    {kit::CommandKey::letter('b'), Command::Bars},
    {kit::CommandKey::letter('m'), Command::Average},
    {kit::CommandKey::letter('r'), Command::Strength},
    {kit::CommandKey::letter('p'), Command::Print},
    {kit::CommandKey::letter('h'), Command::Help},
    {kit::CommandKey::letter('x'), Command::Exit},
    {kit::CommandKey::plain(keys::kEsc), Command::Exit},
});

constexpr std::string_view kNoTag = "No security is tagged for rel.strength.";
// The blanks fill the message to kMessageWidth, so that it also covers old record text in columns
// 28 to 40; drawRecord() blanks the row only from column 41.
constexpr std::string_view kPrinted = "The chart has been printed.             ";
// Columns of the message row a message takes.
constexpr int kMessageWidth = 40;

bool isDaily(PriceLetter letter) { return letter == PriceLetter::Daily; }
PriceLetter otherLetter(PriceLetter letter) { return isDaily(letter) ? PriceLetter::Weekly : PriceLetter::Daily; }

// For text that is empty or all blanks, find_last_not_of gives npos, and npos + 1 wraps to 0, so
// the whole text is erased.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Three decimals, so 12.5 becomes 12.500; snprintf cuts a text that is too long instead of
// overrunning the array.
std::string priceText(double value) {
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.3f", value);
    return text.data();
}

class ChartScreen {
public:
    // window_ is built from recordCount(), which reads session_, so session_ must stay declared
    // before window_. The series must hold at least one record, because title() and drawRecord()
    // index it unchecked.
    explicit ChartScreen(ChartSession& session)
        : session_(session), module_(session.module), window_(recordCount()) {
        refreshAverage();
    }

    // The loop has no exit of its own; the way out is the Exit command in act().
    [[noreturn]] void run() {
        for (;;) {
            draw();
            act(kit::waitForCommand(module_, {kCommandRow, platform::kColumns}, kCommands));
        }
    }

private:
    int recordCount() const { return static_cast<int>(session_.series.size()); }
    const select::SecurityRecord& security() const { return session_.catalog.entry(session_.security); }

    // The window methods return false when nothing moved, and refuseUnless() turns that into a
    // message. New state becomes visible with the draw() that run() makes next.
    void act(Command command) {
        switch (command) {
            case Command::Left: return refuseUnless(window_.moveCursor(-1), "Cursor is at beginning of data.");
            case Command::Right: return refuseUnless(window_.moveCursor(1), "Cursor is at end of data.");
            case Command::Oldest: return refuseUnless(window_.toOldest(), "Cursor is at beginning of data.");
            case Command::Newest: return refuseUnless(window_.toNewest(), "Cursor is at end of data.");
            case Command::PageBack: return refuseUnless(window_.page(-1), "Chart is at beginning of data.");
            case Command::PageForth: return refuseUnless(window_.page(1), "Chart is at end of data.");
            case Command::Interval: return switchInterval();
            case Command::Bars: bars_ = !bars_; return;
            // average_ holds the values of one period, so a new period needs new values at once.
            case Command::Average: averagePeriod_ = nextAveragePeriod(averagePeriod_); return refreshAverage();
            case Command::Strength: return toggleStrength();
            case Command::Print: return print();
            case Command::Help: kit::showHelp(module_, "QXGRAPH3.HLP"); return;
            case Command::Exit: returnToStockSelect(module_);
        }
    }

    void refuseUnless(bool moved, std::string_view message) {
        if (!moved) kit::showMessage(module_, message);
    }

    void refreshAverage() { average_ = movingAverage(session_.series, averagePeriod_); }

    // The other file of the security, when it has one with prices; the
    // chart stays as it was otherwise.
    void switchInterval() {
        const PriceLetter letter = otherLetter(session_.letter);
        if (security().capacity(letter) <= 0) {
            kit::showMessage(module_, isDaily(letter) ? "Daily price history not available."
                                                      : "Weekly price history not available.");
            return;
        }
        // Loaded into a local first: a failed read returns before the session's letter or series
        // has changed.
        SeriesLoad load = loadSeries(module_, session_.catalog, session_.security, letter);
        if (load.result != SeriesLoad::Result::Read) return;
        session_.letter = letter;
        session_.series = std::move(load.series);
        // The old window counts the records of the old file. The new one starts with the cursor on
        // the newest record.
        window_ = ChartWindow(recordCount());
        refreshAverage();
        // Emptied before loadStrength(), which would otherwise take the old interval's values as
        // already computed. If that call fails, showStrength_ goes off and the volume is drawn
        // again.
        strength_.clear();
        if (showStrength_) showStrength_ = loadStrength();
    }

    // Switching off keeps strength_, so switching on again needs no second read of the tagged
    // security's file.
    void toggleStrength() {
        if (showStrength_) {
            showStrength_ = false;
            return;
        }
        showStrength_ = loadStrength();
    }

    // The relative strength against the tagged security's file of the
    // interval shown; false, with a message, when there is none.
    bool loadStrength() {
        // Index 0 means that no security is tagged.
        const int tagged = session_.catalog.rsTagIndex();
        if (tagged == 0) {
            kit::showMessage(module_, kNoTag);
            return false;
        }
        if (session_.catalog.entry(tagged).capacity(session_.letter) <= 0) {
            kit::showMessage(module_, isDaily(session_.letter) ? "Tagged security has no daily prices."
                                                               : "Tagged security has no weekly prices.");
            return false;
        }
        // Values kept from an earlier call hold only for the same tag and interval;
        // switchInterval() clears them.
        if (!strength_.empty()) return true;
        const SeriesLoad load = loadSeries(module_, session_.catalog, tagged, session_.letter);
        if (load.result != SeriesLoad::Result::Read) return false;
        strength_ = relativeStrength(session_.series, load.series);
        return true;
    }

    // The security, the interval and the dates shown at the left, the
    // average and the relative strength at the right. Where both do not
    // fit, the right part takes its short form and then the name is cut:
    // the dates are never overwritten.
    std::string title() const {
        const select::CatalogVariant variant = session_.catalog.variant;
        const std::string symbol = " " + security().trimmedSymbol(variant) + "  ";
        const std::string rest = std::string("  ") + (isDaily(session_.letter) ? "DAILY" : "WEEKLY") + "  " +
                                 kit::formatDate(module_, pointDate(window_.first())) + " - " +
                                 kit::formatDate(module_, pointDate(window_.first() + window_.count() - 1));
        std::string name = trimmed(security().name());
        const std::size_t fixed = symbol.size() + rest.size();
        std::string right = rightTitle(false);
        // With symbol AAA and dates of 8 characters, fixed is 6 + 28 = 34. A long right part of 29
        // and a name of 20 make 83, more than 80 columns, so the short form of 14 is taken; the
        // sum is then 68 and the name stays whole.
        if (fixed + name.size() + right.size() > platform::kColumns) right = rightTitle(true);
        // The minimum keeps the unsigned subtraction from wrapping; room is 0 when the fixed and
        // right parts already fill the row.
        const std::size_t room =
            platform::kColumns - std::min<std::size_t>(platform::kColumns, fixed + right.size());
        if (name.size() > room) name.resize(room);
        std::string left = symbol + name + rest;
        // Padding the left part puts the end of the right part in the last column: with a right
        // part of 14, left becomes 66 characters.
        left.resize(platform::kColumns - std::min<std::size_t>(platform::kColumns, right.size()), ' ');
        return left + right;
    }

    // "30-record average  RS vs BBB ", or in short "MA 30  RS BBB ".
    std::string rightTitle(bool brief) const {
        std::string right;
        if (averagePeriod_ > 0)
            right += brief ? "MA " + std::to_string(averagePeriod_)
                           : std::to_string(averagePeriod_) + "-record average";
        // showStrength_ is set only after loadStrength() has found a tag, so the index read here
        // is expected to be a real entry.
        if (showStrength_) {
            const int tagged = session_.catalog.rsTagIndex();
            right += (right.empty() ? "" : "  ") + std::string(brief ? "RS " : "RS vs ") +
                     session_.catalog.entry(tagged).trimmedSymbol(session_.catalog.variant);
        }
        // The closing blank is there even when neither part is shown, so the result is never
        // empty.
        return right + " ";
    }

    double pointDate(int index) const { return session_.series[static_cast<std::size_t>(index)].date; }

    ChartCells chartCells() const {
        // The view refers to the session's series rather than copying it, so it must not outlive
        // this call.
        ChartView view{.series = session_.series,
                       .first = window_.first(),
                       .count = window_.count(),
                       .cursor = window_.cursor(),
                       .bars = bars_,
                       .weekly = !isDaily(session_.letter),
                       .title = title()};
        // GoalLo and GoalHi use the full width a PriceLine label may have.
        view.lines = {{security().buyTarget(), "Buy"},
                      {security().sellTarget(), "Sell"},
                      {security().lowGoal(), "GoalLo"},
                      {security().highGoal(), "GoalHi"}};
        // ChartView takes an empty vector as not shown. The switches decide here, since strength_
        // can still hold values after it was turned off.
        if (averagePeriod_ > 0) view.average = average_;
        if (showStrength_) view.strength = strength_;
        return drawChart(view, session_.colours);
    }

    void draw() {
        const ChartCells cells = chartCells();
        platform::ScreenBuffer& screen = module_.platform.screen();
        for (int row = 1; row <= kChartRows; ++row)
            for (int column = 1; column <= platform::kColumns; ++column)
                screen.at(row, column) = cellAt(cells, row, column);
        drawCommands();
        drawRecord();
    }

    void drawCommands() {
        // Cleared first because the labels change length: =Daily is shorter than =Weekly and would
        // leave old characters behind.
        kit::clearRows(module_, kCommandRow);
        module_.console.locate(kCommandRow, 1);
        // Characters 27 and 26 are the left and right arrows of the PC character set. The labels
        // after B and Tab name what the key switches to, not what is shown now.
        const std::string arrows{static_cast<char>(27), static_cast<char>(26)};
        kit::printPrompt(
            module_,
            {kit::key(arrows), kit::plain(" "), kit::key("B"), kit::plain(bars_ ? "=Line  " : "=Bars  "),
             kit::key("M"), kit::plain("=Average  "), kit::key("R"), kit::plain("=Rel.strength  "),
             kit::key("Tab"), kit::plain(isDaily(session_.letter) ? "=Weekly  " : "=Daily  "), kit::key("P"),
             kit::plain("=Print  "), kit::key("H"), kit::plain("=Help  "), kit::key("X"), kit::plain("=eXit")});
    }

    // The record under the cursor, on the message row; beside a message,
    // which the next key clears, only blanks.
    void drawRecord() {
        kit::useRole(module_, kit::Role::Normal);
        // While a message stands in columns 1 to 40, only columns 41 to 79 are written.
        if (!module_.messageLineClear) {
            module_.console.printAt(kit::kMessageRow, kMessageWidth + 1,
                                    std::string(platform::kColumns - 1 - kMessageWidth, ' '));
            return;
        }
        const ChartPoint& point = session_.series[static_cast<std::size_t>(window_.cursor())];
        std::string text = kit::formatDate(module_, point.date);
        if (point.hasPrice()) {
            text += "  High " + priceText(point.high) + "  Low " + priceText(point.low) + "  Close " +
                    priceText(point.close) + "  Volume " + std::to_string(std::lround(point.volume));
        } else {
            text += "  no price";
        }
        // Fixing the length at 79 wipes what a longer previous record left, and cuts a text that
        // would run further.
        text.resize(platform::kColumns - 1, ' ');
        module_.console.printAt(kit::kMessageRow, 1, text);
    }

    // The chart rows as text, each line ending at its last character.
    void print() {
        // Built afresh instead of read from the screen, so the command and message rows stay off
        // the paper. Only the characters are printed, not the colours.
        const ChartCells cells = chartCells();
        kit::Printout printout(module_);
        for (int row = 1; row <= kChartRows; ++row) {
            std::string line;
            for (int column = 1; column <= platform::kColumns; ++column)
                line += static_cast<char>(cellAt(cells, row, column).ch);
            printout.line(trimmed(std::move(line)));
        }
        printout.formFeed();
        // When closing fails, the success message is left out.
        if (!printout.close()) return;
        // Said without a beep, and cleared by the next key like a message.
        kit::printInRole(module_, kit::Role::SteadyMessage, kit::kMessageRow, 1, kPrinted);
        // Without this, the next drawRecord() would write the record over the message before it
        // could be read.
        module_.messageLineClear = false;
    }

    ChartSession& session_;
    kit::Module& module_;
    ChartWindow window_;
    bool bars_ = false;
    // 0 means no average is shown.
    int averagePeriod_ = 0;
    std::vector<std::optional<double>> average_;
    bool showStrength_ = false;
    std::vector<std::optional<double>> strength_;  // for the interval shown, once computed
};

}  // namespace

// The screen keeps references to the session and changes its letter and series in place. It starts
// as a close line without average or relative strength.
void runChartScreen(ChartSession& session) {
    ChartScreen screen(session);
    screen.run();
}

}  // namespace th::graphics
