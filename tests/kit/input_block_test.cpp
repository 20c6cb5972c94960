/*
 * Exercises the input block, the one-row field in which typed text is edited between two margin
 * cells. Each key is either taken into the module's work buffer and drawn, or refused with a
 * message and a beep that leave the text alone. Enter returns the length, Esc returns -1, and a
 * resumed block carries on behind the text it already holds. Block position, work buffer and
 * message line live in the module, so the tests inspect them after the run, also when the script
 * ends while the block is still waiting.
 */
#include "kit/input_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/prompts.h"
#include "select/traits.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::Key;
using platform::script::kBackspace;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::messageShown;
using testing::Outcome;

constexpr std::string_view kLeadingBlank = "First character cannot be a space.";

// The message field, without its trailing blanks.
struct TypingCase {
    const char* name;
    std::vector<Key> keys;  // ended by Enter
    std::string text;
    int length;
};

TEST(InputBlock, TypedKeysBecomeTheText) {
    // The converted characters all drop by 32 in their code: a goes from 97 to 65, { from 123 to
    // 91, the backquote from 96 to 64 and DEL from 127 to 95. DEL is thus a character here and not
    // a way to erase. Trailing blanks count in the length, so X with two blanks gives 3.
    const std::vector<TypingCase> cases = {
        {"upper-cased", {Key::plain('a'), Key::plain('b'), Key::plain('c')}, "ABC", 3},
        {"brace to bracket", {Key::plain('{')}, "[", 1},
        {"backquote to at sign", {Key::plain('`')}, "@", 1},
        {"DEL to underscore", {Key::plain(127)}, "_", 1},
        {"inner blank", {Key::plain('a'), Key::plain(' '), Key::plain('b')}, "A B", 3},
        {"trailing blanks count", {Key::plain('x'), Key::plain(' '), Key::plain(' ')}, "X  ", 3},
        {"backspace takes back", {Key::plain('a'), Key::plain('b'), kBackspace, Key::plain('c')}, "AC", 2},
        {"digits and signs kept", {Key::plain('-'), Key::plain('1'), Key::plain('.'), Key::plain('5')}, "-1.5", 4},
    };
    for (const TypingCase& c : cases) {
        Harness run;
        for (Key key : c.keys) run.platform.press(key);
        run.platform.press(kEnter);
        int length = 0;
        run.module.console.locate(10, 5);
        EXPECT_EQ(run.run([&](Module& m) { length = inputBlock(m, 8); }).end, Outcome::End::Returned) << c.name;
        EXPECT_EQ(length, c.length) << c.name;
        EXPECT_EQ(run.module.work.substr(0, 8), (c.text + std::string(8, ' ')).substr(0, 8)) << c.name;
        // The block starts at column 5, index 4: margin, eight cells, margin, which makes the 10
        // characters compared.
        EXPECT_EQ(run.platform.row(10).substr(4, 10), " " + (c.text + std::string(8, ' ')).substr(0, 8) + " ")
            << c.name;
        EXPECT_EQ(run.platform.beeps(), 0) << c.name;
    }
}

TEST(InputBlock, EnterAloneGivesAnEmptyBlankText) {
    Harness h;
    h.module.work.replace(0, 10, "XXXXXXXXXX");
    h.platform.press(kEnter);
    // The start value is neither 0 nor -1, so a result of 0 must come from the block.
    int length = -2;
    h.run([&](Module& m) { length = inputBlock(m, 6); });
    EXPECT_EQ(length, 0);
    EXPECT_FALSE(h.module.escPressed);
    // Old contents within the six cells are cleared even when nothing is typed, while the four
    // characters behind them belong to the caller and stay.
    EXPECT_EQ(h.module.work.substr(0, 10), "      XXXX") << "only the block's n characters are blanked";
}

// The letters typed before Esc don't show in the result: the length is -1 and not 2.
TEST(InputBlock, EscGivesMinusOne) {
    Harness h;
    h.platform.type("ab").press(kEsc);
    int length = 0;
    h.run([&](Module& m) { length = inputBlock(m, 6); });
    EXPECT_EQ(length, -1);
    EXPECT_TRUE(h.module.escPressed);
}

