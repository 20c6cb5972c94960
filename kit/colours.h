// The six colour roles every screen draws with, and the ten text schemes
// that set them.
#pragma once

namespace th::kit {

struct ColourRoles {
    int normalFg = 0;
    int normalBg = 0;
    int highlightFg = 0;
    int highlightBg = 0;
    int keyFg = 0;
    int messageFg = 0;  // 16 added means blinking
    bool colourSignal = false;
};

inline constexpr int kBlink = 16;

// Scheme 0-9; any other number gives scheme 0.
ColourRoles colourScheme(int scheme);
// Scheme number from byte 19 of the control record ("0"-"9", else 0).
int schemeNumber(char textScheme);
// Used while no scheme is known: white on black, bright white keys,
// blinking bright white messages.
ColourRoles fallbackColours();

}  // namespace th::kit
