/*
 * Carries out a sale from the first check to the redrawn screen. sellLot works on a copy of the
 * security's lots: the questions and the allocation use that copy, and recordSale then brings the
 * outcome into the portfolio. The returns before recordSale leave the portfolio unchanged. The
 * returned Restore value tells the caller which part of the screen still has to be drawn.
 */
#include "trans/sale.h"

#include <optional>
#include <string_view>
#include <vector>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "rules/lot_allocation.h"
#include "rules/lot_sale.h"
#include "trans/sale_questions.h"
#include "trans/screen_drawing.h"
#include "trans/session.h"

namespace th::trans {

namespace {

// While the sales help is up the highlighted item is shown plain; after
// pages were shown the whole screen comes back.
SaleHelpHooks helpHooks(Session& session) {
    return {[&session] { drawSelectedItem(session, false); },
            [&session](bool pagesShown) {
                if (pagesShown) {
                    kit::Module& module = session.module;
                    kit::useRole(module, kit::Role::Normal);
                    module.console.clear();
                    drawHeadingRows(session);
                    drawWindow(session);
                    drawTotalsRows(session);
                }
                drawSelectedItem(session, true);
            }};
}

}  // namespace

Restore sellLot(Session& session) {
    Portfolio& portfolio = session.portfolio;
    const int selected = portfolio.selectedLot;
    if (const std::string_view refusal = saleRefusal(portfolio, selected); !refusal.empty()) {
        kit::showMessage(session.module, refusal);
        return Restore::Nothing;
    }
    const LotGroup group = securityGroup(portfolio, selected);
    // The questions count lots from the start of the group: with group.first 4 and lot 6 selected,
    // askSale gets 2.
    std::vector<SaleLot> lots = saleLots(portfolio, session.catalog, group);
    const std::optional<Sale> sale =
        askSale(session.module, lots, selected - group.first, securityLine(session.selected(), session.catalog),
                helpHooks(session));
    if (!sale) return Restore::CommandRows;
    // Checked before anything is allocated or recorded, because a sale that splits a lot needs a
    // free place for the extra one.
    if (needsRoomForLot(lots, *sale) && portfolio.isFull()) {
        kit::showMessage(session.module, kCannotBreakUp);
        return Restore::CommandRows;
    }
    const SaleOutcome outcome = allocateSale(lots, *sale);
    const std::optional<int> soldPart = recordSale(portfolio, session.catalog, group, lots, outcome);
    recomputeTotals(session);
    if (soldPart) {
        placeWindowOn(session, *soldPart);
        return Restore::Window;
    }
    if (sale->method == SaleMethod::SelectedLot) {
        drawLot(session, selected);  // the one lot closed whole
        return Restore::CommandRows;
    }
    // The other methods can change several lots, so redrawing the selected row would not be
    // enough.
    return Restore::Window;
}

}  // namespace th::trans
