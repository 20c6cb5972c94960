/*
 * Moves a portfolio between its file and memory. A load reads the file whole, checks it and ties
 * its lots to the catalog keys, so the keys must have been loaded before. A save first reads the
 * stored file again, builds the new image from it and the portfolio, and then writes either the
 * whole image or just its header record. The portfolio is marked as saved only after a successful
 * write, so a save that was given up can be repeated.
 */
#include "data/access/portfolio_file.h"

#include <cstdint>
#include <span>
#include <vector>

#include "data/access/data_file.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/screen_rows.h"

namespace th::trans {
namespace {

using kit::DataRead;
using kit::DataWrite;

// Fatal error screen locations.
constexpr int kLocationRead = 4111;
constexpr int kLocationReadForSave = 4112;
constexpr int kLocationSave = 4113;

// One save from its first step; Retry starts it again.
enum class SavePass { Done, Cancelled, NoRoom, Retry };

SavePass savePass(kit::Module& module, const std::string& name, Portfolio& portfolio) {
    // Decided once, so that the progress line, the kind of write and the clearing of the row all
    // follow the same answer.
    const bool writingLots = saveWritesLots(portfolio);
    if (writingLots) kit::showProgress(module, "One moment please, writing portfolio data ...");
    std::vector<std::uint8_t> stored;
    switch (kit::readDataFile(module, name, stored, kLocationReadForSave)) {
        case DataRead::Read: break;
        // Lots to save but no file: another diskette is in the drive.
        case DataRead::Missing:
            // An empty portfolio may be saved without a stored file: stored stays empty and the
            // replacement below creates the file.
            if (portfolio.size() > 0) return kit::wrongDiskPrompt(module) ? SavePass::Cancelled : SavePass::Retry;
            break;
        case DataRead::Retry: return SavePass::Retry;
        case DataRead::GivenUp: return SavePass::Cancelled;
    }
    const std::vector<std::uint8_t> image = portfolioImage(portfolio, stored, module.today);
    // A save of the header alone (the screen position) is one record,
    // written in place: leaving needs no room for a second copy. Nor does
    // it wait for the disk: the header a power cut may leave differs only
    // in the screen position.
    const bool headerOnly = !writingLots && !stored.empty();
    // The in-place write needs a stored record to lie over, so with stored empty the whole image
    // is written even when there are no lots to write. first() requires the image to be at least
    // kPortfolioRecordLength bytes long.
    const DataWrite written =
        headerOnly ? kit::overwriteDataFileUnsynced(module, name, 0,
                                                    std::span(image).first(kPortfolioRecordLength), kLocationSave)
                   : kit::replaceDataFile(module, name, image, kLocationSave);
    switch (written) {
        case DataWrite::Written:
            markSaved(portfolio, module.today);
            if (writingLots) kit::clearRows(module, kit::kProgressRow);
            return SavePass::Done;
        case DataWrite::NoRoom: return SavePass::NoRoom;
        case DataWrite::Retry: return SavePass::Retry;
        case DataWrite::GivenUp: break;
    }
    return SavePass::Cancelled;
}

}  // namespace

std::string portfolioFileName(const kit::Module& module, std::string_view portfolio) {
    // For "TECH    " the last nonblank is at index 3, so 4 characters are kept. For a name all
    // blank, npos + 1 wraps to 0 and only the extension is left.
    std::string name(portfolio.substr(0, portfolio.find_last_not_of(' ') + 1));
    return kit::dataFileName(module, name + std::string(kPortfolioExtension));
}

PortfolioFileRead readPortfolioFile(kit::Module& module, const std::string& name, std::vector<std::uint8_t>& bytes,
                                    const std::function<void()>& beforeEachRead) {
    return kit::readWholeFile(module, name, bytes, kLocationRead, beforeEachRead);
}

PortfolioLoad loadPortfolio(kit::Module& module, const std::string& name, Portfolio& portfolio,
                            const CatalogKeys& keys) {
    std::vector<std::uint8_t> file;
    const PortfolioFileRead read = readPortfolioFile(module, name, file, [&module] {
        kit::showProgress(module, "One moment please, reading portfolio data ...");
    });
    // Nothing has been taken yet, so the portfolio in memory stays as it was.
    if (read == PortfolioFileRead::GivenUp) return PortfolioLoad::Cancelled;
    if (read == PortfolioFileRead::Missing) {
        kit::showMessage(module, kPortfolioNotFound);
        // Only the count is set, which marks that no portfolio is loaded.
        portfolio.lotCount = kNoPortfolio;
        return PortfolioLoad::NotFound;
    }
    if (takePortfolio(portfolio, file, keys) == PortfolioCheck::Damaged) {
        kit::showMessage(module, kPortfolioDamaged);
        return PortfolioLoad::Damaged;
    }
    kit::clearRows(module, kit::kProgressRow);
    return PortfolioLoad::Loaded;
}

PortfolioSave savePortfolio(kit::Module& module, const std::string& name, Portfolio& portfolio) {
    switch (kit::retrying([&] { return savePass(module, name, portfolio); })) {
        case SavePass::Done: return PortfolioSave::Done;
        case SavePass::NoRoom: return PortfolioSave::NoRoom;
        case SavePass::Cancelled:
        // Retry stays inside kit::retrying; the case only completes the switch.
        case SavePass::Retry: break;
    }
    return PortfolioSave::Cancelled;
}

}  // namespace th::trans
