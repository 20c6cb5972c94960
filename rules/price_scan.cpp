/*
 * Finds a period's beginning and ending prices in the bytes of a price history file, whose records
 * are read as a ring from the newest backwards. The scan keeps its state in the caller's cache,
 * where a price is unknown, awaited from an older record, or found (0 or more). The same cache
 * tells stillNeeded whether a price is lacking.
 */
#include "rules/price_scan.h"

#include <algorithm>

#include "data/price_format.h"

namespace th::reports {

void scanPriceFile(std::span<const std::uint8_t> file, const ReportSelection& selection, PriceNeeds needs,
                   CachedPrices& prices) {
    const select::PriceHeader header = select::storedHeader(file);
    const int count = header.recordCount;
    const int newest = header.newestPosition;
    if (count < 1 || newest < 1 || newest > count) return;
    int position = newest;
    // Each record once at most: from the newest back to position 1, then
    // from position N back to the one after the newest.
    for (int step = 0; step < count; ++step) {
        const std::span<const std::uint8_t> record = select::storedRecord(file, position);
        const double date = select::storedDate(record);
        // Most records are passed over: their price is decoded only when taken.
        const auto price = [record] { return select::storedPrice(record); };
        // A record that yields kPriceFromOlder passes the question on: the next record visited is
        // taken whatever its date.
        if (date == selection.endPriceDate || prices.end == kPriceFromOlder) prices.end = price();
        bool goOn = false;
        if (needs.begin) {
            if (date == selection.beginPriceDate || prices.begin == kPriceFromOlder) prices.begin = price();
            // The beginning price ends the scan even when no ending price was found.
            if (prices.begin >= 0) return;
            goOn = prices.begin == kPriceFromOlder || date > selection.beginPriceDate;
        }
        // The ending price decides only when the beginning price wants no older record.
        if (!goOn) {
            if (prices.end >= 0) return;
            if (prices.end == kPriceUnknown && date < selection.endPriceDate) return;
        }
        // With 5 records and the newest at 2, the order is 2, 1, 5, 4, 3.
        position = position == 1 ? count : position - 1;
    }
}

bool stillNeeded(PriceNeeds needs, const CachedPrices& prices) {
    return (needs.begin && prices.begin == kPriceUnknown) || (needs.end && prices.end == kPriceUnknown);
}

std::optional<std::string> lotPriceFileName(std::string_view dataPath, const ReportLot& lot,
                                            select::PriceLetter letter, select::CatalogVariant variant) {
    select::SecurityRecord security;
    std::copy(lot.lotKey.begin(), lot.lotKey.end(), security.bytes().begin());
    return select::priceFileName(dataPath, letter, security, variant);
}

}  // namespace th::reports
