/*
 * Feeds bytes to a KeyDecoder and compares the keys that come out. Times are passed in as plain
 * millisecond numbers, so nothing here waits. One table of cases runs twice, whole and byte by
 * byte, and must give the same keys both ways. The remaining tests cover the deadline that ends an
 * unfinished escape sequence, the discarding of type-ahead, and random input.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/terminal/key_decoder.h"

namespace th::platform::terminal {
namespace {

// Extended keys are compared by their PC scan code, such as 72 for Up and 59 for F1, plain ones by
// their character code.
constexpr Key ext(std::uint8_t scan) { return Key::extended(scan); }
constexpr Key plain(std::uint8_t c) { return Key::plain(c); }

// Everything the decoder gives once the input is complete and its
// deadline long past.
std::vector<Key> drain(KeyDecoder& decoder, std::int64_t nowMs) {
    std::vector<Key> keys;
    while (auto key = decoder.next(nowMs)) keys.push_back(*key);
    return keys;
}

struct Case {
    const char* name;
    // A std::string and not a C string, because one case holds a NUL byte.
    std::string bytes;
    std::vector<Key> keys;
};

const std::vector<Case>& cases() {
    // The numbers of the function keys have a gap: 15 is F5 and 17 is F6. An Esc followed at once
    // by another character counts as an Alt combination and gives no key, but a second Esc
    // releases the first as a key. Characters beyond ASCII come out as PC codes, é as 130, and
    // those the set lacks are dropped.
    static const std::vector<Case> all = {
        {"plain letters", "aZ5", {plain('a'), plain('Z'), plain('5')}},
        {"CR and LF are Enter", "\r\n", {plain(13), plain(13)}},
        {"DEL and BS are Backspace", "\x7f\b", {plain(8), plain(8)}},
        {"Tab and control letters", "\t\x03", {plain(9), plain(3)}},
        {"NUL is dropped", std::string("\0x", 2), {plain('x')}},
        {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {ext(72), ext(80), ext(77), ext(75)}},
        {"SS3 arrows", "\x1bOA\x1bOB\x1bOC\x1bOD", {ext(72), ext(80), ext(77), ext(75)}},
        {"Home forms", "\x1b[H\x1bOH\x1b[1~\x1b[7~", {ext(71), ext(71), ext(71), ext(71)}},
        {"End forms", "\x1b[F\x1bOF\x1b[4~\x1b[8~", {ext(79), ext(79), ext(79), ext(79)}},
        {"editing keys", "\x1b[5~\x1b[6~\x1b[2~\x1b[3~", {ext(73), ext(81), ext(82), ext(83)}},
        {"F1-F4 by SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {ext(59), ext(60), ext(61), ext(62)}},
        {"F1-F5 by number", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
         {ext(59), ext(60), ext(61), ext(62), ext(63)}},
        {"F6-F10 by number", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
         {ext(64), ext(65), ext(66), ext(67), ext(68)}},
        {"modifiers are ignored", "\x1b[1;2P\x1b[1;5A\x1b[15;3~\x1bO2S",
         {ext(59), ext(72), ext(63), ext(62)}},
        {"console F1-F5", "\x1b[[A\x1b[[E", {ext(59), ext(63)}},
        {"application keypad", "\x1bOp\x1bOy\x1bOM\x1bOk", {plain('0'), plain('9'), plain(13), plain('+')}},
        {"unknown sequences are swallowed whole",
         "\x1b[23~\x1b[?1;2c\x1b[<0;12;5M\x1b[200~\x1b[99Z\x1bOz\x1b[[Z",
         {}},
        {"Alt combinations are swallowed", "\x1bx\x1b\r\x1b\xc3\xa9q", {plain('q')}},
        {"Esc Esc is two Escs", "\x1b\x1b", {plain(27), plain(27)}},
        {"Esc before a sequence", "\x1b\x1b[A", {plain(27), ext(72)}},
        {"a control byte breaks a sequence off", "\x1b[12\ra", {plain(13), plain('a')}},
        {"an overlong sequence is still one", "\x1b[" + std::string(40, '1') + "Ab", {plain('b')}},
        {"UTF-8 in the PC set", "\xc3\xa9\xe2\x96\x91\xc2\xbd", {plain(130), plain(176), plain(171)}},
        {"UTF-8 outside the PC set", "\xe2\x82\xac\xf0\x9f\x98\x80x", {plain('x')}},
        {"broken UTF-8", "\x80\xc3" "a\xff", {plain('a')}},
        {"keys mixed with sequences", "ab\x1b[Ac", {plain('a'), plain('b'), ext(72), plain('c')}},
    };
    return all;
}

TEST(KeyDecoder, DecodesWholeInput) {
    for (const Case& c : cases()) {
        // A new decoder for each case, so that nothing left over from one can change the next.
        KeyDecoder decoder;
        decoder.feed(c.bytes, 0);
        EXPECT_EQ(drain(decoder, 1000), c.keys) << c.name;
    }
}

// Terminals and connections cut sequences anywhere; bytes arriving close
// together decode the same however they were split.
TEST(KeyDecoder, DecodesInputSplitByteByByte) {
    for (const Case& c : cases()) {
        KeyDecoder decoder;
        std::vector<Key> keys;
        std::int64_t now = 0;
        for (char byte : c.bytes) {
            decoder.feed(std::string_view(&byte, 1), now);
            // Steps of 5 ms stay below the decoder's wait of 25 ms. Asking for keys between two
            // bytes must therefore not release an Esc whose sequence is still arriving.
            now += 5;
            while (auto key = decoder.next(now)) keys.push_back(*key);
        }
        // The jump of 1000 ms ends whatever the last byte left open, such as the second Esc of
        // "Esc Esc".
        for (Key key : drain(decoder, now + 1000)) keys.push_back(key);
        EXPECT_EQ(keys, c.keys) << c.name;
    }
}

TEST(KeyDecoder, LoneEscWaitsForItsDeadline) {
    KeyDecoder decoder;
    // -1 means that no deadline is running.
    EXPECT_EQ(decoder.msUntilDeadline(0), -1);
    decoder.feed("\x1b", 100);
    EXPECT_EQ(decoder.next(110), std::nullopt);
    // The Esc came at 100 and waits 25 ms, so at 110 there are 15 left.
    EXPECT_EQ(decoder.msUntilDeadline(110), 15);
    // The deadline itself already counts as passed: at exactly 125 the Esc is a key.
    EXPECT_EQ(decoder.next(125), plain(27));
    EXPECT_EQ(decoder.msUntilDeadline(125), -1);
}

TEST(KeyDecoder, InputAfterTheDeadlineIsNotPartOfTheSequence) {
    KeyDecoder decoder;
    decoder.feed("\x1b", 0);
    // The deadline ran out at 25, so feed has to settle the old Esc before it takes in the new
    // bytes. Otherwise the three would join into an Up arrow.
    decoder.feed("[A", 40);  // nobody asked in between
    EXPECT_EQ(drain(decoder, 40), (std::vector<Key>{plain(27), plain('['), plain('A')}));

    decoder.feed("\x1b[", 100);
    decoder.feed("1;", 120);  // each byte within the timeout of the last
    // The wait starts anew with each feed: these bytes come 40 ms after the Esc but 20 after the
    // previous ones, and still complete the sequence.
    decoder.feed("5A", 140);
    EXPECT_EQ(drain(decoder, 140), std::vector<Key>{ext(72)});

    decoder.feed("\x1b[1;", 200);  // left unfinished
    // A longer sequence that runs out of time vanishes without a key, unlike a lone Esc. The A
    // that follows is then an ordinary letter.
    EXPECT_EQ(drain(decoder, 300), std::vector<Key>{});
    decoder.feed("A", 300);
    EXPECT_EQ(drain(decoder, 300), std::vector<Key>{plain('A')});
}

TEST(KeyDecoder, DiscardingTypeAheadAlsoDropsTheUnfinishedSequence) {
    KeyDecoder decoder;
    decoder.feed("ab\x1b[", 0);
    decoder.discardTypeAhead();
    // The decoder still knows that it was inside a sequence when the input was discarded. The B
    // completes that sequence and goes with it, instead of turning up as a typed letter.
    decoder.feed("Bc", 10);
    EXPECT_EQ(drain(decoder, 10), std::vector<Key>{plain('c')});

    decoder.feed("\x1b", 20);
    decoder.discardTypeAhead();
    // A discarded lone Esc must not come out later when its deadline passes.
    EXPECT_EQ(drain(decoder, 100), std::vector<Key>{});
    decoder.feed("\x1b", 200);  // a new Esc after the discard counts
    EXPECT_EQ(drain(decoder, 300), std::vector<Key>{plain(27)});
}

// Whatever arrives, in whatever pieces, the decoder gives only real keys
// and is back at rest once the input stops.
TEST(KeyDecoder, ArbitraryBytesNeverLeaveItStuck) {
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    KeyDecoder decoder;
    std::int64_t now = 0;
    for (int round = 0; round < 2000; ++round) {
        std::string chunk(random() % 8 + 1, '\0');
        for (char& byte : chunk) {
            // Mostly the bytes sequences are made of, so they get deep.
            static constexpr char kCommon[] = "\x1b[O;0123~ABPp\xc3\xa9\xe2";
            // About half the bytes come from the list; the - 1 leaves out the NUL that ends the
            // literal.
            byte = random() % 2 ? kCommon[random() % (sizeof kCommon - 1)] : static_cast<char>(random());
        }
        // Steps of 0 to 39 ms fall on both sides of the 25 ms wait, so sequences are both
        // continued and cut off by time.
        now += random() % 40;
        decoder.feed(chunk, now);
        while (auto key = decoder.next(now)) {
            if (key->isExtended()) {
                EXPECT_TRUE(key->scan >= keys::kF1 && key->scan <= keys::kDel) << int(key->scan);
            }
        }
    }
    drain(decoder, now + 1000);
    EXPECT_EQ(decoder.msUntilDeadline(now + 1000), -1);
}

}  // namespace
}  // namespace th::platform::terminal
