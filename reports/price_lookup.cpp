#include "reports/price_lookup.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/access/price_ring_file.h"
#include "data/price_closes.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"

namespace th::reports {
namespace {

// The name without its path and extension, for the progress line.
std::string shownName(const std::string& fileName) {
    const std::size_t start = fileName.find_last_of("\\:");
    std::string name = start == std::string::npos ? fileName : fileName.substr(start + 1);
    return name.substr(0, name.rfind('.'));
}

// The closes of the security's file of that letter: the bytes getPrices
// kept, or the file read now.
std::vector<select::DatedClose> closesOf(ReportSession& session, const ReportLot& lot, select::PriceLetter letter,
                                         double from, double upTo) {
    const std::optional<std::string> fileName =
        lotPriceFileName(session.module.control.dataPath(), lot, letter, session.catalogVariant);
    if (!fileName) return {};
    const auto stored = session.priceFiles.find(*fileName);
    if (stored != session.priceFiles.end()) return select::storedCloses(stored->second, from, upTo);
    std::vector<std::uint8_t> bytes;
    const select::PriceFileRead read = select::readPriceFile(session.module, *fileName, bytes, [&] {
        replaceProgress(session.module, "One moment please, getting prices for " + shownName(*fileName));
    });
    if (read == select::PriceFileRead::GivenUp) session.pricesGivenUp = true;
    if (read != select::PriceFileRead::Read) return {};
    return select::storedCloses(bytes, from, upTo);
}

}  // namespace

bool getPrices(ReportSession& session, const ReportLot& lot, PriceNeeds needs, CachedPrices& prices) {
    kit::Module& module = session.module;
    std::vector<std::uint8_t> bytes;
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        if (!stillNeeded(needs, prices)) break;
        const std::optional<std::string> fileName =
            lotPriceFileName(session.module.control.dataPath(), lot, letter, session.catalogVariant);
        if (!fileName) break;  // a symbol no price file can be named after
        const select::PriceFileRead read = select::readPriceFile(module, *fileName, bytes, [&] {
            replaceProgress(module, "One moment please, getting prices for " + shownName(*fileName));
        });
        if (read == select::PriceFileRead::GivenUp) return false;
        if (read != select::PriceFileRead::Read) continue;
        scanPriceFile(bytes, session.selection, needs, prices);
        // The period's returns value the holdings on the days between.
        if (session.selection.hasBeginDate()) session.priceFiles.insert_or_assign(*fileName, std::move(bytes));
    }
    return true;
}

std::vector<select::DatedClose> closesOnDays(ReportSession& session, const ReportLot& lot,
                                             const std::vector<double>& days) {
    std::vector<select::DatedClose> closes(days.size());
    if (days.empty()) return closes;
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        // The weekly file only for days the daily one leaves without a close.
        if (std::none_of(closes.begin(), closes.end(), [](const select::DatedClose& c) { return c.date == 0; }))
            break;
        select::fillCloses(closesOf(session, lot, letter, days.front(), days.back()), days, closes);
    }
    return closes;
}

}  // namespace th::reports
