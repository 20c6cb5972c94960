#include "reports/price_lookup.h"

#include <string>
#include <vector>

#include "data/access/price_ring_file.h"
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
        if (read == select::PriceFileRead::Read) scanPriceFile(bytes, session.selection, needs, prices);
    }
    return true;
}

}  // namespace th::reports
