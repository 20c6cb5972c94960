// The closes a stored price history holds, by date: what the reports value
// a holding at on a day between their report dates.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace th::select {

struct DatedClose {
    double date = 0;
    double close = 0;
};

// Every record with a date and a price of 0 or more, oldest first. A file
// whose header gives no records gives none.
std::vector<DatedClose> storedCloses(std::span<const std::uint8_t> file);

// The close dated on the day or, when there is none, the newest before it.
std::optional<double> closeOn(const std::vector<DatedClose>& closes, double date);

}  // namespace th::select
