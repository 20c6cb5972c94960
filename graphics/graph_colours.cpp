/*
 * Turns the scheme digit from the control record into the seven chart colours. graphSchemeNumber
 * makes the digit a number, and graphColours uses it to pick one of two palettes and a background,
 * leaving the struct's own defaults for monochrome.
 */
#include "graphics/graph_colours.h"

namespace th::graphics {
namespace {

constexpr int kBlack = 0;
constexpr int kBlue = 1;
constexpr int kGreen = 2;
constexpr int kCyan = 3;
constexpr int kRed = 4;
constexpr int kMagenta = 5;
constexpr int kBrown = 6;
constexpr int kWhite = 7;

// Palette 1: white prices, a cyan average and strength, magenta targets.
constexpr GraphColours palette1(int background) {
    return {.background = background,
            .text = kWhite,
            .price = kWhite,
            .closeMark = kMagenta,
            .average = kCyan,
            .targets = kMagenta,
            .strength = kCyan};
}

// Palette 0: green prices, a brown average and strength, red targets.
constexpr GraphColours palette0(int background) {
    return {.background = background,
            .text = kBrown,
            .price = kGreen,
            .closeMark = kRed,
            .average = kBrown,
            .targets = kRed,
            .strength = kBrown};
}

}  // namespace

GraphColours graphColours(int scheme) {
    switch (scheme) {
        // Odd schemes take palette 1 and even ones palette 0; 1 and 2 stand on black, 3 and 4 on
        // blue.
        case 1: return palette1(kBlack);
        case 2: return palette0(kBlack);
        case 3: return palette1(kBlue);
        case 4: return palette0(kBlue);
        default: return {};  // monochrome
    }
}

int graphSchemeNumber(char graphicsScheme) {
    // The range test comes before the subtraction, so '3' gives 3 while a blank or '7' gives 0.
    return graphicsScheme >= '0' && graphicsScheme <= '4' ? graphicsScheme - '0' : 0;
}

}  // namespace th::graphics
