// What the user chose for a report: the security types and the report
// dates with the price dates and period derived from them. The portfolio
// names are kept in the control record, where they are remembered.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace th::reports {

inline constexpr int kPortfolioSlots = 5;
inline const std::string kAllTypes = "ABCDEFGHIJKLM";

// Performance needs a beginning date; Realised is the tax year's sales,
// which no other format shows.
enum class ReportFormat { Performance, Gains, Realised };

// The format Tab switches to (between the first two).
inline ReportFormat otherFormat(ReportFormat format) {
    return format == ReportFormat::Performance ? ReportFormat::Gains : ReportFormat::Performance;
}

struct ReportSelection {
    // The letters typed, each at the position it was typed, "~" elsewhere.
    std::string selectedTypes = kAllTypes;
    double beginDate = 0;       // 0: none
    double beginPriceDate = 0;  // the last weekday before beginDate
    double endDate = 0;
    double endPriceDate = 0;  // endDate, or the Friday before a weekend
    float periodMonths = 0;   // beginDate to the day after endDate
    ReportFormat format = ReportFormat::Gains;
    int taxYear = 0;  // the calendar year of the Realised format, e.g. 1990

    bool hasBeginDate() const { return beginDate > 0; }
    // A type letter "A"-"M" that occurs in selectedTypes.
    bool selects(char typeLetter) const;
};

// The typed portfolio names checked word by word: the first refusal's
// message, or the names in the order typed.
struct NameCheck {
    std::string refusal;
    std::vector<std::string> names;
};
NameCheck checkPortfolioNames(std::string_view typed);

// The typed type letters as selectedTypes holds them: each letter at the
// position typed, blanks passed over; all types for an empty entry.
// Nothing when a character is neither a blank nor "A"-"M", or past the
// thirteenth position.
std::optional<std::string> selectedTypesOf(std::string_view typed);
inline constexpr std::string_view kWrongTypeLetters = "Type the letters A through M only.";

// The date numbers one day before and after; across year ends.
double previousDay(double date);
double nextDay(double date);
double beginPriceDate(double beginDate);
double endPriceDate(double endDate);
float periodMonths(double beginDate, double endDate);

// Refused: a beginning date after the ending date.
inline constexpr std::string_view kBeginAfterEnd = "Begin. cannot be later than ending date.";
// Sets the dates and everything that follows from them.
void setReportDates(ReportSelection& selection, double beginDate, double endDate);
// The sales of a calendar year: no beginning date, the year's last day as
// the ending date.
void setTaxYear(ReportSelection& selection, int year);

}  // namespace th::reports
