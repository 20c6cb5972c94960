// The closes a stored price history holds, by date: what the reports value
// a holding at on a day between their report dates.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace th::select {

struct DatedClose {
    double date = 0;
    double close = 0;
};

// The records with a date and a price of 0 or more dated from `from` to
// upTo, oldest first, and the newest such record before `from`. The file is
// taken to be in date order from its oldest record on, as the price
// programs keep it; a file whose header gives no records gives none.
std::vector<DatedClose> storedCloses(std::span<const std::uint8_t> file, double from, double upTo);

// For each of the days (in date order) that has no close yet (date 0 in
// found), the close dated on it or, when there is none, the newest before
// it, with its date; a day before every record keeps none.
void fillCloses(const std::vector<DatedClose>& series, const std::vector<double>& days,
                std::vector<DatedClose>& found);

// Of the stored records, for each of the days (in date order) the close
// fillCloses gives it: all that valuing on those days takes of the file.
std::vector<DatedClose> storedClosesOn(std::span<const std::uint8_t> file, const std::vector<double>& days);

}  // namespace th::select
