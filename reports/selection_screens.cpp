/*
 * Asks the questions that define a report: which portfolios, which security types and which dates.
 * Each choose function shows its instructions, repeats its entry until the answer is acceptable,
 * stores it and returns true, or returns false when the user leaves. Portfolio names go into the
 * control record, where the next run can offer them again, while types and dates go into the
 * session's selection. After a refused name or type entry the input is resumed, not started
 * afresh.
 */
#include "reports/selection_screens.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <string>

#include "kit/command_keys.h"
#include "kit/help_viewer.h"
#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/release.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "kit/values/compact_date.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"
#include "rules/type_names.h"

namespace th::reports {
namespace {

using kit::key;
using kit::plain;

enum class Answer { Yes, No, Help, Exit };
// Enter stands for No, so the remembered names are accepted only by an explicit Y.
constexpr auto kAnswers = std::to_array<kit::CommandEntry<Answer>>({
    {kit::CommandKey::letter('y'), Answer::Yes},
    {kit::CommandKey::letter('n'), Answer::No},
    {kit::CommandKey::plain(platform::keys::kEnter), Answer::No},
    {kit::CommandKey::letter('h'), Answer::Help},
    {kit::CommandKey::letter('x'), Answer::Exit},
    {kit::CommandKey::plain(platform::keys::kEsc), Answer::Exit},
});
// Each name takes five characters with its leading blank, Monday first, so the entries must keep
// that width. Weekday 7 starts at offset 30 and gives " Sun.".
constexpr std::string_view kWeekdayNames = " Mon. Tue. Wed. Thu. Fri. Sat. Sun. ";

void setNormal(kit::Module& module) { kit::useRole(module, kit::Role::Normal); }

void printHighlighted(kit::Module& module, int row, int column, std::string_view text) {
    kit::printInRole(module, kit::Role::Highlight, row, column, text);
}

// Only the first character of the first slot is examined: a blank or a zero byte there means that
// no names are remembered. The cast keeps characters above 127 from turning negative where char is
// signed, which would make such a name look empty.
bool hasRememberedNames(const kit::Module& module) {
    return static_cast<unsigned char>(module.control.reportPortfolio(0)[0]) > ' ';
}

// For a text of blanks only, find_last_not_of returns npos, and adding 1 wraps it to 0, so the
// whole text is erased.
std::string trimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// The remembered names and the question whether to keep them: true with a
// decision in accepted, false when the user leaves.
bool askAboutRememberedNames(ReportSession& session, bool& accepted) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    // The outer loop draws the question and the inner one waits for its answer. Only help that
    // returns true leads back to the drawing; otherwise the question is still in place and just
    // the wait is repeated.
    for (;;) {
        setNormal(module);
        console.printAt(6, 1, "You may combine up to five different portfolios in reports, up to a total maxi-");
        console.printAt(7, 1,
                        "mum of " + std::to_string(session.lotCapacity) +
                            " purchase (tax) lots.  The portfolios most recently specified were:");
        // Prints nothing but puts the cursor at the start of row 8. The names then follow one
        // another from the current column, as their lengths vary.
        console.printAt(8, 1, "");
        for (int slot = 0; slot < kPortfolioSlots; ++slot) {
            console.print(" ");
            printHighlighted(module, 8, console.column(), module.control.reportPortfolio(slot));
        }
        console.print("  -- do you wish to accept these?");
        console.locate(10, 1);
        kit::printPrompt(
            module, {key("Y"), plain("=Yes      "), key("N"), plain("=No-specify new ones      "), key("H"),
                     plain("=Help      "), key("Esc"), plain(" or "), key("X"), plain("=eXit to Master Menu")});
        for (;;) {
            const Answer answer = kit::waitForCommand(module, {8, 79}, kAnswers);
            if (answer == Answer::Exit) return false;
            if (answer == Answer::Help) {
                if (kit::showHelp(module, "QXPORTA3.HLP")) {
                    // Asked again on a clear screen; the title stays off.
                    setNormal(module);
                    console.clear();
                    break;
                }
                continue;
            }
            accepted = answer == Answer::Yes;
            // The key line is blanked only after a Yes. After a No the instructions for new names
            // are printed over it.
            if (accepted) blankRow(module, 10);
            return true;
        }
    }
}

// The name field, starting with the active portfolio when nothing is
// remembered. Returns the input block's result.
int enterNames(ReportSession& session, bool remembered) {
    kit::Module& module = session.module;
    module.console.locate(12, 35);
    const std::string active = trimmed(module.control.activePortfolio());
    // The active portfolio is offered only when no names are remembered. In the other cases the
    // field starts through the ordinary inputBlock call.
    if (remembered || !module.control.hasActivePortfolio()) return kit::inputBlock(module, 44);
    // The buffer is made at least 44 characters long, the width of the field, and filled with
    // blanks so that nothing of an earlier entry follows the name.
    module.work.assign(static_cast<std::size_t>(std::max(module.traits.workBufferSize, 44)), ' ');
    std::copy(active.begin(), active.end(), module.work.begin());
    // resumeInputBlock receives nothing but the module, so the field's description and the text in
    // the work buffer must both be in place before the call. For a name of eight characters the
    // last value is 10.
    module.block = {12, 35, 44, static_cast<int>(active.size()) + 2};
    // With a blank on either side the field takes 46 characters, columns 35 to 80.
    printHighlighted(module, 12, 35, " " + module.work.substr(0, 44) + " ");
    return kit::resumeInputBlock(module);
}

}  // namespace

