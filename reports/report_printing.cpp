/*
 * Prints the lots, the totals and, where the format shows them, the period's returns, deciding the
 * page breaks from a running line count. printReport asks about pausing and hands the work to a
 * ReportPrintout, whose run method gives up at the first failed line or cancelled page. finish is
 * called after run in either case, so an abandoned printout is closed like a complete one.
 */
#include "reports/report_printing.h"

#include <optional>
#include <string>

#include "kit/module.h"
#include "kit/printout.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "reports/report_drawing.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"
#include "reports/session_returns.h"
#include "reports/totals_screen.h"
#include "rules/returns_lines.h"

namespace th::reports {
namespace {

using kit::key;
using kit::plain;

constexpr int kFirstLotLine = 5;
// The limit is tested before a lot is printed, not after. From 5 the count grows by 3 for each
// lot: after 17 lots it is 56 and another still goes on the page, after 18 it is 59 and a new page
// starts.
constexpr int kPageLength = 57;

enum class Outcome { GoOn, Stop };

class ReportPrintout {
public:
    ReportPrintout(ReportSession& session, bool pausing)
        : session_(session), module_(session.module), printout_(session.module), pausing_(pausing) {}

    void run() {
        if (startPage(true) == Outcome::Stop) return;
        const int count = static_cast<int>(session_.lots.size());
        const DateStyle dates = dateStyle(module_);
        for (int index = 1; index <= count; ++index) {
            if (lineCount_ >= kPageLength && startPage(true) == Outcome::Stop) return;
            if (cancelled()) return;
            const auto lines = lotLines(session_.selection.format, session_.lot(index), session_.selection, dates);
            if (!line(lines[0]) || !line(lines[1])) return;
            // The last lot gets no empty line after it, because the totals bring their own
            // spacing. The count still grows by three.
            if (index < count && !printout_.line("")) return;
            lineCount_ += 3;
        }
        if (cancelled()) return;
        const ReportFormat format = session_.selection.format;
        if (totalsLines() + lineCount_ > kPageLength) {
            if (startPage(false) == Outcome::Stop) return;
        } else if (!printout_.line("") || !printout_.line("") || !line(ruleLine())) {
            return;
        }
        // printReturns reads this count to choose its own page, so the totals must be added before
        // it is called.
        lineCount_ += totalsLines();
        for (const ReportLine& totalsLine : totalsTableOf(session_))
            if (!line(totalsLine)) return;
        if (const std::optional<ReportLine> note = totalsNote(format); note && !line(*note)) return;
        if (!printReturns()) return;
        printout_.formFeed();
    }

    // Ends the printout once whatever stopped it.
    void finish() { printout_.close(); }

private:
    // The lines the totals take on paper, with the two empty lines and the
    // rule before them.
    int totalsLines() const {
        const ReportFormat format = session_.selection.format;
        if (format == ReportFormat::Realised) return static_cast<int>(totalsTableOf(session_).size()) + 3;
        return printedTotalsLines(format, session_.totals);
    }

    // The period's returns below the performance totals after an empty
    // line, or on a page of their own when they do not fit below them.
    bool printReturns() {
        // This check comes first because the result of periodReturnsOf is dereferenced below it.
        if (!showsPeriodReturns(session_)) return true;
        const std::vector<ReportLine> table = returnsTable(*periodReturnsOf(session_));
        if (lineCount_ + 1 + static_cast<int>(table.size()) > kPageLength) {
            if (startPage(false) == Outcome::Stop) return false;
        } else if (!printout_.line("")) {
            return false;
        }
        for (const ReportLine& returnsLine : table)
            if (!line(returnsLine)) return false;
        return true;
    }

    // A form feed before every page but the first, the pause or cancel
    // check, then the title (and, for a page of lots, the headings).
    Outcome startPage(bool withHeadings) {
        // The page is counted before anything can fail, and the old value is what is tested, so
        // the first page starts without a form feed.
        if (pages_++ > 0 && !printout_.formFeed()) return Outcome::Stop;
        if (pausing_ ? !waitForPrinter() : cancelled()) return Outcome::Stop;
        const ReportFormat format = session_.selection.format;
        if (!line(titleLine(format, session_.selection, dateStyle(module_)))) return Outcome::Stop;
        if (withHeadings) {
            const auto headings = headingLines(format);
            if (!line(headings[0]) || !line(headings[1]) || !line(ruleLine())) return Outcome::Stop;
        }
        lineCount_ = kFirstLotLine;
        return Outcome::GoOn;
    }

    bool waitForPrinter() {
        module_.console.locate(kit::kPromptRow, 1);
        kit::printPrompt(module_, {plain("Get printer ready and press "), key("Enter"), plain(" to continue.")});
        const bool esc = kit::waitEnterOrEsc(module_);
        blankRow(module_, kit::kPromptRow);
        return !esc;
    }

    // A waiting Esc asks whether to stop; other waiting keys are dropped.
    bool cancelled() {
        // The whole key queue is emptied, so keys typed ahead during printing do not answer the
        // question that follows.
        bool escWaiting = false;
        while (const auto waiting = module_.platform.pollKey())
            if (waiting->code == platform::keys::kEsc) escWaiting = true;
        if (!escWaiting) return false;
        const bool yes = kit::askYesNoAt(module_, kit::kPromptRow, "Cancel printing");
        // Esc at the question itself counts as yes. The flag is then cleared so that it does not
        // linger after the printout.
        const bool stop = yes || module_.escPressed;
        module_.escPressed = false;
        blankRow(module_, kit::kPromptRow);
        return stop;
    }

    bool line(const ReportLine& reportLine) { return printout_.line(plainText(reportLine)); }

    ReportSession& session_;
    kit::Module& module_;
    kit::Printout printout_;
    bool pausing_;
    int pages_ = 0;
    int lineCount_ = kFirstLotLine;
};

}  // namespace

void printReport(ReportSession& session) {
    kit::Module& module = session.module;
    blankDialogueRows(module);
    module.console.locate(kDialogueRow, 1);
    kit::printPrompt(module, {plain("Press the "), key("Esc"), plain(" key to cancel printing any time.")});
    module.console.printAt(21, 1, "Do you wish to pause between pages");
    const bool pausing = kit::askYesNo(module);
    // Esc here returns before a ReportPrintout exists, so nothing reaches the printer.
    if (module.escPressed) return;
    blankRow(module, 21);
    ReportPrintout printout(session, pausing);
    printout.run();
    printout.finish();
}

}  // namespace th::reports
