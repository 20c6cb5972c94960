/*
 * Runs a sale or a price factor from refusal check to redrawn screen. Each command first tests
 * whether the selected lot qualifies, then asks its questions, and changes data only after the
 * answers are complete. The screen is reached solely through the CommandScreen callbacks, called
 * once the data has changed so that they draw the new state.
 */
#include "trans/lot_commands.h"

#include <optional>
#include <string_view>
#include <vector>

#include "kit/module.h"
#include "kit/prompts.h"
#include "trans/lot_allocation.h"
#include "trans/lot_sale.h"
#include "trans/sale_questions.h"
#include "trans/split_questions.h"

namespace th::trans {

CommandEnd sellUnits(kit::Module& module, Portfolio& portfolio, const CatalogKeys& keys, int selected,
                     const CommandScreen& screen) {
    if (const std::string_view refusal = saleRefusal(portfolio, selected); !refusal.empty()) {
        kit::showMessage(module, refusal);
        return CommandEnd::RefusedAtOnce;
    }
    const LotGroup group = securityGroup(portfolio, selected);
    std::vector<SaleLot> lots = saleLots(portfolio, keys, group);
    // The questions work on the group's own list, so the selected lot is passed as an offset: lot
    // 7 in a group starting at 5 becomes 2.
    const std::optional<Sale> sale =
        askSale(module, lots, selected - group.first, {screen.showItemPlain, screen.restoreAfterHelp});
    if (!sale) return CommandEnd::UsedDialogueRows;
    // Checked before anything is allocated or recorded, so a full portfolio is left unchanged when
    // the sale would need an extra lot.
    if (needsRoomForLot(lots, *sale) && portfolio.isFull()) {
        kit::showMessage(module, kCannotBreakUp);
        return CommandEnd::UsedDialogueRows;
    }
    const SaleOutcome outcome = allocateSale(lots, *sale);
    // When recording yields a lot number, the window moves to that lot; otherwise the present
    // window is only redrawn.
    if (const std::optional<int> soldPart = recordSale(portfolio, keys, group, lots, outcome))
        screen.placeWindowOn(*soldPart);
    else
        screen.redrawWindow();
    screen.recomputeTotals();
    return CommandEnd::UsedDialogueRows;
}

CommandEnd applyDistributionOrSplit(kit::Module& module, const Portfolio& portfolio, CatalogKeys& keys,
                                    int selected, const CommandScreen& screen) {
    if (const std::string_view refusal = priceFactorRefusal(portfolio, selected); !refusal.empty()) {
        kit::showMessage(module, refusal);
        return CommandEnd::RefusedAtOnce;
    }
    const Lot& lot = portfolio.lot(selected);
    const std::optional<double> factor = askPriceFactor(module, lot.record.typeNumber());
    if (!factor) return CommandEnd::UsedDialogueRows;
    // The factor goes into the catalog keys; the portfolio is read-only here.
    applyPriceFactor(keys, lot, *factor);
    screen.redrawWindow();
    // The totals stay: they change only by the rounding of the price.
    showPriceFactorNote(module);
    return CommandEnd::UsedDialogueRows;
}

}  // namespace th::trans
