// Dates as CSV files of brokers and data sites write them, and as this
// program writes them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace th::csv {

// The date number of "YYYY-MM-DD", "MM/DD/YYYY" or "DD.MM.YYYY" (one-digit
// months and days too); nothing for any other text, a day its month does
// not have, or a year the suite's dates cannot hold (before 1920 or after
// 2059).
std::optional<double> parseCsvDate(std::string_view text);

// "YYYY-MM-DD"; empty for a date number that is no date.
std::string isoDate(double date);

}  // namespace th::csv
