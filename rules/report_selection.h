// What the user chose for a report: the security types and the report
// dates with the price dates and period derived from them. The portfolio
// names are kept in the control record, where they are remembered.
#pragma once

#include <string>

namespace th::reports {

inline constexpr int kPortfolioSlots = 5;
inline const std::string kAllTypes = "ABCDEFGHIJKLM";

enum class ReportFormat { Performance, Gains };

// The format Tab switches to.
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

    bool hasBeginDate() const { return beginDate > 0; }
    // A type letter "A"-"M" that occurs in selectedTypes.
    bool selects(char typeLetter) const;
};

// The date numbers one day before and after; across year ends.
double previousDay(double date);
double nextDay(double date);
double beginPriceDate(double beginDate);
double endPriceDate(double endDate);
float periodMonths(double beginDate, double endDate);

// Sets the dates and everything that follows from them.
void setReportDates(ReportSelection& selection, double beginDate, double endDate);

}  // namespace th::reports
