#include "kit/typed_entry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "kit/input_block.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/values/compact_date.h"

namespace th::kit {
namespace {

// ---- Reading typed numbers ------------------------------------------------

enum class Refusal { none, improperNumber, improperFraction, wholeNumberOnly, outOfRange };

// The messages of one form of the numeric entry, by refusal.
using RefusalTexts = std::array<std::string_view, 5>;
constexpr RefusalTexts kSimpleTexts{"", "Improper numeric entry", "Improper numeric entry", "Whole number only",
                                    "Too big or too small"};
constexpr RefusalTexts kFractionTexts{"", "Improper numeric entry.", "Improper fraction entry.",
                                      "Whole number only.", "Too big or too small."};

struct Reading {
    double value = 0;
    Refusal refusal = Refusal::none;
};

Reading refused(Refusal why) { return {0, why}; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Walks the typed text; it never reads past its end.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    bool take(char c) {
        if (at_ >= text_.size() || text_[at_] != c) return false;
        ++at_;
        return true;
    }
    std::string_view digits() {
        const std::size_t start = at_;
        while (at_ < text_.size() && isDigit(text_[at_])) ++at_;
        return text_.substr(start, at_ - start);
    }
    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }
    bool atEnd() const { return at_ == text_.size(); }
    bool onlyBlanksLeft() {
        skipBlanks();
        return atEnd();
    }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};

// The texts hold at most 9 digits, so every step below is exact in a double
// and the one division gives the correctly rounded value, whatever the
// locale.
double wholeValue(std::string_view digits) {
    double value = 0;
    for (char c : digits) value = value * 10 + (c - '0');
    return value;
}

double decimalValue(std::string_view whole, std::string_view fraction) {
    double scale = 1;
    for (std::size_t i = 0; i < fraction.size(); ++i) scale *= 10;
    return (wholeValue(whole) * scale + wholeValue(fraction)) / scale;
}

// A leading "-" negates; a typed "-0" is plain 0.
double withSign(bool negative, double value) { return negative && value != 0 ? -value : value; }

// Reads an optional sign; returns true for "-".
bool takeSign(Scanner& scanner) {
    if (scanner.take('-')) return true;
    scanner.take('+');
    return false;
}

// Simple form: [+-] digits [. digits] or [+-] . digits, nothing else, not
// even a blank.
Reading readDecimal(std::string_view text) {
    Scanner scanner(text);
    const bool negative = takeSign(scanner);
    const std::string_view whole = scanner.digits();
    std::string_view fraction;
    if (scanner.take('.')) {
        fraction = scanner.digits();
        if (fraction.empty()) return refused(Refusal::improperNumber);
    }
    if (!scanner.atEnd() || (whole.empty() && fraction.empty())) return refused(Refusal::improperNumber);
    return {withSign(negative, decimalValue(whole, fraction)), Refusal::none};
}

// Fraction form: a decimal number, "12 3/8" or "3/8", each with an optional
// sign and trailing blanks.
Reading readMixedNumber(std::string_view text) {
    Scanner scanner(text);
    const bool negative = takeSign(scanner);
    const std::string_view lead = scanner.digits();

    std::string_view whole, numerator;
    switch (scanner.peek()) {
        case '\0':
        case ' ': {
            if (lead.empty()) return refused(Refusal::improperNumber);
            if (scanner.onlyBlanksLeft()) return {withSign(negative, wholeValue(lead)), Refusal::none};
            whole = lead;
            numerator = scanner.digits();
            if (scanner.peek() != '/') return refused(Refusal::improperNumber);
            break;
        }
        case '.': {
            scanner.take('.');
            const std::string_view fraction = scanner.digits();
            if (fraction.empty() || !scanner.onlyBlanksLeft()) return refused(Refusal::improperNumber);
            return {withSign(negative, decimalValue(lead, fraction)), Refusal::none};
        }
        case '/': numerator = lead; break;
        default: return refused(Refusal::improperNumber);
    }

    scanner.take('/');
    const std::string_view denominator = scanner.digits();
    if (numerator.empty() || denominator.empty() || !scanner.onlyBlanksLeft())
        return refused(Refusal::improperFraction);
    const double top = wholeValue(numerator), bottom = wholeValue(denominator);
    if (!(top > 0 && bottom > 0 && top < bottom)) return refused(Refusal::improperFraction);
    return {withSign(negative, wholeValue(whole) + top / bottom), Refusal::none};
}

// One form of the numeric entry: how its text is read, its messages, and
// whether its values are single-precision reals.
struct NumberForm {
    Reading (*read)(std::string_view);
    const RefusalTexts& texts;
    bool singlePrecision;
};

const NumberForm kSimpleForm{readDecimal, kSimpleTexts, true};
const NumberForm kFractionForm{readMixedNumber, kFractionTexts, false};

// A simple-form value is a single, and its limits mostly come from singles
// read from a file (a low goal of 20.1 is 20.1000004 there): the range is
// checked in that precision, so the same typed number is within it.
bool withinRange(const NumberForm& form, double minimum, double value, double maximum) {
    if (!form.singlePrecision) return minimum <= value && value <= maximum;
    const auto single = [](double x) { return static_cast<float>(x); };
    return single(minimum) <= single(value) && single(value) <= single(maximum);
}

// The loop both forms share: given the result of the block, read the text,
// check it, and on a refusal show the form's message and resume the block.
NumberEntry checkNumberEntry(Module& module, int length, const NumberForm& form, double minimum, double maximum,
                             bool wholeOnly) {
    NumberEntry entry{length, 0};
    for (;; entry.length = resumeInputBlock(module)) {
        if (entry.length <= 0) return entry;
        Reading reading =
            form.read(std::string_view(module.work).substr(0, static_cast<std::size_t>(entry.length)));
        if (reading.refusal == Refusal::none && wholeOnly && reading.value != std::floor(reading.value))
            reading.refusal = Refusal::wholeNumberOnly;
        if (reading.refusal == Refusal::none && !withinRange(form, minimum, reading.value, maximum))
            reading.refusal = Refusal::outOfRange;
        if (reading.refusal == Refusal::none) {
            entry.value = reading.value;
            return entry;
        }
        showMessage(module, form.texts[static_cast<std::size_t>(reading.refusal)]);
    }
}

// ---- Dates ----------------------------------------------------------------

constexpr std::string_view kDateOrders = "MDYB";
constexpr std::string_view kDateSeparators = "-/.,";

// How six typed digits are read for one order letter: the pair (0-2)
// holding each part, the format's name and the example the prompts show.
struct DateLayout {
    int monthPair, dayPair, yearPair;
    std::string_view name;
    std::string_view example;
};

const DateLayout& layoutFor(char order) {
    static constexpr std::array<DateLayout, 4> kLayouts{{
        {0, 1, 2, "mmddyy", "010491 for Jan. 4, 1991."},
        {1, 0, 2, "ddmmyy", "040191 for 4 Jan. 1991."},
        {1, 2, 0, "yymmdd", "910104 for 1991-JAN-04."},
        {2, 1, 0, "yyddmm", "910401 for 1991-04-JAN."},
    }};
    return kLayouts[kDateOrders.find(order)];
}

// Prints the program's own request for a date and leaves the cursor where
// the input block opens.
void promptForDate(Module& module, const DateLayout& layout) {
    Console& console = module.console;
    useRole(module, Role::Normal);
    if (module.traits.datePrompt == DatePrompt::onPromptRow) {
        console.printAt(kPromptRow, 1, "Enter the date here, as six consecutive digits in ");
        console.print(layout.name);
        console.print(" format.");
        return;
    }
    if (module.traits.datePrompt == DatePrompt::afterQuestion) {
        console.print(" - enter 6 digits, in ");
        console.print(layout.name);
        console.print(" format:");
    } else {
        console.print(" (6 digits, ");
        console.print(layout.name);
        console.print(" format):");
    }
    const int row = console.row(), column = console.column();
    console.printAt(kPromptRow, 1, "For example: enter ");
    console.print(layout.example);
    console.locate(row, column);
}

struct DateReading {
    double date = 0;
    std::string refusal;  // empty when the digits make a date
};

int pairAt(std::string_view digits, int pair) {
    return (digits[2 * pair] - '0') * 10 + (digits[2 * pair + 1] - '0');
}

// Checks the six positions of the block (blanks where fewer were typed).
DateReading readDate(const Module& module, const DateLayout& layout) {
    const std::string_view digits = std::string_view(module.work).substr(0, 6);
    for (char c : digits) {
        if (isDigit(c)) continue;
        if (module.traits.datePrompt == DatePrompt::onPromptRow) return {0, "6 digits only, in proper format"};
        return {0, "6 digits only, in " + std::string(layout.name)};
    }
    const int yy = pairAt(digits, layout.yearPair);
    const int yr = yy >= module.traits.yearPivot ? yy - 20 : yy + 80;
    const int month = pairAt(digits, layout.monthPair);
    const int day = pairAt(digits, layout.dayPair);
    if (month < 1 || month > 12 || day < 1 || day > monthLength(yr, month))
        return {0, "Improper month, day or year"};
    return {static_cast<double>(compactDate(yr, month, day)), ""};
}

// The warning about a date after today; true when the user keeps the date.
bool acceptFutureDate(Module& module) {
    showMessage(module, "WARNING: Unexpected date value");
    module.console.locate(kPromptRow, 1);
    printPrompt(module, {plain("Press "), key("Enter"), plain(" to accept this date, or "), key("Esc"),
                         plain(" to change it.")});
    const bool esc = waitEnterOrEsc(module);
    clearRows(module, kPromptRow);
    return !esc;
}

}  // namespace

