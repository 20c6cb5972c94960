/*
 * Builds the short label of a security and prints it within the space left on a row. The symbol
 * has priority, and the name gets the columns that remain.
 */
#include "trans/security_line.h"

#include <algorithm>

#include "kit/module.h"
#include "kit/roles.h"

namespace th::trans {
namespace {

constexpr int kLastColumn = 80;

std::string trimmed(std::string text) {
    // For a text of blanks alone the search gives npos, and npos + 1 is 0, so everything is
    // erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace

SecurityLine securityLine(const Lot& lot, const CatalogKeys& keys) {
    return {trimmed(lot.record.symbol()), lot.catalogIndex > 0 ? keys.key(lot.catalogIndex).name : ""};
}

void showSecurityLine(kit::Module& module, const SecurityLine& security, int row, int column) {
    const auto room = static_cast<std::size_t>(std::max(0, kLastColumn - column + 1));
    const std::string symbol = security.symbol.substr(0, room);
    kit::printInRole(module, kit::Role::Key, row, column, symbol);
    // A name needs a blank and at least one character: at column 63 there are 18 columns, so a
    // 4-character symbol leaves 13 for it.
    if (security.name.empty() || symbol.size() + 1 >= room) return;
    kit::printInRole(module, kit::Role::Normal, " " + security.name.substr(0, room - symbol.size() - 1));
}

}  // namespace th::trans
