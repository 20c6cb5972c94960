// The state the stock select program keeps while it runs: the module, the
// catalog held in memory and where its screens stand.
#pragma once

#include "data/catalog_table.h"
#include "kit/module.h"

namespace th::select {

struct Session {
    explicit Session(kit::Module& module) : module(module) {}

    kit::Module& module;
    CatalogTable catalog;
    // The entry on the last drawn row of the list window (0 when none).
    int lastDrawnIndex = 0;
    // The item marked on the view screen, 2-15; it stays between visits.
    int viewItem = 2;
    // While the view screen is up, a hand-over redraws its marked item
    // where the stock select screen redraws the selector block.
    bool viewMode = false;
};

// Whether a security is tagged for relative strength: the key of none
// begins with a blank.
inline bool isTagSet(const SecurityKey& rsTagKey) {
    return !rsTagKey.empty() && static_cast<unsigned char>(rsTagKey[0]) >= '@';
}

}  // namespace th::select
