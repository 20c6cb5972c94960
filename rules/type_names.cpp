/*
 * Looks a type number up in a fixed table, where the position is the number.
 */
#include "rules/type_names.h"

#include <array>

namespace th::reports {
namespace {

// Entry 1 is "CASH EQUIV." and entry 13 "PREC. METALS", so moving a name changes what a number
// means. Shorter names are padded to 12 characters.
constexpr std::array<std::string_view, 16> kNames{"NOT DEFINED ", "CASH EQUIV. ", "MARGIN ACCT.", "COMM. PAPER ",
                                                  "T-BILLS,ETC.", "MUNI. BONDS ", "CORP. BONDS ", "PREF. STOCK ",
                                                  "COMMON STOCK", "MUTUAL FUND ", "STOCK WARR. ", "CALL OPTIONS",
                                                  "PUT OPTIONS ", "PREC. METALS", "COMPOS.INDEX", "NOT DEFINED "};

}  // namespace

std::string_view securityTypeName(int type) {
    if (type < 0 || type >= static_cast<int>(kNames.size())) return kNames[0];
    return kNames[static_cast<std::size_t>(type)];
}

}  // namespace th::reports
