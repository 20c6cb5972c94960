/*
 * Moves the active portfolio between the session and its data file. Loading reads the whole file
 * and has takePortfolio check it and fill the session, using the session's catalog. Saving first
 * reads the stored file, builds a new image from it and the session, and then overwrites the
 * header record or replaces the whole file. Creating puts an empty portfolio into the session and
 * sends it through the same save. Each operation loops, so a retry starts again from the read.
 */
#include "trans/portfolio_file.h"

#include <cstdint>
#include <span>
#include <vector>

#include "data/access/data_file.h"
#include "kit/capacity_question.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/typed_entry.h"
#include "trans/leaving.h"
#include "trans/session.h"

namespace th::trans {
namespace {

using kit::DataRead;
using kit::DataWrite;

// Fatal error screen locations.
constexpr int kLocationRead = 4111;
// The two reads and the write carry different location numbers, so a fatal error screen can tell
// which one failed.
constexpr int kLocationReadForSave = 4112;
constexpr int kLocationSave = 4113;

constexpr int kSmallestCapacity = 31;

// The question for the capacity, rows 20-23.
int askCapacity(kit::Module& module) {
    return kit::askCapacity(
        module, {20, kSmallestCapacity, kMaxLots, "can type in a smaller value if space on diskette is limited).",
                 "***WARNING!***", kit::enterFraction});
}

}  // namespace

// Needs the session's catalog in place beforehand, as the lots are taken in against it.
PortfolioLoad loadPortfolio(Session& session) {
    kit::Module& module = session.module;
    for (;;) {
        kit::showProgress(module, "One moment please, reading portfolio data ...");
        std::vector<std::uint8_t> file;
        switch (kit::readDataFile(module, session.portfolioName, file, kLocationRead)) {
            case DataRead::Read: break;
            case DataRead::Missing:
                kit::showMessage(module, kPortfolioNotFound);
                // The count is set to a marker here, so a missing file can be told from a
                // portfolio that merely has no lots.
                session.portfolio.lotCount = kNoPortfolio;
                return PortfolioLoad::NotFound;
            // This continue belongs to the outer loop: the progress line is shown again and the
            // read starts with an empty buffer.
            case DataRead::Retry: continue;
            case DataRead::GivenUp: return PortfolioLoad::Cancelled;
        }
        if (takePortfolio(session.portfolio, file, session.catalog) == PortfolioCheck::Damaged) {
            kit::showMessage(module, kPortfolioDamaged);
            return PortfolioLoad::Damaged;
        }
        kit::clearRows(module, kit::kProgressRow);
        return PortfolioLoad::Loaded;
    }
}

PortfolioCreation createPortfolio(Session& session) {
    kit::Module& module = session.module;
    for (;;) {
        kit::useRole(module, kit::Role::Normal);
        module.console.printAt(22, 1, "Do you want to start a new portfolio");
        const bool starting = kit::askYesNo(module);
        // Esc is handled before the answer is looked at, so it does not lead to the diskette
        // prompt meant for a "No".
        if (module.escPressed) {
            kit::clearRows(module, 22);
            return PortfolioCreation::Cancelled;
        }
        if (!starting) {
            kit::wrongDiskPrompt(module);
            return PortfolioCreation::Refused;
        }

        kit::clearRows(module, 22);
        const int asked = askCapacity(module);
        kit::clearRows(module, 20);
        // No capacity was given, so the first question is asked again with the session's portfolio
        // still untouched.
        if (asked == 0) continue;
        // savePortfolio writes from the session, so the new portfolio must be put there first;
        // this copy undoes that if the save is cancelled.
        const Portfolio previous = session.portfolio;
        session.portfolio = newPortfolio(roundedCapacity(asked));
        switch (savePortfolio(session)) {
            case PortfolioSave::Done: return PortfolioCreation::Created;
            // This call does not return, so control cannot run on into the Cancelled case.
            case PortfolioSave::NoRoom: stopToMasterMenu(session);
            case PortfolioSave::Cancelled: session.portfolio = previous; break;
        }
    }
}

PortfolioSave savePortfolio(Session& session) {
    kit::Module& module = session.module;
    Portfolio& portfolio = session.portfolio;
    for (;;) {
        // Decided before the write and kept for the whole round, because markSaved updates the
        // portfolio before the progress row is cleared.
        const bool writingLots = saveWritesLots(portfolio);
        if (writingLots) kit::showProgress(module, "One moment please, writing portfolio data ...");
        std::vector<std::uint8_t> stored;
        switch (kit::readDataFile(module, session.portfolioName, stored, kLocationReadForSave)) {
            case DataRead::Read: break;
            case DataRead::Missing:
                // Lots to save but no file: another diskette is in the drive.
                if (portfolio.size() > 0) {
                    // A true answer gives up the save; otherwise the file is looked for again on
                    // the diskette now in the drive.
                    if (kit::wrongDiskPrompt(module)) return PortfolioSave::Cancelled;
                    continue;
                }
                // With no lots a missing file is acceptable: stored stays empty, and the save
                // below creates the file.
                break;
            case DataRead::Retry: continue;
            case DataRead::GivenUp: return PortfolioSave::Cancelled;
        }
        // The image is built from the stored bytes as well as the session, which is why even a
        // header save needs the read above.
        const std::vector<std::uint8_t> image = portfolioImage(portfolio, stored, module.today);
        // A save of the header alone (the screen position) is one record,
        // written in place: leaving needs no room for a second copy.
        const bool headerOnly = !writingLots && !stored.empty();
        // The header save writes the first kPortfolioRecordLength bytes at offset 0 and leaves the
        // rest of the file alone, so the image must be at least one record long. An empty stored
        // file takes the other branch, as there is no record to overwrite.
        const kit::DataWrite written =
            headerOnly ? kit::overwriteDataFile(module, session.portfolioName, 0,
                                                std::span(image).first(kPortfolioRecordLength), kLocationSave)
                       : kit::replaceDataFile(module, session.portfolioName, image, kLocationSave);
        switch (written) {
            case DataWrite::Written:
                // Reached only after a successful write, so a failed or cancelled save does not
                // mark the portfolio as saved.
                markSaved(portfolio, module.today);
                if (writingLots) kit::clearRows(module, kit::kProgressRow);
                return PortfolioSave::Done;
            case DataWrite::NoRoom: return PortfolioSave::NoRoom;
            // Starts over with the read, so the next image is built from the file that is in the
            // drive by then.
            case DataWrite::Retry: continue;
            case DataWrite::GivenUp: return PortfolioSave::Cancelled;
        }
    }
}

}  // namespace th::trans
