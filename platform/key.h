// A key in the PC form: a plain key is its character code with a zero
// second byte; an extended key has a zero first byte and the scan code.
#pragma once

#include <cstdint>

namespace th::platform {

struct Key {
    std::uint8_t code = 0;  // character, or 0 for an extended key
    std::uint8_t scan = 0;  // scan code of an extended key

    static constexpr Key plain(std::uint8_t c) { return {c, 0}; }
    static constexpr Key extended(std::uint8_t s) { return {0, s}; }
    constexpr bool isExtended() const { return code == 0; }
    bool operator==(const Key&) const = default;
};

namespace keys {
inline constexpr std::uint8_t kBackspace = 8;
inline constexpr std::uint8_t kTab = 9;
inline constexpr std::uint8_t kEnter = 13;
inline constexpr std::uint8_t kEsc = 27;

inline constexpr std::uint8_t kF1 = 59;  // F1-F10 are 59-68
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kPgUp = 73;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kPgDn = 81;
inline constexpr std::uint8_t kIns = 82;
inline constexpr std::uint8_t kDel = 83;

// No keyboard sends this one: the platform's word that the session is
// ending (the terminal was closed, the program was told to end, or the
// user gave up on a terminal too small). Once delivered, every later wait
// delivers it again at once.
inline constexpr Key kSessionEnd = Key::extended(0xFF);
}  // namespace keys

}  // namespace th::platform