void drawProgramTitle(ReportSession& session) {
    kit::Module& module = session.module;
    setNormal(module);
    module.console.printAt(1, 1, "TALLYHORN - RELEASE " + std::string(kit::kRelease) + "    ");
    module.console.printAt(2, 1, "         PORTFOLIO ANALYSIS AND REPORTS");
}

bool choosePortfolios(ReportSession& session) {
    kit::Module& module = session.module;
    const bool remembered = hasRememberedNames(module);
    if (remembered) {
        bool accepted = false;
        if (!askAboutRememberedNames(session, accepted)) return false;
        // The accepted names are already in the control record, so there is nothing to store.
        if (accepted) return true;
    }
    kit::Console& console = module.console;
    setNormal(module);
    console.printAt(10, 1, "Enter the names of the portfolios you want, in any order.  The program combines");
    console.printAt(11, 1, "and sorts all of their data by security type, symbol and purchase date.");
    console.printAt(12, 1, "Type the new portfolio names here:");
    console.printAt(15, 1, "Separate the portfolio names by a blank space.  Esc returns to the Master Menu.");
    for (int length = enterNames(session, remembered);; length = kit::resumeInputBlock(module)) {
        if (length < 0) return false;
        const std::string typed = module.work.substr(0, 44);
        const NameCheck check = checkPortfolioNames(typed);
        // An empty entry is no error in itself: it keeps the remembered names if there are any,
        // and is refused only when there would be no portfolio at all.
        if (check.refusal.empty() && check.names.empty()) {
            if (remembered) break;
            kit::showMessage(module, "At least one portfolio name is required.");
            continue;
        }
        if (!check.refusal.empty()) {
            kit::showMessage(module, check.refusal);
            continue;
        }
        // Every slot is written, the unused ones with an empty name. Otherwise two new names typed
        // over five old ones would leave three of the old in the report.
        for (int slot = 0; slot < kPortfolioSlots; ++slot)
            module.control.setReportPortfolio(slot, slot < static_cast<int>(check.names.size())
                                                        ? check.names[static_cast<std::size_t>(slot)]
                                                        : "");
        break;
    }
    kit::clearRows(module, 15);
    return true;
}

bool chooseTypes(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    // The types are laid out four to a row in columns 20 wide. Type 6, letter F, goes to row 16,
    // column 21, and type 13, letter M, stands alone on row 18.
    for (int type = 1; type <= 13; ++type) {
        console.locate(15 + (type - 1) / 4, 1 + 20 * ((type - 1) % 4));
        kit::printPrompt(module, {key(std::string(1, static_cast<char>('A' + type - 1))), plain(" = "),
                                  plain(securityTypeName(type)), plain("    ")});
    }
    console.printAt(20, 1, "Type the letters that correspond to the security types you want:");
    console.printAt(21, 1, "(For example, AH followed by Enter selects only cash accounts and common stock.)");
    console.locate(22, 1);
    kit::printPrompt(module, {plain("Press "), key("Enter"), plain(" alone to select all types, or "), key("Esc"),
                              plain(" to return to the Master Menu.")});
    console.locate(20, 65);
    for (int length = kit::inputBlock(module, 13);; length = kit::resumeInputBlock(module)) {
        if (length < 0) {
            kit::clearRows(module, 15);
            return false;
        }
        // Enter alone gives a length of 0 and so an empty text, which is passed on like any other
        // entry. Only a result without a value is refused, and the field then stays open for
        // correction.
        const std::optional<std::string> types =
            selectedTypesOf(module.work.substr(0, static_cast<std::size_t>(length)));
        if (!types) {
            kit::showMessage(module, kWrongTypeLetters);
            continue;
        }
        session.selection.selectedTypes = *types;
        break;
    }
    kit::clearRows(module, 15);
    return true;
}

