/*
 * Converts CSV date text to the suite's date numbers and back. parseCsvDate tries the three
 * separators in turn; splitNumbers judges only the shape of the text, and dateOf then judges the
 * calendar. The first shape that fits decides, so an impossible day is refused without trying
 * another order. isoDate goes the other way and adds the base year again.
 */
#include "data/csv/csv_dates.h"

#include <array>
#include <charconv>
#include <string>

#include "kit/values/compact_date.h"

namespace th::csv {
namespace {

constexpr int kFirstYear = 1920;
constexpr int kLastYear = 2059;

// The three numbers of the text split at `separator`, each of 1 to `widths`
// digits.
std::optional<std::array<int, 3>> splitNumbers(std::string_view text, char separator, std::array<int, 3> widths) {
    std::array<int, 3> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // The last number takes all remaining text, so anything trailing makes it too long or
        // fails the digit test.
        const std::size_t end = i + 1 < numbers.size() ? text.find(separator) : text.size();
        if (end == std::string_view::npos || end == 0 || end > static_cast<std::size_t>(widths[i]))
            return std::nullopt;
        const auto [rest, error] = std::from_chars(text.data(), text.data() + end, numbers[i]);
        // from_chars stops at the first character that is no digit, so 1a would pass as 1 without
        // the comparison of rest.
        if (error != std::errc{} || rest != text.data() + end) return std::nullopt;
        // The separator is dropped too, except after the last number, where none follows.
        text.remove_prefix(i + 1 < numbers.size() ? end + 1 : end);
    }
    return numbers;
}

std::optional<double> dateOf(int year, int month, int day) {
    if (year < kFirstYear || year > kLastYear) return std::nullopt;
    // Years are counted from 1920, so 2024 becomes 104.
    const int yr = year - kFirstYear;
    if (day < 1 || day > kit::monthLength(yr, month)) return std::nullopt;
    return static_cast<double>(kit::compactDate(yr, month, day));
}

// The number with zeros after any sign up to `width` characters, as
// printf's "%0*d" writes it, without its cost for every date of a report.
void appendPadded(std::string& text, int value, int width) {
    // Subtracting in unsigned arithmetic also gives the right magnitude for the lowest int, whose
    // plain negation would overflow.
    const unsigned magnitude = value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    char digits[16];
    char* const end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    // The sign counts towards the width: 5 in width 2 gives 05, and -5 in width 4 gives -005.
    const int length = static_cast<int>(end - digits) + (value < 0 ? 1 : 0);
    if (value < 0) text += '-';
    if (length < width) text.append(static_cast<std::size_t>(width - length), '0');
    text.append(digits, end);
}

}  // namespace

std::optional<double> parseCsvDate(std::string_view text) {
    if (const auto ymd = splitNumbers(text, '-', {4, 2, 2})) return dateOf((*ymd)[0], (*ymd)[1], (*ymd)[2]);
    if (const auto mdy = splitNumbers(text, '/', {2, 2, 4})) return dateOf((*mdy)[2], (*mdy)[0], (*mdy)[1]);
    if (const auto dmy = splitNumbers(text, '.', {2, 2, 4})) return dateOf((*dmy)[2], (*dmy)[1], (*dmy)[0]);
    return std::nullopt;
}

std::string isoDate(double date) {
    const std::optional<kit::MonthDay> split = kit::splitCompactDate(date);
    if (!split) return {};
    std::string text;
    text.reserve(10);
    appendPadded(text, split->yr + kFirstYear, 4);
    text += '-';
    appendPadded(text, split->month, 2);
    text += '-';
    appendPadded(text, split->day, 2);
    return text;
}

}  // namespace th::csv
