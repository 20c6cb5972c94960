#include "rules/report_selection.h"

#include "kit/values/compact_date.h"
#include "rules/report_computations.h"

namespace th::reports {
namespace {

constexpr int kSaturday = 6;
constexpr int kSunday = 7;

}  // namespace

bool ReportSelection::selects(char typeLetter) const {
    // "~" fills the unused positions; it is no type.
    return typeLetter >= 'A' && typeLetter <= 'M' && selectedTypes.find(typeLetter) != std::string::npos;
}

double previousDay(double date) {
    const auto day = kit::toDayOfYear(date);
    if (!day) return 0;
    if (day->day > 1) return date - 1;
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
    setReportDates(selection, 0, static_cast<double>(kit::compactDate(year - 1920, 12, 31)));
    selection.format = ReportFormat::Realised;
    selection.taxYear = year;
}

}  // namespace th::reports