TEST(InputBlock, DrawsMarginsAndCellsInTheHighlightColours) {
    Harness h;
    h.module.console.printAt(12, 1, std::string(80, '.'));
    h.module.console.locate(12, 20);
    h.platform.type("q").press(kEnter);
    h.run([](Module& m) { inputBlock(m, 4); });
    // The dots on the row show the block's reach. With a width of 4 opened at column 20, the
    // margins are columns 20 and 25 and the text cells 21 to 24, so the dots in 19 and 26 must
    // remain.
    EXPECT_EQ(h.platform.row(12).substr(18, 8), ". Q    .");
    for (int column = 20; column <= 25; ++column) {
        EXPECT_EQ(h.platform.foreground(12, column), h.module.colours.highlightFg) << column;
        EXPECT_EQ(h.platform.background(12, column), h.module.colours.highlightBg) << column;
    }
    EXPECT_EQ(h.platform.background(12, 19), h.module.colours.normalBg);
    EXPECT_EQ(h.platform.background(12, 26), h.module.colours.normalBg);
    EXPECT_EQ(h.module.console.foreground(), h.module.colours.normalFg) << "normal colours afterwards";
    EXPECT_EQ(h.module.console.background(), h.module.colours.normalBg);
}

TEST(InputBlock, ShowsTheCursorAfterTheTextWhileWaiting) {
    Harness h;
    h.module.console.locate(7, 30);
    h.platform.type("ab");
    EXPECT_EQ(h.run([](Module& m) { inputBlock(m, 6); }).end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(h.platform.screen().cursorVisible);
    EXPECT_EQ(h.platform.screen().cursorRow, 7);
    // The margin is column 30 and "ab" fills 31 and 32, which puts the cursor at 33.
    EXPECT_EQ(h.platform.screen().cursorColumn, 33);
}

struct RefusalCase {
    const char* name;
    std::vector<Key> keys;  // typed after "AB" (or at the start when the case says so)
    bool atStart;
    std::string_view message;
};

// The block has no cursor movement inside the text: arrows, Home, End, Ins and Del are all wrong
// keys, and only backspace changes what was typed. Two refusals hold only at the first position
// and have their own messages.
TEST(InputBlock, RefusedKeysLeaveTheTextAsItWas) {
    const std::vector<RefusalCase> cases = {
        {"backspace at the first position", {kBackspace}, true, kOutOfBlock},
        {"blank at the first position", {Key::plain(' ')}, true, kLeadingBlank},
        {"up arrow", {Key::extended(platform::keys::kUp)}, false, kWrongKey},
        {"left arrow", {Key::extended(platform::keys::kLeft)}, false, kWrongKey},
        {"home", {Key::extended(platform::keys::kHome)}, false, kWrongKey},
        {"end", {Key::extended(platform::keys::kEnd)}, false, kWrongKey},
        {"ins", {Key::extended(platform::keys::kIns)}, false, kWrongKey},
        {"del", {Key::extended(platform::keys::kDel)}, false, kWrongKey},
        {"F1", {Key::extended(platform::keys::kF1)}, false, kWrongKey},
        {"tab", {Key::plain(9)}, false, kWrongKey},
        {"control code 1", {Key::plain(1)}, false, kWrongKey},
        {"code above 127", {Key::plain(200)}, false, kWrongKey},
    };
    for (const RefusalCase& c : cases) {
        Harness h;
        h.module.console.locate(5, 1);
        if (!c.atStart) h.platform.type("ab");
        for (Key key : c.keys) h.platform.press(key);
        // The script ends while the block waits again, with the message showing.
        EXPECT_EQ(h.run([](Module& m) { inputBlock(m, 8); }).end, Outcome::End::ScriptEnded) << c.name;
        EXPECT_EQ(messageShown(h), c.message) << c.name;
        EXPECT_EQ(h.platform.beeps(), 1) << c.name;
        const std::string text = c.atStart ? "" : "AB";
        EXPECT_EQ(h.module.work.substr(0, 8), (text + std::string(8, ' ')).substr(0, 8)) << c.name;
        EXPECT_EQ(h.module.block.position, static_cast<int>(text.size()) + 1) << c.name;
        // Position 1 lies one column right of the margin in column 1. After "AB" the position is 3
        // and the cursor stands in column 4.
        EXPECT_EQ(h.platform.screen().cursorColumn, 1 + h.module.block.position) << c.name;
    }
}

// A full block doesn't end by itself. The ninth letter is refused with a beep, and the block still
// waits for Enter, which returns 8.
TEST(InputBlock, TheCharacterAfterAFullBlockIsRefused) {
    Harness h;
    h.platform.type("abcdefghi").press(kEnter);
    int length = 0;
    h.run([&](Module& m) { length = inputBlock(m, 8); });
    EXPECT_EQ(length, 8);
    EXPECT_EQ(h.module.work.substr(0, 9), "ABCDEFGH ");
    EXPECT_EQ(h.platform.beeps(), 1);
    EXPECT_EQ(h.platform.row(1).substr(0, 10), " ABCDEFGH ") << "the margin cell stays blank";
}

TEST(InputBlock, TheNextKeyBlanksAMessageEvenWhenItIsAccepted) {
    Harness h;
    // The backspace in the empty block brings up a message, and the accepted z must remove it.
    h.platform.press({kBackspace, Key::plain('z')});
    h.run([](Module& m) { inputBlock(m, 4); });
    EXPECT_EQ(messageShown(h), "");
    EXPECT_TRUE(h.module.messageLineClear);
}

TEST(InputBlock, ResumeContinuesAfterTheText) {
    Harness h;
    h.module.console.locate(3, 10);
    // The keys serve three calls in turn: "12" and Enter give 2, "3" and Enter give 3, and a
    // backspace and Enter give 2 again. Each resume starts with the text the one before left
    // behind.
    h.platform.type("12").press(kEnter).type("3").press(kEnter).press(kBackspace).press(kEnter);
    std::vector<int> lengths;
    h.run([&](Module& m) {
        lengths.push_back(inputBlock(m, 6));
        showMessage(m, "Improper numeric entry");
        lengths.push_back(resumeInputBlock(m));
        lengths.push_back(resumeInputBlock(m));
    });
    EXPECT_EQ(lengths, (std::vector<int>{2, 3, 2}));
    EXPECT_EQ(h.module.work.substr(0, 6), "12    ");
    EXPECT_EQ(h.platform.row(3).substr(9, 8), " 12     ");
    EXPECT_EQ(messageShown(h), "") << "the key after the caller's message blanked it";
}

// Keys typed before the block opens must not be thrown away when it starts to wait.
TEST(InputBlock, KeysTypedAheadAreKept) {
    Harness h;
    h.platform.typeAhead("ok");
    h.platform.press(kEnter);
    int length = 0;
    h.run([&](Module& m) { length = inputBlock(m, 6); });
    EXPECT_EQ(length, 2);
    EXPECT_EQ(h.module.work.substr(0, 2), "OK");
}

TEST(InputBlock, LengthIsClampedToTheWorkBuffer) {
    Harness h(select::kTraits);  // a work buffer of 36
    h.platform.type(std::string(40, 'w')).press(kEnter);
    int length = 0;
    // The width of 50 is cut to the 36 characters of the buffer. Of the 40 letters typed, the last
    // four are refused, each with a beep.
    h.run([&](Module& m) { length = inputBlock(m, 50); });
    EXPECT_EQ(length, 36);
    EXPECT_EQ(h.module.work, std::string(36, 'W'));
    EXPECT_EQ(h.platform.beeps(), 4);
}

TEST(InputBlock, AShortWorkBufferIsGrownToItsSize) {
    Harness h(select::kTraits);
    // With an empty buffer, storing a character would have no place to go. The block restores the
    // full size of 36 first, not just the 10 it uses itself.
    h.module.work.clear();
    h.platform.type("abc").press(kEnter);
    int length = 0;
    h.run([&](Module& m) { length = inputBlock(m, 10); });
    EXPECT_EQ(length, 3);
    EXPECT_EQ(h.module.work.size(), 36u);
    EXPECT_EQ(h.module.work.substr(0, 10), "ABC       ");
}

}  // namespace
}  // namespace th::kit
