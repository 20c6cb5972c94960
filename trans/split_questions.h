// The questions of the distribution-or-split command and the note shown
// after it was applied. Nothing is changed here; the answer is the price
// factor for applyPriceFactor.
#pragma once

#include <optional>

#include "trans/security_line.h"

namespace th::kit {
class Module;
}

namespace th::trans {

// Asks, for a security of the given type number (8 common stock, 9 mutual
// fund, 10-12 warrants and options), for a distribution or a split, and
// returns its price factor; empty when the user cancelled. The security is
// named before the first question, where the dialogue leaves room.
std::optional<double> askPriceFactor(kit::Module& module, int typeNumber, const SecurityLine& security);

// After the change: the price histories it leaves to the historical data
// entry screen, with the factor to give there (the shares' factor, 1 / the
// price factor), until Enter or Esc.
void showPriceFactorNote(kit::Module& module, double priceFactor);

}  // namespace th::trans
