#include "trans/distribution.h"

#include <optional>
#include <string_view>

#include "kit/prompts.h"
#include "rules/lot_sale.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"
#include "trans/split_questions.h"

namespace th::trans {

Restore applyDistribution(Session& session) {
    const int selected = session.portfolio.selectedLot;
    if (const std::string_view refusal = priceFactorRefusal(session.portfolio, selected); !refusal.empty()) {
        kit::showMessage(session.module, refusal);
        return Restore::Nothing;
    }
    const Lot& lot = session.selected();
    const std::optional<double> factor =
        askPriceFactor(session.module, lot.record.typeNumber(), securityLine(lot, session.catalog));
    if (!factor) return Restore::CommandRows;
    applyPriceFactor(session.catalog, lot, *factor);
    // The split is done once confirmed: the note only informs, and a
    // session that ends while it shows keeps the split.
    session.commit();
    // The new units and prices show before the note; the totals stay, as
    // they change only by the rounding of the price.
    drawWindow(session);
    showPriceFactorNote(session.module, *factor);
    return Restore::CommandRows;
}

}  // namespace th::trans