namespace {

// The weekday and the date in the highlight colours at column 58.
void showDate(kit::Module& module, int row, double date) {
    const int day = kit::weekday(date);
    // Day w is the five characters from position 5w - 4 of the table.
    const std::string name(kWeekdayNames.substr(static_cast<std::size_t>(5 * day - 5), 5));
    printHighlighted(module, row, 58, name + " " + kit::formatDate(module, date) + " ");
}

void explainDates(kit::Module& module) {
    kit::Console& console = module.console;
    setNormal(module);
    console.printAt(15, 1, "The report dates are usually the first and the last day of the report period.");
    console.printAt(16, 1, "If you keep weekly price histories only, the ending date should fall on a Friday");
    console.printAt(17, 1, "and the beginning date on a Monday.  Without a beginning date all holding");
    console.printAt(18, 1, "periods and returns start at the individual purchase dates, and the report");
    console.printAt(19, 1, "shows the gains and losses since purchase.");
    console.locate(20, 1);
    kit::printPrompt(module, {plain("Answer "), key("R"),
                              plain(" below for the gains realized in the tax year of the ending date.")});
}

}  // namespace

bool chooseDates(ReportSession& session) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    explainDates(module);
    // Leaving by Esc takes the same way out from either date and from the final question, and
    // stores nothing in the selection.
    const auto leave = [&] {
        kit::clearRows(module, 15);
        return false;
    };
    // A refused or rejected pair of dates starts again from the beginning date, so both are always
    // entered together.
    for (;;) {
        console.printAt(21, 1, "Beginning report date");
        const kit::DateEntry begin = kit::enterDate(module);
        if (begin.length < 0) return leave();
        // 0 stands for no beginning date. It lies before any ending date, so the order check below
        // lets it pass.
        const double beginDate = begin.length == 0 ? 0 : begin.date;
        if (beginDate == 0)
            console.printAt(21, 58, "        ");
        else
            showDate(module, 21, beginDate);
        setNormal(module);
        console.printAt(23, 1, "(Press Enter alone to use the current DOS system date.)");
        console.printAt(22, 1, "   Ending report date");
        const kit::DateEntry end = kit::enterDate(module);
        if (end.length < 0) return leave();
        // Enter alone takes the module's date for today. The date is shown with its weekday before
        // it is accepted, so the user sees which day was taken.
        const double endDate = end.length == 0 ? module.today : end.date;
        showDate(module, 22, endDate);
        if (beginDate > endDate) {
            kit::showMessage(module, kBeginAfterEnd);
            blankRow(module, 21);
            continue;
        }
        blankRow(module, 23);
        kit::clearRows(module, kit::kPromptRow);
        console.printAt(kit::kPromptRow, 1, "Accept these date(s)");
        const kit::YesNoAnswer answer = kit::askYesNoOr(module, 'r');
        // Esc is tested before the answer is looked at, so it leaves whatever value askYesNoOr
        // returned with it.
        if (module.escPressed) return leave();
        if (answer == kit::YesNoAnswer::No) {
            blankRow(module, 21);
            continue;
        }
        // The answer R uses the ending date alone and ignores the beginning date. The year of that
        // date is counted from 1920, so a yr of 75 selects the tax year 1995.
        if (answer == kit::YesNoAnswer::Other)
            setTaxYear(session.selection, kit::toDayOfYear(endDate).value_or(kit::DayOfYear{}).yr + 1920);
        else
            setReportDates(session.selection, beginDate, endDate);
        kit::clearRows(module, 15);
        return true;
    }
}

}  // namespace th::reports
