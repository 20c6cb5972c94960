#include "reports/price_lookup.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/access/price_ring_file.h"
#include "data/price_closes.h"
#include "data/price_format.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"

namespace th::reports {
namespace {

constexpr std::size_t kRecord = select::kPriceRecordLength;

// Data position p is file record p + 1; one the file lacks reads as zero bytes.
std::span<const std::uint8_t> dataRecord(std::span<const std::uint8_t> file, int position) {
    const std::size_t offset = static_cast<std::size_t>(position) * kRecord;
    if (offset >= file.size()) return {};
    return file.subspan(offset, std::min(kRecord, file.size() - offset));
}

bool stillNeeded(PriceNeeds needs, const CachedPrices& prices) {
    return (needs.begin && prices.begin == kPriceUnknown) || (needs.end && prices.end == kPriceUnknown);
}

// The security's price file of that letter, as the stock select program names it.
std::optional<std::string> fileFor(const ReportSession& session, const ReportLot& lot,
                                   select::PriceLetter letter) {
    select::SecurityRecord security;
    std::copy(lot.lotKey.begin(), lot.lotKey.end(), security.bytes().begin());
    return select::priceFileName(session.module.control.dataPath(), letter, security, session.catalogVariant);
}

// The name without its path and extension, for the progress line.
std::string shownName(const std::string& fileName) {
    const std::size_t start = fileName.find_last_of("\\:");
    std::string name = start == std::string::npos ? fileName : fileName.substr(start + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

void scanPriceFile(std::span<const std::uint8_t> file, const ReportSelection& selection, PriceNeeds needs,
                   CachedPrices& prices) {
    const select::PriceHeader header = select::decodePriceHeader(file.first(std::min(kRecord, file.size())));
    const int count = header.recordCount;
    const int newest = header.newestPosition;
    if (count < 1 || newest < 1 || newest > count) return;
    int position = newest;
    // Each record once at most: from the newest back to position 1, then
    // from position N back to the one after the newest.
    for (int step = 0; step < count; ++step) {
        const std::span<const std::uint8_t> record = dataRecord(file, position);
        const double date = select::storedDate(record);
        // Most records are passed over: their price is decoded only when taken.
        const auto price = [record] { return select::storedPrice(record); };
        if (date == selection.endPriceDate || prices.end == kPriceFromOlder) prices.end = price();
        bool goOn = false;
        if (needs.begin) {
            if (date == selection.beginPriceDate || prices.begin == kPriceFromOlder) prices.begin = price();
            if (prices.begin >= 0) return;
            goOn = prices.begin == kPriceFromOlder || date > selection.beginPriceDate;
        }
        if (!goOn) {
            if (prices.end >= 0) return;
            if (prices.end == kPriceUnknown && date < selection.endPriceDate) return;
        }
        position = position == 1 ? count : position - 1;
    }
}

bool getPrices(ReportSession& session, const ReportLot& lot, PriceNeeds needs, CachedPrices& prices) {
    kit::Module& module = session.module;
    std::vector<std::uint8_t> bytes;
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        if (!stillNeeded(needs, prices)) break;
        const std::optional<std::string> fileName = fileFor(session, lot, letter);
        if (!fileName) break;  // a symbol no price file can be named after
        const select::PriceFileRead read = select::readPriceFile(module, *fileName, bytes, [&] {
            replaceProgress(module, "One moment please, getting prices for " + shownName(*fileName));
        });
        if (read == select::PriceFileRead::GivenUp) return false;
        if (read != select::PriceFileRead::Read) continue;
        scanPriceFile(bytes, session.selection, needs, prices);
        session.priceFiles.insert_or_assign(*fileName, std::move(bytes));
    }
    return true;
}

double closeOnDay(ReportSession& session, const ReportLot& lot, double date) {
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        const std::optional<std::string> fileName = fileFor(session, lot, letter);
        if (!fileName) return 0;
        auto closes = session.closes.find(*fileName);
        if (closes == session.closes.end()) {
            auto stored = session.priceFiles.find(*fileName);
            if (stored == session.priceFiles.end()) {
                std::vector<std::uint8_t> bytes;
                const select::PriceFileRead read = select::readPriceFile(session.module, *fileName, bytes, [&] {
                    replaceProgress(session.module, "One moment please, getting prices for " + shownName(*fileName));
                });
                if (read == select::PriceFileRead::GivenUp) session.pricesGivenUp = true;
                stored = session.priceFiles.emplace(*fileName, std::move(bytes)).first;
            }
            closes = session.closes.emplace(*fileName, select::storedCloses(stored->second)).first;
        }
        if (const std::optional<double> close = select::closeOn(closes->second, date)) return *close;
    }
    return 0;
}

}  // namespace th::reports
