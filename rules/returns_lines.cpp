/*
 * Builds the table of the period's returns as lines of placed pieces: first the rates, then an
 * addition that leads from the beginning value to the end value, then a verdict on whether the
 * values agree. The figures arrive computed, and only the sum of the addition is worked out here.
 * A missing rate keeps its line with the label alone.
 */
#include "rules/returns_lines.h"

#include <string>

#include "kit/values/counted.h"
#include "kit/values/number_mask.h"
#include "rules/report_computations.h"

namespace th::reports {
namespace {

constexpr int kAmountColumn = 67;
constexpr int kRateColumn = 73;

// A rate beyond what the pattern shows is left blank, as every rate of the
// reports is.
ReportLine rateLine(const std::string& label, const std::optional<double>& rate) {
    ReportLine line{{1, label}};
    if (rate) {
        if (const std::optional<double> shown = shownRate(*rate))
            line.push_back(numberPiece(kRateColumn, *shown, kRatePattern));
    }
    return line;
}

ReportLine amountLine(const char* label, double amount) {
    return {{1, label}, numberPiece(kAmountColumn, amount, kMoneyPattern)};
}

std::string days(long count) { return kit::counted(count, "DAY", "DAYS"); }

}  // namespace

std::vector<ReportLine> returnsTable(const PeriodReturns& returns) {
    const Reconciliation& r = returns.reconciliation;
    std::vector<ReportLine> table{
        {{1, "RETURNS OF THE SECURITIES OVER THE PERIOD (CASH ACCOUNTS LEFT OUT)"}},
        ruleLine(),
        rateLine("MONEY-WEIGHTED RETURN, AS AN ANNUAL RATE", returns.moneyWeighted),
    };
    // Under a year the annual rate above stays and this line is added to it. The time-weighted
    // return has a single line, whose label tells which kind of rate it is.
    if (returns.underAYear())
        table.push_back(rateLine("MONEY-WEIGHTED RETURN FOR THE PERIOD OF " + days(returns.days),
                                 returns.moneyWeightedPeriod));
    table.push_back(rateLine(returns.timeWeightedAnnualised
                                 ? std::string("TIME-WEIGHTED RETURN, AS AN ANNUAL RATE")
                                 : "TIME-WEIGHTED RETURN FOR THE PERIOD OF " + days(returns.days),
                             returns.timeWeighted));
    table.emplace_back();
    table.push_back(amountLine("  VALUE AT THE BEGINNING OF THE PERIOD", r.beginValue));
    table.push_back(amountLine("+ PURCHASES DURING THE PERIOD", r.purchases));
    table.push_back(amountLine("- PROCEEDS OF THE SALES DURING THE PERIOD", r.proceeds));
    table.push_back(amountLine("+ GAIN OR LOSS, REALIZED AND UNREALIZED", r.gain));
    table.push_back({{kAmountColumn, std::string(13, '-')}});
    // This end value is summed from the four amounts above, as in 1000 + 200 - 300 + 50 = 950, and
    // can be compared with the market value below.
    table.push_back(
        amountLine("= VALUE AT THE END OF THE PERIOD", r.beginValue + r.purchases - r.proceeds + r.gain));
    table.push_back(amountLine("  MARKET VALUE AT THE END OF THE PERIOD", r.endValue));
    // The alert fills columns 1 to 25, so the text at column 27 follows after one blank; a longer
    // alert would run into it.
    if (r.balances())
        table.push_back({{1, "  The values reconcile."}});
    else
        table.push_back({alertPiece(1, "*** FAULT IN THE DATA ***"),
                         {27, "The values differ by"},
                         numberPiece(kAmountColumn, r.difference(), kMoneyPattern)});
    return table;
}

}  // namespace th::reports
