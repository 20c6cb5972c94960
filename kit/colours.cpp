/*
 * Looks up the colour roles in a table of ten text schemes, indexed by the number that
 * schemeNumber takes from a digit character.
 */
#include "kit/colours.h"

#include <array>

namespace th::kit {
namespace {

// normalBg, normalFg, highlightBg, highlightFg, keyFg, messageFg, signal.
struct SchemeRow {
    // Background comes before foreground here, the reverse of ColourRoles, so colourScheme copies
    // by name.
    int normalBg, normalFg, highlightBg, highlightFg, keyFg, messageFg;
    bool colourSignal;
};

constexpr std::array<SchemeRow, 10> kSchemes{{
    {0, 7, 7, 0, 15, 31, false},
    {7, 0, 0, 7, 0, 16, false},
    {1, 7, 2, 0, 14, 28, true},
    {7, 1, 2, 0, 14, 20, true},
    {4, 7, 2, 0, 14, 17, true},
    {7, 4, 2, 0, 14, 17, true},
    {3, 0, 5, 15, 14, 20, true},
    {0, 3, 5, 15, 14, 28, true},
    {2, 0, 1, 15, 14, 20, true},
    {0, 2, 1, 15, 14, 28, true},
}};

}  // namespace

ColourRoles colourScheme(int scheme) {
    // The check keeps the index inside the ten rows: 12 or -1 reads row 0.
    const SchemeRow& row = kSchemes[(scheme >= 0 && scheme <= 9) ? scheme : 0];
    return {row.normalFg, row.normalBg, row.highlightFg, row.highlightBg,
            row.keyFg,    row.messageFg, row.colourSignal};
}

int schemeNumber(char textScheme) { return (textScheme >= '0' && textScheme <= '9') ? textScheme - '0' : 0; }

// The same colours as scheme 0, written in ColourRoles order.
ColourRoles fallbackColours() { return {7, 0, 0, 7, 15, 31, false}; }

}  // namespace th::kit
