// Turns the bytes a terminal sends for key presses into PC keys.
//
// Plain characters come as their codes (CR and LF as Enter 13, DEL and BS
// as Backspace 8, a UTF-8 character as its code 128-255 when the PC
// character set has it), cursor, editing and function keys as extended
// keys with their PC scan codes; modifiers on them are ignored. A sequence
// the suite has no key for is swallowed whole, never seen as several keys;
// so are Alt combinations (ESC and a character), which have no use here.
//
// Esc opens the terminal's sequences too, so a lone Esc is only known once
// nothing has followed it for kSequenceTimeoutMs: callers wait at most
// msUntilDeadline() for more input before asking next() again.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/key.h"

namespace th::platform::terminal {

class KeyDecoder {
public:
    static constexpr int kSequenceTimeoutMs = 25;

    // Bytes read from the terminal at nowMs (a monotonic clock).
    void feed(std::string_view bytes, std::int64_t nowMs);
    // The next key, in the order typed; a sequence left unfinished past its
    // deadline ends here (a lone Esc becomes the Esc key).
    std::optional<Key> next(std::int64_t nowMs);
    // Milliseconds until an unfinished sequence must be decided; -1 when
    // there is none.
    int msUntilDeadline(std::int64_t nowMs) const;
    // Drops the decoded keys, and the key an unfinished sequence will make.
    void discardTypeAhead();

private:
    enum class State { Ground, Escape, Csi, Ss3, LinuxFunction, Utf8 };

    void step(std::uint8_t byte);
    void startOfInput(std::uint8_t byte);
    void finishSequence(std::optional<Key> key);
    void expire(std::int64_t nowMs);
    std::optional<Key> decodeCsi(char final) const;
    std::optional<Key> decodeSs3(char final) const;

    State state_ = State::Ground;
    std::string parameters_;  // parameter and intermediate bytes of CSI / SS3
    bool overlong_ = false;
    char32_t codePoint_ = 0;
    int utf8Remaining_ = 0;
    std::int64_t lastByteMs_ = 0;
    bool discardSequence_ = false;
    std::deque<Key> keys_;
};

}  // namespace th::platform::terminal
