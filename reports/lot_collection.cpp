/*
 * Fills the session's lots in two steps, which must run in order: collectLots passes one collector
 * through the portfolio files and moves the result into the session, and attachCatalog then works
 * on those lots in place. Either returns false to stop the report. A bad portfolio can be passed
 * over at its prompt, whereas an unusable catalog can't.
 */
#include "reports/lot_collection.h"

#include <cstdint>
#include <string>
#include <vector>

#include "data/access/catalog_file.h"
#include "data/access/data_file.h"
#include "data/access/portfolio_file.h"
#include "kit/data_disk.h"
#include "kit/prompts.h"
#include "reports/report_rows.h"
#include "reports/report_session.h"

namespace th::reports {
namespace {

constexpr int kCatalogLocation = 5202;

// The name a message gives a file: what follows the last "\" or ":".
std::string bareName(const std::string& fileName) {
    const std::size_t cut = fileName.find_last_of("\\:");
    // With "C:\DATA\A.POR" the cut is at 7 and "A.POR" remains; "C:A.POR" is cut at 1 and gives
    // the same.
    return cut == std::string::npos ? fileName : fileName.substr(cut + 1);
}

// The portfolio's lots with their messages; false when the user leaves.
bool readPortfolio(ReportSession& session, const std::string& fileName, LotCollector& collector) {
    kit::Module& module = session.module;
    std::vector<std::uint8_t> bytes;
    const trans::PortfolioFileRead read = trans::readPortfolioFile(
        module, fileName, bytes, [&] { replaceProgress(module, "One moment please, reading " + fileName); });
    // Giving up leaves at once, with no message or further prompt.
    if (read == trans::PortfolioFileRead::GivenUp) return false;
    if (read == trans::PortfolioFileRead::Read &&
        takePortfolioLots(bytes, session.selection, collector) == PortfolioRead::Whole)
        return true;
    blankProgress(module);
    // A file that was read but is not whole also gets here, and is reported as short.
    const bool missing = read != trans::PortfolioFileRead::Read;
    kit::showMessage(module, bareName(fileName) + std::string(missing ? kPortfolioNotFound : kPortfolioShort));
    return !kit::pressEnterOrEsc(module, kit::PressForm::Cancel);
}

}  // namespace

bool collectLots(ReportSession& session) {
    LotCollector collector;
    collector.capacity = session.lotCapacity;
    for (int slot = 0; slot < kPortfolioSlots; ++slot) {
        std::string name = session.module.control.reportPortfolio(slot);
        // The first blank or empty slot ends the list, even if later ones are filled. The cast
        // keeps characters above 127 from counting as negative, and so as blank.
        if (static_cast<unsigned char>(name[0]) <= ' ') break;
        // The test above ensures a non-blank character, so the search can't fail: "ABC  " is cut
        // from index 3.
        name.erase(name.find_last_not_of(' ') + 1);
        collector.portfolio = name;
        if (!readPortfolio(session, kit::dataFileName(session.module, name + ".POR"), collector)) return false;
    }
    blankProgress(session.module);
    orderLots(collector.lots);
    // Reached only when no portfolio made the user leave; until here the session's earlier lots
    // stand.
    session.lots = std::move(collector.lots);
    session.lotCount = collector.count;
    return true;
}

bool attachCatalog(ReportSession& session) {
    kit::Module& module = session.module;
    // A missing catalog is taken for another diskette in the drive.
    select::CatalogReading reading;
    reading.location = kCatalogLocation;
    reading.askForMissing = true;
    reading.beforeEachRead = [&module] { replaceProgress(module, "One moment please, reading the catalog ..."); };
    std::vector<std::uint8_t> bytes;
    if (select::readCatalogFile(module, reading, bytes) == select::CatalogFetch::GivenUp) return false;
    blankProgress(module);
    if (completeFromCatalog(session.lots, bytes, session.catalogVariant) == CatalogUse::Usable) return true;
    kit::showMessage(module, select::kCatalogUnusable);
    module.console.locate(24, 1);
    kit::printPrompt(module, {kit::plain("Press the "), kit::key("Esc"), kit::plain(" or "), kit::key("Enter"),
                              kit::plain(" key ...")});
    // Either key ends the same way, so the answer is not looked at.
    kit::waitEnterOrEsc(module);
    return false;
}

}  // namespace th::reports
