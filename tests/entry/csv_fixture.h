// Calendar days and CSV texts for the import tests. Dates are worked out
// with the standard calendar, not with the suite's date code.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "data/price_ring.h"
#include "tests/support/data/file_bytes.h"

namespace th::entry::fixtures {

using Day = std::chrono::sys_days;

inline Day day(int year, unsigned month, unsigned dayOfMonth) {
    return std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{dayOfMonth};
}

// The suite's date number: (year - 1920) x 1000 + day of the year.
inline double dateNumber(Day date) {
    const std::chrono::year_month_day ymd{date};
    const Day first = ymd.year() / std::chrono::January / 1;
    return (static_cast<int>(ymd.year()) - 1920) * 1000 + (date - first).count() + 1;
}

inline std::string iso(Day date) {
    const std::chrono::year_month_day ymd{date};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    return text;
}

inline bool isWeekday(Day date) {
    const unsigned weekday = std::chrono::weekday{date}.c_encoding();
    return weekday != 0 && weekday != 6;
}

inline bool isFriday(Day date) { return std::chrono::weekday{date} == std::chrono::Friday; }

// The `count` weekdays up to `last`, newest first.
inline std::vector<Day> weekdaysBack(Day last, int count) {
    std::vector<Day> days;
    for (Day date = last; static_cast<int>(days.size()) < count; date -= std::chrono::days{1})
        if (isWeekday(date)) days.push_back(date);
    return days;
}

inline std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A history of zero-valued records on the dates (oldest first), the newest last.
inline select::PriceRing ringOn(int interval, const std::vector<Day>& oldestFirst) {
    std::vector<select::fixtures::PriceDay> days;
    for (const Day date : oldestFirst) days.push_back({.date = dateNumber(date)});
    const auto file = select::fixtures::priceFile(interval, days, static_cast<int>(days.size()));
    return select::PriceRing::fromFile(file.bytes()).value();
}

}  // namespace th::entry::fixtures
