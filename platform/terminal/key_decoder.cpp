/*
 * A byte-by-byte state machine that turns terminal input into keys. feed() passes each byte to
 * step(), which handles it by the current state: in Ground it makes a key or opens a sequence,
 * elsewhere it extends or ends the sequence. Every opened sequence ends through finishSequence(),
 * which queues its key, if it has one, and goes back to Ground. Keys wait in keys_ until next()
 * takes them. Time enters only through the callers' nowMs, and both feed() and next() first settle
 * a sequence whose deadline has passed.
 */
#include "platform/terminal/key_decoder.h"

#include <algorithm>
#include <array>

#include "platform/terminal/cp437.h"

namespace th::platform::terminal {
namespace {

constexpr std::uint8_t kEscByte = 0x1B;
// Bounds what a sequence without an end can make parameters_ store; more bytes only set overlong_.
constexpr std::size_t kMaxParameters = 16;

bool isParameterOrIntermediate(std::uint8_t b) { return b >= 0x20 && b <= 0x3F; }
bool isFinal(std::uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// The keys that CSI and SS3 both end with a letter.
std::optional<Key> letterKey(char final) {
    switch (final) {
        case 'A': return Key::extended(keys::kUp);
        case 'B': return Key::extended(keys::kDown);
        case 'C': return Key::extended(keys::kRight);
        case 'D': return Key::extended(keys::kLeft);
        case 'H': return Key::extended(keys::kHome);
        case 'F': return Key::extended(keys::kEnd);
        case 'P':
        case 'Q':
        case 'R':
        // P to S follow each other, as the scan codes from kF1 must: 'R' - 'P' is 2, which gives
        // F3.
        case 'S': return Key::extended(static_cast<std::uint8_t>(keys::kF1 + (final - 'P')));
        default: return std::nullopt;
    }
}

// CSI n ~ keys by n.
std::optional<Key> tildeKey(int n) {
    switch (n) {
        case 1:
        case 7: return Key::extended(keys::kHome);
        case 2: return Key::extended(keys::kIns);
        case 3: return Key::extended(keys::kDel);
        case 4:
        case 8: return Key::extended(keys::kEnd);
        case 5: return Key::extended(keys::kPgUp);
        case 6: return Key::extended(keys::kPgDn);
        default: break;
    }
    // The numbers skip 16, so there are two ranges: 15 gives kF1 + 4 (F5), 17 gives kF1 + 5 (F6)
    // and 21 gives kF1 + 9 (F10). 16 and numbers above 21 make no key.
    if (n >= 11 && n <= 15) return Key::extended(static_cast<std::uint8_t>(keys::kF1 + n - 11));
    if (n >= 17 && n <= 21) return Key::extended(static_cast<std::uint8_t>(keys::kF1 + 5 + n - 17));
    return std::nullopt;
}

// The numeric keypad in application mode types its characters.
std::optional<Key> keypadKey(char final) {
    if (final >= 'p' && final <= 'y') return Key::plain(static_cast<std::uint8_t>('0' + final - 'p'));
    // The two strings are parallel: the final at an index types the character at the same index,
    // so 'k' at 2 types '+'. Change them together.
    static constexpr std::string_view kFinals = "MjklmnoX";
    static constexpr std::string_view kTyped = "\r*+,-./=";
    auto at = kFinals.find(final);
    if (at == std::string_view::npos) return std::nullopt;
    return Key::plain(static_cast<std::uint8_t>(kTyped[at]));
}

// Only digits and ';' (a key number and modifiers) make a key; private
// markers and intermediates belong to reports and other sequences.
bool plainParameters(std::string_view params) {
    return std::all_of(params.begin(), params.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

// Expects parameters that passed plainParameters(), as any other character would be counted as a
// digit. "15;5" gives 15, and an empty string gives 0, which tildeKey() has no key for.
int firstNumber(std::string_view params) {
    int n = 0;
    for (char c : params) {
        if (c == ';') break;
        // Capped at each step, since sixteen digits would overflow an int; 1000 is still beyond
        // any number tildeKey() knows.
        n = std::min(n * 10 + (c - '0'), 1000);
    }
    return n;
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, std::int64_t nowMs) {
    if (bytes.empty()) return;
    // Must come before the new bytes: a lone Esc past its deadline becomes a key here, where
    // step() would otherwise join it with the next byte as an Alt combination.
    expire(nowMs);
    for (char byte : bytes) step(static_cast<std::uint8_t>(byte));
    lastByteMs_ = nowMs;
}

std::optional<Key> KeyDecoder::next(std::int64_t nowMs) {
    expire(nowMs);
    if (keys_.empty()) return std::nullopt;
    Key key = keys_.front();
    keys_.pop_front();
    return key;
}

// With the last byte at 1000 and nowMs 1010 this gives 1000 + 25 - 1010 = 15, and 0 once the
// deadline has passed. It changes nothing itself; next() or feed() ends the sequence.
int KeyDecoder::msUntilDeadline(std::int64_t nowMs) const {
    if (state_ == State::Ground) return -1;
    return static_cast<int>(std::clamp<std::int64_t>(lastByteMs_ + kSequenceTimeoutMs - nowMs, 0,
                                                     kSequenceTimeoutMs));
}

void KeyDecoder::discardTypeAhead() {
    keys_.clear();
    // The open sequence is still read to its end, as its remaining bytes would otherwise be taken
    // for typed characters. finishSequence() then drops its key and clears the flag.
    discardSequence_ = state_ != State::Ground;
}

void KeyDecoder::expire(std::int64_t nowMs) {
    if (state_ == State::Ground || nowMs - lastByteMs_ < kSequenceTimeoutMs) return;
    // Of the unfinished states only Escape stands for a key; a CSI, SS3 or UTF-8 sequence cut
    // short is dropped.
    finishSequence(state_ == State::Escape ? std::optional(Key::plain(keys::kEsc)) : std::nullopt);
}

void KeyDecoder::finishSequence(std::optional<Key> key) {
    if (key && !discardSequence_) keys_.push_back(*key);
    discardSequence_ = false;
    state_ = State::Ground;
}

void KeyDecoder::step(std::uint8_t byte) {
    switch (state_) {
        case State::Ground:
            startOfInput(byte);
            return;
        case State::Escape:
            if (byte == '[' || byte == 'O') {
                state_ = byte == '[' ? State::Csi : State::Ss3;
                parameters_.clear();
                overlong_ = false;
            } else if (byte == kEscByte) {
                // Esc pressed twice: the first one stands alone.
                finishSequence(Key::plain(keys::kEsc));
                // Has to follow finishSequence(), which sets Ground; the second Esc opens a
                // sequence of its own.
                state_ = State::Escape;
            } else {
                // The byte is swallowed with the Esc. If it leads a UTF-8 character, the
                // continuation bytes after it reach Ground and are ignored there.
                finishSequence(std::nullopt);  // an Alt combination
            }
            return;
        case State::Csi:
        case State::Ss3:
            // Tested before isFinal(), whose range includes '['. ESC [ [ C leads to LinuxFunction,
            // where 'C' gives kF1 + 2, F3.
            if (state_ == State::Csi && byte == '[' && parameters_.empty()) {
                state_ = State::LinuxFunction;
            } else if (isParameterOrIntermediate(byte)) {
                // An overlong sequence is still consumed up to its final byte, so that its tail
                // does not turn into keys.
                if (parameters_.size() < kMaxParameters)
                    parameters_ += static_cast<char>(byte);
                else
                    overlong_ = true;
            } else if (isFinal(byte)) {
                const char final = static_cast<char>(byte);
                finishSequence(state_ == State::Csi ? decodeCsi(final) : decodeSs3(final));
            } else {
                // Broken off: what came so far is dropped, the byte starts afresh.
                finishSequence(std::nullopt);
                // The state is Ground by now, so this goes one level deep. After ESC [ 1 another
                // ESC opens a new sequence.
                step(byte);
            }
            return;
        case State::LinuxFunction:
            if (byte >= 0x20 && byte <= 0x7E) {
                finishSequence(byte >= 'A' && byte <= 'E'
                                   ? std::optional(Key::extended(
                                         static_cast<std::uint8_t>(keys::kF1 + byte - 'A')))
                                   : std::nullopt);
            } else {
                finishSequence(std::nullopt);
                step(byte);
            }
            return;
        case State::Utf8:
            // A continuation byte has the form 10xxxxxx. Any other byte means the character was
            // cut short, and is itself read as new input.
            if ((byte & 0xC0) != 0x80) {
                finishSequence(std::nullopt);
                step(byte);
                return;
            }
            // Each continuation byte adds six bits: C3 A9 starts with 3, and 3 << 6 | 0x29 gives
            // U+00E9.
            codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
            if (--utf8Remaining_ == 0) {
                auto code = cp437FromUnicode(codePoint_);
                // A character the PC set lacks ends its sequence without a key.
                finishSequence(code ? std::optional(Key::plain(*code)) : std::nullopt);
            }
            return;
    }
}

void KeyDecoder::startOfInput(std::uint8_t byte) {
    // Starts with the payload bits of the lead byte; the count is how many continuation bytes
    // step() must still see.
    auto startUtf8 = [this](char32_t bits, int continuations) {
        state_ = State::Utf8;
        codePoint_ = bits;
        utf8Remaining_ = continuations;
    };
    if (byte == kEscByte) {
        state_ = State::Escape;
    } else if (byte == '\r' || byte == '\n') {
        // CR and LF each make an Enter, so a CR LF pair gives two.
        keys_.push_back(Key::plain(keys::kEnter));
    } else if (byte == 0x7F || byte == 0x08) {
        keys_.push_back(Key::plain(keys::kBackspace));
    } else if (byte == 0) {
        // NUL would read as an extended key with no scan code.
    } else if (byte < 0x80) {
        // The other control codes pass through here as their own values, Tab as 9.
        keys_.push_back(Key::plain(byte));
    } else if ((byte & 0xE0) == 0xC0) {
        startUtf8(byte & 0x1F, 1);
    } else if ((byte & 0xF0) == 0xE0) {
        startUtf8(byte & 0x0F, 2);
    } else if ((byte & 0xF8) == 0xF0) {
        startUtf8(byte & 0x07, 3);
    }
    // Anything else is a stray continuation byte or no UTF-8 at all.
}

std::optional<Key> KeyDecoder::decodeCsi(char final) const {
    // A sequence that fails here makes no key, but its bytes have been consumed all the same.
    if (overlong_ || !plainParameters(parameters_)) return std::nullopt;
    if (final == '~') return tildeKey(firstNumber(parameters_));
    // Parameters are not looked at for letters, so ESC [ 1;5 A is Up just as ESC [ A is.
    return letterKey(final);
}

std::optional<Key> KeyDecoder::decodeSs3(char final) const {
    if (overlong_ || !plainParameters(parameters_)) return std::nullopt;
    // The finals of letterKey() and keypadKey() do not overlap, so the order of the two is free.
    if (auto key = letterKey(final)) return key;
    return keypadKey(final);
}

}  // namespace th::platform::terminal
