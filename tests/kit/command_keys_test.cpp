/*
 * Checks the path from a key press to a command: a table is searched from the top, and the first
 * entry whose key matches gives the command. A key is a code with a plain or extended kind, and
 * both have to agree. The later tests run the waiting functions on scripted keys, where a key
 * without a usable command beeps, shows a message and keeps the wait going. Screen, beeps and
 * module state are then read from the harness.
 */
#include "kit/command_keys.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::Key;
using testing::Harness;
using testing::messageShown;

enum class Command { Help, Quit, Up, UpByDigit };

// The order matters because the search stops at the first match: H reaches Help through the first
// entry and does not get to Quit in the last. Up and UpByDigit are separate commands so that a
// test can tell which entry matched.
constexpr auto kTable = std::to_array<CommandEntry<Command>>({
    {CommandKey::letter('h'), Command::Help},
    {CommandKey::plain(platform::keys::kEsc), Command::Quit},
    {CommandKey::extended(platform::keys::kUp), Command::Up},
    {CommandKey::plain('8'), Command::UpByDigit},
    {CommandKey::letter('H'), Command::Quit},  // shadowed by the first entry
});

TEST(CommandFor, LettersInBothCasesPlainAndExtendedKeysApart) {
    EXPECT_EQ(commandFor(kTable, Key::plain('h')), Command::Help);
    EXPECT_EQ(commandFor(kTable, Key::plain('H')), Command::Help) << "the first matching entry wins";
    EXPECT_EQ(commandFor(kTable, Key::plain(27)), Command::Quit);
    EXPECT_EQ(commandFor(kTable, Key::extended(72)), Command::Up);
    EXPECT_EQ(commandFor(kTable, Key::plain(72)), Command::Help) << "the plain code 72 is the letter H, not the up key";
    EXPECT_EQ(commandFor(kTable, Key::plain('8')), Command::UpByDigit);
    // '8' is code 56. As an extended key it matches neither the plain '8' entry nor the up key,
    // whose code is 72.
    EXPECT_EQ(commandFor(kTable, Key::extended('8')), std::nullopt);
    EXPECT_EQ(commandFor(kTable, Key::plain('x')), std::nullopt);
}

TEST(CommandKeyMove, TheArrowOrPagingKeyAndItsKeypadDigit) {
    struct Case {
        Move move;
        std::uint8_t scan;
        char digit;
    };
    const Case cases[] = {
        {Move::Left, platform::keys::kLeft, '4'},   {Move::Right, platform::keys::kRight, '6'},
        {Move::Up, platform::keys::kUp, '8'},       {Move::Down, platform::keys::kDown, '2'},
        {Move::PageUp, platform::keys::kPgUp, '9'}, {Move::PageDown, platform::keys::kPgDn, '3'},
        {Move::Home, platform::keys::kHome, '7'},   {Move::End, platform::keys::kEnd, '1'},
    };
    for (const Case& c : cases) {
        const CommandKey key = CommandKey::move(c.move);
        EXPECT_TRUE(key.matches(Key::extended(c.scan))) << int(c.scan);
        EXPECT_TRUE(key.matches(Key::plain(static_cast<std::uint8_t>(c.digit)))) << c.digit;
        EXPECT_FALSE(key.matches(Key::plain(c.scan))) << "the plain code " << int(c.scan) << " is a letter";
        EXPECT_FALSE(key.matches(Key::extended(static_cast<std::uint8_t>(c.digit)))) << c.digit;
        EXPECT_FALSE(key.matches(Key::plain('5')));
    }
}

