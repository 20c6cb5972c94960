/*
 * Puts the question for one data item to the user and stores an accepted reply in the work record.
 * askItem draws the field highlighted, askFor picks the asking function by item number and
 * security type, and that function returns an Answer saying whether the record changed and whether
 * to stop. Replies that fail a check are dealt with inside the asking function, so the caller sees
 * only the outcome. itemApplies is the separate test of whether an item suits a type; askItem does
 * not repeat it, so it has to be made beforehand.
 */
#include "select/item_questions.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "data/access/price_history.h"
#include "data/price_series.h"
#include "data/security_type.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/typed_entry.h"
#include "kit/values/number_mask.h"
#include "select/item_display.h"
#include "select/session.h"
#include "select/view_screen.h"

namespace th::select {
namespace {

constexpr std::string_view kSymbolExists = "Symbol already exists in catalog";
constexpr std::string_view kTooBigOrTooSmall = "Too big or too small";
// Highest price accepted for both goals and both targets, except that an existing high goal takes
// its place as the limit for the low one.
constexpr double kPriceLimit = 9999.499;
constexpr int kSmallestCapacity = 31;
constexpr int kQuestionRow = 19;

constexpr Answer kUnchanged{};
constexpr Answer kStopped{false, true};
constexpr Answer kChanged{true, false};

// Maps an item number to the kind of data the type rules know. Daily and weekly capacity share one
// kind, so they are allowed or refused together, as are the two goals and the two targets.
// Category and maturity share one item number, and the type decides which is meant.
std::optional<DataItem> dataItemOf(int item, int type) {
    switch (item) {
        case kExchangeItem: return DataItem::Exchange;
        case kCategoryOrMaturityItem: return keepsCategory(type) ? DataItem::Category : DataItem::Maturity;
        case kDailyCapacityItem:
        case kWeeklyCapacityItem: return DataItem::PriceHistory;
        case kRankItem: return DataItem::Rank;
        case kBetaItem: return DataItem::Beta;
        case kEarningsItem: return DataItem::Earnings;
        case kIncomeItem: return DataItem::Income;
        case kLowGoalItem:
        case kHighGoalItem: return DataItem::PriceGoals;
        case kBuyTargetItem:
        case kSellTargetItem: return DataItem::Targets;
        default: return std::nullopt;  // symbol and name belong to every type
    }
}

// Every question starts on cleared rows with its prompt on row 19; the
// answer is typed right after the prompt.
void startQuestion(Session& session, std::string_view prompt) {
    kit::clearRows(session.module, kQuestionRow);
    session.module.console.printAt(kQuestionRow, 1, prompt);
}

// A negative length is Esc and stops the questions, 0 is Enter alone and changes nothing, and a
// positive length is a typed reply.
Answer answerOf(int length) {
    if (length < 0) return kStopped;
    return length == 0 ? kUnchanged : kChanged;
}

using TextSetter = void (SecurityRecord::*)(std::string_view);

// A text item. For some items "ZZ" at the start of the answer clears the
// field, since a blank cannot be typed first.
Answer askText(Session& session, SecurityRecord& work, std::string_view prompt, int width, TextSetter set,
               bool zzClears) {
    startQuestion(session, prompt);
    // The block entry leaves its text in module.work, which is read below only after a positive
    // length.
    const int length = kit::inputBlock(session.module, width);
    const Answer answer = answerOf(length);
    if (!answer.changed) return answer;
    std::string text = session.module.work.substr(0, static_cast<std::size_t>(width));
    // Only the first two characters count, so a category of "ZZTOP" is cleared just like "ZZ". The
    // name item passes false, which lets a name begin with ZZ.
    if (zzClears && text.starts_with("ZZ")) text.clear();
    (work.*set)(text);
    return answer;
}

// A symbol holds only the characters a file name can take, and no two
// securities share one, whatever their types.
Answer askSymbol(Session& session, SecurityRecord& work) {
    kit::Module& module = session.module;
    const CatalogVariant variant = session.catalog.variant;
    startQuestion(session, "Enter the ticker symbol (or other identifier):");
    int length = kit::inputBlock(module, work.hasLongSymbol(variant) ? 7 : 6);
    // The first pass judges the reply to inputBlock; each refusal shows its message and goes on
    // with resumeInputBlock instead of drawing the question anew. Enter alone or Esc leaves the
    // loop with the symbol unchanged.
    for (;; length = kit::resumeInputBlock(module)) {
        if (length <= 0) return answerOf(length);
        // Cut at the typed length, not at the field width as in askText, so nothing after the
        // typed characters reaches the character check or the catalog lookup.
        const std::string typed = module.work.substr(0, static_cast<std::size_t>(length));
        if (!std::all_of(typed.begin(), typed.end(), isSymbolCharacter)) {
            kit::showMessage(module, kImproperSymbol);
        } else if (session.catalog.symbolExists(typed)) {
            kit::showMessage(module, kSymbolExists);
        } else {
            work.setSymbol(variant, typed);
            return kChanged;
        }
    }
}

// A number typed after the prompt; value holds it when the answer changed.
Answer askNumber(Session& session, std::string_view prompt, double minimum, double maximum, double& value) {
    startQuestion(session, prompt);
    const kit::NumberEntry entry = kit::enterNumber(session.module, minimum, maximum, false);
    // Set whatever the length, so callers must test changed before they use it.
    value = entry.value;
    return answerOf(entry.length);
}

using NumberSetter = void (SecurityRecord::*)(double);

Answer askPrice(Session& session, SecurityRecord& work, std::string_view prompt, double minimum, double maximum,
                NumberSetter set) {
    double value = 0;
    const Answer answer = askNumber(session, prompt, minimum, maximum, value);
    // Without this test, Enter alone or Esc would overwrite the stored price with whatever value
    // came with the empty entry.
    if (answer.changed) (work.*set)(value);
    return answer;
}

// 0 (no file) or 31 to 319 records.
Answer askCapacity(Session& session, SecurityRecord& work, PriceLetter letter) {
    kit::Module& module = session.module;
    startQuestion(session, letter == PriceLetter::Daily ? "How many days of data do you wish to keep?"
                                                        : "How many weeks of data do you wish to keep?");
    module.console.printAt(kQuestionRow + 1, 1, "Enter a whole number between 31 and");
    module.console.print(" " + std::to_string(kSeriesLength) + " :");
    // The entry itself accepts 0 to 319, and the loop then refuses 1 to 30: an answer of 30 brings
    // the message and a resumed entry, while 0 and 31 both pass.
    kit::NumberEntry entry = kit::enterNumber(module, 0, kSeriesLength, true);
    // The numeric entry knows one range only; this one has a gap below 31.
    while (entry.length > 0 && entry.value > 0 && entry.value < kSmallestCapacity) {
        kit::showMessage(module, kTooBigOrTooSmall);
        entry = kit::resumeNumber(module, 0, kSeriesLength, true);
    }
    if (entry.length > 0) work.setCapacity(letter, static_cast<int>(entry.value));
    return answerOf(entry.length);
}

Answer askBeta(Session& session, SecurityRecord& work) {
    double beta = 0;
    const Answer answer = askNumber(session, "Enter the Beta (0 to 2.55):", 0, 2.55, beta);
    // Beta is held in whole hundredths, 0 to 255. Adding 0.5 before the floor rounds to the
    // nearest: 1.15 * 100 comes out just under 115 in binary floating point, and plain truncation
    // would store 114.
    if (answer.changed) work.setBeta(static_cast<int>(std::floor(beta * 100 + 0.5)));
    return answer;
}

Answer askIncome(Session& session, SecurityRecord& work) {
    const CatalogVariant variant = session.catalog.variant;
    double income = 0;
    Answer answer;
    // The type decides whether income is a percentage or an amount per share, each with its own
    // range. Both go into the same field through setIncome.
    if (incomeKind(work.typeNumber()) == IncomeKind::InterestRate) {
        answer = askNumber(session, "Enter the annual interest rate percentage (0 to 29.999):", 0, 29.999, income);
    } else {
        // A "CAT2" catalog stores the income as a 16-bit count of 1/400ths.
        const double largest = variant == CatalogVariant::cat3 ? 999.999 : 81.9174;
        // The smaller limit times 400 is 32766.96, which still fits a signed 16-bit number, whose
        // largest value is 32767. The prompt prints the same limit that the entry enforces.
        const std::string prompt =
            "Enter the annual dividend per share (0 to" + kit::formatNumber(largest, "####.###") + "):";
        answer = askNumber(session, prompt, 0, largest, income);
    }
    if (answer.changed) work.setIncome(variant, income);
    return answer;
}

// The low goal may not pass the high one; a security without a high goal
// gets the low goal as its high goal as well.
Answer askLowGoal(Session& session, SecurityRecord& work) {
    // Read before the question, since it sets the upper limit of the entry and later tells whether
    // the high goal has to follow.
    const double high = work.highGoal();
    double low = 0;
    const Answer answer =
        askNumber(session, "Enter the low 3-5 yr. price goal:", 0, high > 0 ? high : kPriceLimit, low);
    if (!answer.changed) return answer;
    work.setLowGoal(low);
    // A low goal of 0 also clears the high one: with a high goal of 50, an answer of 0 sets both
    // to 0, while 20 leaves the 50 alone. With no high goal, 20 sets both to 20.
    if (low <= 0 || high <= 0) {
        work.setHighGoal(low);
        // askItem redraws only the item that was asked for, so the changed high goal has to be
        // drawn here.
        drawViewItem(session, work, kHighGoalItem, false);
    }
    return answer;
}

// The maturity date; one on or before today is taken only when confirmed.
Answer askMaturity(Session& session, SecurityRecord& work) {
    kit::Module& module = session.module;
    kit::Console& console = module.console;
    // Another pass is made only when an unexpected date is answered with no. The warning has
    // written over the question by then, so all of it is drawn again.
    for (;;) {
        startQuestion(session, "At this point you can enter an optional ");
        console.print("maturity date.  If the two digits for");
        console.printAt(kQuestionRow + 1, 1, "the year are less than 60, the year will");
        console.print(" be assumed to be in the 21st century.");
        console.locate(kQuestionRow + 2, 1);
        kit::printPrompt(module, {kit::plain("(Press the "), kit::key("Enter"),
                                  kit::plain(" key by itself if you don't want to enter the maturity date.)")});
        const kit::DateEntry entry = kit::enterDate(module);
        if (entry.length <= 0) return answerOf(entry.length);
        if (entry.date > module.today) {
            work.setMaturity(entry.date);
            return kChanged;
        }
        kit::clearRows(module, 24);
        kit::printInRole(module, kit::Role::SteadyMessage, 24, 1, "*** WARNING ***");
        console.print(" Unexpected date value.  Is this OK");
        module.platform.beep();
        const bool accepted = kit::askYesNo(module);
        // Esc at the yes/no question keeps the date as well but also stops, which makes this the
        // one Answer with both flags set.
        if (accepted || module.escPressed) {
            work.setMaturity(entry.date);
            return {true, module.escPressed};
        }
    }
}

Answer askFor(Session& session, SecurityRecord& work, int item) {
    const int type = work.typeNumber();
    switch (item) {
        case kSymbolItem: return askSymbol(session, work);
        case kExchangeItem:
            return askText(session, work, "Enter 2 letters to represent the exchange:", 2,
                           &SecurityRecord::setExchange, true);
        case kNameItem: return askText(session, work, "Enter name of security:", 20, &SecurityRecord::setName, false);
        case kCategoryOrMaturityItem:
            // Must be the same test as in dataItemOf, or the item would be checked as one kind of
            // data and asked for as the other.
            if (keepsCategory(type))
                return askText(session, work, "Enter the industry or other category:", 9,
                               &SecurityRecord::setCategory, true);
            return askMaturity(session, work);
        case kDailyCapacityItem: return askCapacity(session, work, PriceLetter::Daily);
        case kWeeklyCapacityItem: return askCapacity(session, work, PriceLetter::Weekly);
        case kRankItem:
            return askText(session, work, "Enter the S & P (or other) quality rank:", 4, &SecurityRecord::setRank,
                           true);
        case kBetaItem: return askBeta(session, work);
        case kEarningsItem:
            return askPrice(session, work, "Enter the annual earnings per share (-99.99 to 999.99):", -99.99, 999.99,
                            &SecurityRecord::setEarnings);
        case kIncomeItem: return askIncome(session, work);
        case kLowGoalItem: return askLowGoal(session, work);
        case kHighGoalItem:
            // The low goal is the minimum here, just as askLowGoal takes the high goal as its
            // maximum, so the pair stays in order whichever is changed.
            return askPrice(session, work, "Enter the high 3-5 yr. price goal:", work.lowGoal(), kPriceLimit,
                            &SecurityRecord::setHighGoal);
        case kBuyTargetItem:
            return askPrice(session, work, "Enter the buy target price:", 0, kPriceLimit,
                            &SecurityRecord::setBuyTarget);
        case kSellTargetItem:
            return askPrice(session, work, "Enter the sell target price:", 0, kPriceLimit,
                            &SecurityRecord::setSellTarget);
        default: return kUnchanged;
    }
}

}  // namespace

bool itemApplies(int item, int type, Asking asking) {
    // The bounds come first because dataItemOf returns nullopt for unknown numbers too, and
    // without this test they would count as belonging to every type.
    if (item <= kTypeItem || item > kItemCount) return false;
    const std::optional<DataItem> dataItem = dataItemOf(item, type);
    if (!dataItem) return true;
    return asking == Asking::Adding ? asksWhenAdding(type, *dataItem) : canChange(type, *dataItem);
}

Answer askItem(Session& session, SecurityRecord& work, int item) {
    drawViewItem(session, work, item, true);
    const Answer answer = askFor(session, work, item);
    // Drawn after askFor has stored the answer, so the field shows the new value. It also takes
    // the highlight off after Enter alone or Esc.
    drawViewItem(session, work, item, false);
    return answer;
}

}  // namespace th::select
