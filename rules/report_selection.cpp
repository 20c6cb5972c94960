/*
 * Turns typed text and report dates into checked values. The two parsers work on text alone and
 * hand a refusal back to the caller, while the two setters fill the dates of a selection together.
 * The price dates and the period rest on day steps that give 0 for a date they cannot split.
 */
#include "rules/report_selection.h"

#include <algorithm>
#include <sstream>

#include "kit/values/compact_date.h"
#include "rules/report_computations.h"

namespace th::reports {
namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 7;
constexpr std::size_t kMaxNameLength = 8;

bool isNameCharacter(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool isReserved(const std::string& word) {
    return (word.size() >= 5 && word.find("INDEX") != std::string::npos) ||
           (word.size() >= 7 && word.find("CATALOG") != std::string::npos) || word == "DIRECTRY" ||
           word == "TRANSACT";
}

}  // namespace

bool ReportSelection::selects(char typeLetter) const {
    // "~" fills the unused positions; it is no type.
    return typeLetter >= 'A' && typeLetter <= 'M' && selectedTypes.find(typeLetter) != std::string::npos;
}

NameCheck checkPortfolioNames(std::string_view typed) {
    NameCheck check;
    std::istringstream words{std::string(typed)};
    std::string word;
    while (words >> word) {
        if (!std::all_of(word.begin(), word.end(), isNameCharacter))
            check.refusal = "Invalid portfolio name.";
        else if (word.size() > kMaxNameLength)
            check.refusal = "Portfolio name is too long.";
        else if (isReserved(word))
            check.refusal = "Reserved name not allowed.";
        else if (check.names.size() == kPortfolioSlots)
            check.refusal = "Too many portfolio names were entered!";
        // The names before the refused word stay in the result, so the refusal has to be looked at
        // first.
        if (!check.refusal.empty()) return check;
        check.names.push_back(word);
    }
    return check;
}

std::optional<std::string> selectedTypesOf(std::string_view typed) {
    if (typed.empty()) return kAllTypes;
    std::string types(kAllTypes.size(), '~');
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        // A blank keeps its position: "A C" becomes "A~C" and ten more tildes. It is passed over
        // before the length test, so blanks beyond position 13 are not refused.
        if (c == ' ') continue;
        if (c < 'A' || c > 'M' || i >= types.size()) return std::nullopt;
        types[i] = c;
    }
    return types;
}

double previousDay(double date) {
    const auto day = kit::toDayOfYear(date);
    if (!day) return 0;
    if (day->day > 1) return date - 1;
    // From 71001, day 1 of year 71, this gives 70365, since year 70 has 365 days.
    return (day->yr - 1) * 1000.0 + kit::yearLength(day->yr - 1);
}

double nextDay(double date) {
    const auto day = kit::toDayOfYear(date);
    if (!day) return 0;
    if (day->day < kit::yearLength(day->yr)) return date + 1;
    return (day->yr + 1) * 1000.0 + 1;
}

double beginPriceDate(double beginDate) {
    if (beginDate <= 0) return 0;
    // The step back comes before the weekend test, so the beginning date itself is never used: a
    // Monday goes through Sunday and Saturday to Friday.
    double date = previousDay(beginDate);
    while (date > 0 && kit::weekday(date) >= kSaturday) date = previousDay(date);
    return date;
}

double endPriceDate(double endDate) {
    const int day = kit::weekday(endDate);
    if (day == kSaturday) return previousDay(endDate);
    if (day == kSunday) return previousDay(previousDay(endDate));
    return endDate;
}

float periodMonths(double beginDate, double endDate) {
    if (beginDate <= 0) return 0;
    // The ending date counts as a full day: a period from 70001 to 70365 is measured up to 71001.
    return monthsBetween(beginDate, nextDay(endDate));
}

void setReportDates(ReportSelection& selection, double beginDate, double endDate) {
    selection.beginDate = beginDate;
    selection.beginPriceDate = beginPriceDate(beginDate);
    selection.endDate = endDate;
    selection.endPriceDate = endPriceDate(endDate);
    selection.periodMonths = periodMonths(beginDate, endDate);
    selection.format = beginDate > 0 ? ReportFormat::Performance : ReportFormat::Gains;
    selection.taxYear = 0;
}

void setTaxYear(ReportSelection& selection, int year) {
    // This call has to come first, because it sets the format to Gains and the tax year to 0,
    // which the next two lines replace.
    setReportDates(selection, 0, static_cast<double>(kit::compactDate(year - 1920, 12, 31)));
    selection.format = ReportFormat::Realised;
    selection.taxYear = year;
}

}  // namespace th::reports
