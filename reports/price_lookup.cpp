#include "reports/price_lookup.h"

#include <algorithm>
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

std::optional<std::string> fileNameOf(const ReportSession& session, const ReportLot& lot,
                                      select::PriceLetter letter) {
    return lotPriceFileName(session.module.control.dataPath(), lot, letter, session.catalogVariant);
}

// The file read whole, its name on the progress line.
select::PriceFileRead readWithProgress(kit::Module& module, const std::string& fileName,
                                       std::vector<std::uint8_t>& bytes) {
    return select::readPriceFile(module, fileName, bytes, [&] {
        replaceProgress(module, "One moment please, getting prices for " + shownName(fileName));
    });
}

// The closes of the security's file of that letter on the closed days:
// those getPrices kept, or the file read now.
const std::vector<select::DatedClose>& closesOf(ReportSession& session, const ReportLot& lot,
                                                select::PriceLetter letter) {
    static const std::vector<select::DatedClose> kNone;
    const std::optional<std::string> fileName = fileNameOf(session, lot, letter);
    if (!fileName || session.closedDays.empty()) return kNone;
    const auto kept = session.closes.find(*fileName);
    if (kept != session.closes.end()) return kept->second;
    std::vector<std::uint8_t> bytes;
    const select::PriceFileRead read = readWithProgress(session.module, *fileName, bytes);
    if (read == select::PriceFileRead::GivenUp) session.pricesGivenUp = true;
    std::vector<select::DatedClose> closes;
    if (read == select::PriceFileRead::Read) closes = select::storedClosesOn(bytes, session.closedDays);
    return session.closes.emplace(*fileName, std::move(closes)).first->second;
}

// Whether the closes of a file leave some of the days without one.
bool leavesDaysUnknown(const std::vector<select::DatedClose>& closes, std::size_t days) {
    return closes.size() < days ||
           std::any_of(closes.begin(), closes.end(), [](const select::DatedClose& c) { return c.date == 0; });
}

}  // namespace

bool getPrices(ReportSession& session, const ReportLot& lot, PriceNeeds needs, CachedPrices& prices) {
    std::vector<std::uint8_t> bytes;
    for (const select::PriceLetter letter : {select::PriceLetter::Daily, select::PriceLetter::Weekly}) {
        if (!stillNeeded(needs, prices)) break;
        const std::optional<std::string> fileName = fileNameOf(session, lot, letter);
        if (!fileName) break;  // a symbol no price file can be named after
        const select::PriceFileRead read = readWithProgress(session.module, *fileName, bytes);
        if (read == select::PriceFileRead::GivenUp) return false;
        if (read != select::PriceFileRead::Read) continue;
        scanPriceFile(bytes, session.selection, needs, prices);
        // The closes the period's returns take, while the file is at hand.
        if (!session.closedDays.empty())
            session.closes.insert_or_assign(*fileName, select::storedClosesOn(bytes, session.closedDays));
    }
    return true;
}

std::vector<select::DatedClose> closesOnDays(ReportSession& session, const ReportLot& lot) {
    std::vector<select::DatedClose> closes = closesOf(session, lot, select::PriceLetter::Daily);
    closes.resize(session.closedDays.size());
    if (!leavesDaysUnknown(closes, session.closedDays.size())) return closes;
    // The weekly file only for days the daily one leaves without a close.
    const std::vector<select::DatedClose>& weekly = closesOf(session, lot, select::PriceLetter::Weekly);
    for (std::size_t day = 0; day < closes.size() && day < weekly.size(); ++day)
        if (closes[day].date == 0) closes[day] = weekly[day];
    return closes;
}

bool readClosesForReturns(ReportSession& session) {
    const std::vector<ReportLot>& lots = session.lots;
    const std::size_t days = session.closedDays.size();
    if (days == 0) return true;
    // A security's lots follow one another; their files are the same.
    for (std::size_t k = 0; k < lots.size() && !session.pricesGivenUp; ++k) {
        if (lots[k].isCash() || (k > 0 && lots[k - 1].lotKey == lots[k].lotKey)) continue;
        if (leavesDaysUnknown(closesOf(session, lots[k], select::PriceLetter::Daily), days))
            closesOf(session, lots[k], select::PriceLetter::Weekly);
    }
    return !session.pricesGivenUp;
}

}  // namespace th::reports
