/*
 * Leads from the question about a new portfolio to its first save. The loop returns to the
 * question when no capacity is given or the save is cancelled; Esc, a "No", a completed save or a
 * full disk ends it. The session's portfolio is replaced before the save, since the save writes
 * from it.
 */
#include "trans/portfolio_creation.h"

#include "data/access/portfolio_file.h"
#include "kit/capacity_question.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/typed_entry.h"
#include "trans/session.h"

namespace th::trans {
namespace {

constexpr int kSmallestCapacity = 31;

// The question for the capacity, rows 20-23.
int askCapacity(kit::Module& module) {
    return kit::askCapacity(
        module, {20, kSmallestCapacity, kMaxLots, "can type in a smaller value if space on diskette is limited).",
                 "***WARNING!***", kit::enterFraction});
}

}  // namespace

PortfolioCreation createPortfolio(Session& session) {
    kit::Module& module = session.module;
    for (;;) {
        kit::useRole(module, kit::Role::Normal);
        module.console.printAt(22, 1, "Do you want to start a new portfolio");
        const bool starting = kit::askYesNo(module);
        // Esc is tested before the answer, so that giving up is not taken for a "No" and no
        // diskette prompt follows.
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
        // Zero means no capacity was chosen, and nothing has been replaced yet.
        if (asked == 0) continue;
        // A full copy, put back if the save is cancelled, so the next round starts from the same
        // state.
        const Portfolio previous = session.portfolio;
        session.portfolio = newPortfolio(roundedCapacity(asked));
        switch (savePortfolio(module, session.portfolioName, session.portfolio)) {
            case PortfolioSave::Done: return PortfolioCreation::Created;
            case PortfolioSave::NoRoom: return PortfolioCreation::NoRoom;
            case PortfolioSave::Cancelled: session.portfolio = previous; break;
        }
    }
}

}  // namespace th::trans
