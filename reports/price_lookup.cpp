#include "reports/price_lookup.h"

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
        session.priceFiles.insert_or_assign(*fileName, std::move(bytes));
    }
    return true;
}

double closeOnDay(ReportSession& session, const ReportLot& lot, double date) {
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        const std::optional<std::string> fileName =
            lotPriceFileName(session.module.control.dataPath(), lot, letter, session.catalogVariant);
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
