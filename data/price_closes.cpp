#include "data/price_closes.h"

#include <algorithm>
#include <iterator>

#include "data/price_format.h"

namespace th::select {
namespace {

constexpr auto kRecord = static_cast<std::size_t>(kPriceRecordLength);

}  // namespace

std::vector<DatedClose> storedCloses(std::span<const std::uint8_t> file) {
    const PriceHeader header = decodePriceHeader(file.first(std::min(kRecord, file.size())));
    std::vector<DatedClose> closes;
    if (header.recordCount < 1) return closes;
    closes.reserve(static_cast<std::size_t>(header.recordCount));
    // Data position p is file record p + 1; positions the file lacks hold nothing.
    for (int position = 1; position <= header.recordCount; ++position) {
        const std::size_t offset = static_cast<std::size_t>(position) * kRecord;
        if (offset >= file.size()) break;
        const auto record = file.subspan(offset, std::min(kRecord, file.size() - offset));
        const double date = storedDate(record);
        const double price = storedPrice(record);
        if (date > 0 && price >= 0) closes.push_back({date, price});
    }
    std::sort(closes.begin(), closes.end(), [](const DatedClose& a, const DatedClose& b) { return a.date < b.date; });
    return closes;
}

std::optional<double> closeOn(const std::vector<DatedClose>& closes, double date) {
    const auto after =
        std::upper_bound(closes.begin(), closes.end(), date, [](double d, const DatedClose& c) { return d < c.date; });
    if (after == closes.begin()) return std::nullopt;
    return std::prev(after)->close;
}

}  // namespace th::select