NumberEntry enterNumber(Module& module, double minimum, double maximum, bool wholeOnly) {
    return checkNumberEntry(module, inputBlock(module, 6), kSimpleForm, minimum, maximum, wholeOnly);
}

NumberEntry resumeNumber(Module& module, double minimum, double maximum, bool wholeOnly) {
    return checkNumberEntry(module, resumeInputBlock(module), kSimpleForm, minimum, maximum, wholeOnly);
}

NumberEntry enterFraction(Module& module, double minimum, double maximum, bool wholeOnly) {
    return checkNumberEntry(module, inputBlock(module, 9), kFractionForm, minimum, maximum, wholeOnly);
}

DateEntry enterDate(Module& module) {
    const DateLayout& layout = layoutFor(dateOrder(module));
    promptForDate(module, layout);

    DateEntry entry{inputBlock(module, 6), 0};
    for (;; entry.length = resumeInputBlock(module)) {
        if (entry.length <= 0) return entry;
        const DateReading reading = readDate(module, layout);
        if (!reading.refusal.empty()) {
            showMessage(module, reading.refusal);
            continue;
        }
        if (module.traits.warnsAboutFutureDates && reading.date > module.today && !acceptFutureDate(module))
            continue;
        entry.date = reading.date;
        return entry;
    }
}

char dateOrder(const ControlRecord& control) {
    const char order = control.dateOrder();
    return order != '\0' && kDateOrders.find(order) != std::string_view::npos ? order : 'M';
}

char dateSeparator(const ControlRecord& control) {
    const char separator = control.dateSeparator();
    return separator != '\0' && kDateSeparators.find(separator) != std::string_view::npos ? separator : '-';
}

char dateOrder(const Module& module) { return dateOrder(module.control); }

char dateSeparator(const Module& module) { return dateSeparator(module.control); }

std::string formatDate(Module& module, double date) {
    // Repairs the stored date code, so the next control file written is sound.
    const char order = dateOrder(module), separator = dateSeparator(module);
    module.control.setDateCode(order, separator);

    const std::string text = formatCompactDate(date, order, separator, module.traits.shownDates);
    if (module.work.size() < 13) module.work.resize(13, ' ');
    module.work.replace(0, 13, 13, ' ');
    module.work.replace(2, text.size(), text);
    return text;
}

double dateNumberOf(const platform::CalendarDate& date) {
    return static_cast<double>(compactDate(date.year - 1920, date.month, date.day));
}

double todayDateNumber(Module& module) { return dateNumberOf(module.platform.today()); }

}  // namespace th::kit