TEST(WithMoves, EachMoveByBothItsKeysThenTheOtherEntries) {
    enum class Screen { Move, Help };
    // Each move in kListMoves becomes Screen::Move paired with that Move, so the screen handles
    // one command and reads the direction from the second member.
    constexpr auto kScreenTable = withMoves(Screen::Move, kListMoves,
                                            std::to_array<CommandEntry<Moving<Screen>>>({
                                                {CommandKey::letter('h'), {Screen::Help}},
                                            }));
    // Gives nothing both for a key without an entry and for a command that is no move. To tell
    // these apart, the checks on keys outside the list call commandFor directly.
    const auto moveOf = [&](Key key) -> std::optional<Move> {
        const std::optional<Moving<Screen>> command = commandFor(kScreenTable, key);
        if (!command || command->command != Screen::Move) return std::nullopt;
        return command->move;
    };
    EXPECT_EQ(moveOf(Key::extended(platform::keys::kUp)), Move::Up);
    EXPECT_EQ(moveOf(Key::plain('8')), Move::Up);
    EXPECT_EQ(moveOf(Key::extended(platform::keys::kPgDn)), Move::PageDown);
    EXPECT_EQ(moveOf(Key::plain('1')), Move::End);
    EXPECT_EQ(commandFor(kScreenTable, Key::extended(platform::keys::kLeft)), std::nullopt) << "not a list move";
    EXPECT_EQ(commandFor(kScreenTable, Key::plain('4')), std::nullopt);
    ASSERT_TRUE(commandFor(kScreenTable, Key::plain('H')));
    EXPECT_EQ(commandFor(kScreenTable, Key::plain('H'))->command, Screen::Help);
}

TEST(WaitForCommand, OtherKeysAndUnavailableCommandsAreWrong) {
    Harness h;
    h.platform.press({Key::plain('z'), Key::plain('h'), Key::extended(72)});
    Command command = Command::Help;
    h.run([&](Module& m) {
        // 'z' has no entry and 'h' gives Help, which the condition refuses, so there are two beeps
        // before the extended 72 gives Up. The variable starts as Help, the refused command, so
        // the check passes only if the wait assigned its result.
        command = waitForCommand(m, kTable, [](Command c) { return c != Command::Help; });
    });
    EXPECT_EQ(command, Command::Up);
    EXPECT_EQ(h.platform.beeps(), 2);
    // No place was passed, so the cursor waits at the default, row 24, column 45.
    EXPECT_EQ(h.module.console.screen().cursorRow, 24);
    EXPECT_EQ(h.module.console.screen().cursorColumn, 45);
}

TEST(WaitForCommand, WaitsWithTheCursorAtTheGivenPlace) {
    Harness h;
    h.platform.press({Key::plain('z'), Key::plain('h')});
    Command command = Command::Quit;
    h.run([&](Module& m) { command = waitForCommand(m, {19, 78}, kTable); });
    EXPECT_EQ(command, Command::Help);
    EXPECT_EQ(h.platform.beeps(), 1);
    EXPECT_EQ(h.module.console.screen().cursorRow, 19);
    EXPECT_EQ(h.module.console.screen().cursorColumn, 78);
}

TEST(WaitForEsc, EveryOtherKeyIsWrong) {
    Harness h;
    // Three wrong keys make three beeps. The 'y' behind Esc would add a fourth if the wait read on
    // after Esc.
    h.platform.press({Key::plain('x'), Key::plain(platform::keys::kEnter), Key::extended(platform::keys::kUp),
                      Key::plain(platform::keys::kEsc), Key::plain('y')});
    h.run([&](Module& m) { waitForEsc(m, {22, 79}); });
    EXPECT_EQ(h.platform.beeps(), 3);
    EXPECT_TRUE(h.module.escPressed);
    EXPECT_EQ(h.module.console.screen().cursorRow, 22);
    EXPECT_EQ(h.module.console.screen().cursorColumn, 79);
}

TEST(WaitForCommand, ShowsTheWrongKeyMessage) {
    Harness h;
    h.platform.press(Key::plain('z'));
    // The script runs out after one wrong key with the wait still open, so the message is still on
    // the screen to be read.
    h.run([&](Module& m) { waitForCommand(m, kTable); });
    EXPECT_EQ(messageShown(h), "Wrong key pressed, try again.");
}

}  // namespace
}  // namespace th::kit
