#include "data/price_closes.h"

#include <algorithm>
#include <iterator>

#include "data/price_format.h"

namespace th::select {
namespace {

// The records of a stored ring from its oldest (index 0) to its newest.
class StoredRing {
public:
    explicit StoredRing(std::span<const std::uint8_t> file) : file_(file), header_(storedHeader(file)) {}

    int size() const { return std::max(header_.recordCount, 0); }
    std::span<const std::uint8_t> record(int index) const {
        const int newest = std::clamp(header_.newestPosition, 1, size());
        return storedRecord(file_, (newest + index) % size() + 1);
    }
    double date(int index) const { return storedDate(record(index)); }

private:
    std::span<const std::uint8_t> file_;
    PriceHeader header_;
};

}  // namespace

std::vector<DatedClose> storedCloses(std::span<const std::uint8_t> file, double from, double upTo) {
    const StoredRing ring(file);
    std::vector<DatedClose> closes;
    if (ring.size() < 1) return closes;
    // The first record dated from `from` on, by halving over the dates.
    int low = 0;
    int high = ring.size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (ring.date(middle) < from)
            low = middle + 1;
        else
            high = middle;
    }
    // The newest close before it stands for the days up to it.
    int first = low;
    for (int index = low - 1; index >= 0; --index) {
        const auto record = ring.record(index);
        if (storedDate(record) > 0 && storedPrice(record) >= 0) {
            first = index;
            break;
        }
    }
    for (int index = first; index < ring.size(); ++index) {
        const auto record = ring.record(index);
        const double date = storedDate(record);
        if (date > upTo) break;
        const double price = storedPrice(record);
        if (date > 0 && price >= 0) closes.push_back({date, price});
    }
    return closes;
}

void fillCloses(const std::vector<DatedClose>& series, const std::vector<double>& days,
                std::vector<DatedClose>& found) {
    // Both in date order: one pass over the days and the records.
    auto after = series.begin();
    for (std::size_t day = 0; day < days.size() && day < found.size(); ++day) {
        while (after != series.end() && after->date <= days[day]) ++after;
        if (found[day].date == 0 && after != series.begin()) found[day] = *std::prev(after);
    }
}

std::vector<DatedClose> storedClosesOn(std::span<const std::uint8_t> file, const std::vector<double>& days) {
    std::vector<DatedClose> found(days.size());
    if (days.empty()) return found;
    fillCloses(storedCloses(file, days.front(), days.back()), days, found);
    return found;
}

}  // namespace th::select
