// The sell (S) and distribution-or-split (D) commands of the transaction
// screen, acting on its selected lot. They ask their questions on rows
// 20-24, change the portfolio or the catalog keys only once every question
// is answered, and leave the rest of the screen to the screen's own drawing.
#pragma once

#include <functional>

#include "trans/files/catalog_keys.h"
#include "trans/files/portfolio.h"

namespace th::kit {
class Module;
}

namespace th::trans {

// What the commands ask of the transaction screen.
struct CommandScreen {
    // Around the help the sale's method question offers: the highlighted
    // item shown plain, and the screen restored after (all of it when
    // pages were shown) with the highlight.
    std::function<void()> showItemPlain;
    std::function<void(bool pagesShown)> restoreAfterHelp;
    // Selects the lot and places the window on it, redrawing the window.
    std::function<void(int lot)> placeWindowOn;
    std::function<void()> redrawWindow;
    std::function<void()> recomputeTotals;
};

enum class CommandEnd {
    RefusedAtOnce,    // a message on row 25; the command rows are as they were
    UsedDialogueRows  // rows 20-24 need the command rows again
};

CommandEnd sellUnits(kit::Module& module, Portfolio& portfolio, const CatalogKeys& keys, int selected,
                     const CommandScreen& screen);

CommandEnd applyDistributionOrSplit(kit::Module& module, const Portfolio& portfolio, CatalogKeys& keys,
                                    int selected, const CommandScreen& screen);

}  // namespace th::trans
