// The security a sale, a distribution or a split acts on, named on a free
// dialogue row before the first question: its symbol in the key colour and
// its catalog name, so that a command started on the wrong holding can be
// cancelled before anything is typed.
#pragma once

#include <string>

#include "data/catalog_keys.h"
#include "data/portfolio.h"

namespace th::kit {
class Module;
}

namespace th::trans {

struct SecurityLine {
    std::string symbol;  // trailing blanks cut
    std::string name;    // empty for a security missing from the catalog
};

SecurityLine securityLine(const Lot& lot, const CatalogKeys& keys);

// Shows the line at the position, cut to the columns left on the row.
void showSecurityLine(kit::Module& module, const SecurityLine& security, int row, int column);

}  // namespace th::trans
