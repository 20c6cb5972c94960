// The questions of the sell command: how to allocate the units, how many,
// the date of sale and the net proceeds. Nothing is changed here; the
// answers come back as a sale for allocateSale.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/lot_allocation.h"
#include "trans/security_line.h"

namespace th::kit {
class Module;
}

namespace th::trans {

inline constexpr std::string_view kSalesHelpFile = "QXSALES3.HLP";
inline constexpr std::string_view kCannotBreakUp = "Can't break up a lot, file is full!";

// What the transaction screen does around the help the method question
// offers: the highlighted item is shown plain while the help is up, and
// after pages were shown the whole screen is drawn again.
struct SaleHelpHooks {
    std::function<void()> showItemPlain;
    std::function<void(bool pagesShown)> restoreScreen;
};

// Asks everything about the sale of units of the group's security, the
// selected lot being open, and names the security before the first
// question. Empty when the user cancelled at any question.
std::optional<Sale> askSale(kit::Module& module, const std::vector<SaleLot>& group, int selected,
                            const SecurityLine& security, const SaleHelpHooks& help);

}  // namespace th::trans
