// Command keys: each screen lists its commands in a table of {key,
// command}, and waitForCommand reads keys until one names a command.
//
//     constexpr auto kCommands = std::to_array<kit::CommandEntry<Command>>({
//         {kit::CommandKey::letter('h'), Command::Help},
//         {kit::CommandKey::plain(platform::keys::kEsc), Command::Quit},
//         {kit::CommandKey::move(kit::Move::PageUp), Command::Previous},
//     });
//     const Command command = kit::waitForCommand(module, kCommands);
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "kit/prompts.h"
#include "kit/screen_rows.h"
#include "platform/key.h"

namespace th::kit {

class Module;

// The moves of a selector or cursor, each made by an arrow or paging key
// and by the keypad digit that stands for it with NumLock on.
enum class Move { Left, Right, Up, Down, PageUp, PageDown, Home, End };

struct MoveKeys {
    std::uint8_t scan;   // the extended key
    std::uint8_t digit;  // the keypad digit
};

inline constexpr std::array<MoveKeys, 8> kMoveKeys{{
    {platform::keys::kLeft, '4'},
    {platform::keys::kRight, '6'},
    {platform::keys::kUp, '8'},
    {platform::keys::kDown, '2'},
    {platform::keys::kPgUp, '9'},
    {platform::keys::kPgDn, '3'},
    {platform::keys::kHome, '7'},
    {platform::keys::kEnd, '1'},
}};

constexpr const MoveKeys& keysOf(Move move) { return kMoveKeys[static_cast<std::size_t>(move)]; }

// A key as a command table names it: a letter in either case, a plain key
// (Esc, Tab, Enter), an extended key by its scan code, or a move by both
// of its keys.
class CommandKey {
public:
    static constexpr CommandKey letter(char c) { return {Kind::Letter, static_cast<std::uint8_t>(lowerCase(c))}; }
    static constexpr CommandKey plain(std::uint8_t code) { return {Kind::Plain, code}; }
    static constexpr CommandKey extended(std::uint8_t scan) { return {Kind::Extended, scan}; }
    static constexpr CommandKey move(Move which) { return {Kind::Move, static_cast<std::uint8_t>(which)}; }

    constexpr bool matches(platform::Key key) const {
        switch (kind_) {
            case Kind::Letter: return key.code == value_ || key.code == upperCase(static_cast<char>(value_));
            case Kind::Plain: return key == platform::Key::plain(value_);
            case Kind::Extended: return key == platform::Key::extended(value_);
            case Kind::Move: {
                const MoveKeys& keys = keysOf(static_cast<Move>(value_));
                return key == platform::Key::extended(keys.scan) || key == platform::Key::plain(keys.digit);
            }
        }
        return false;
    }

private:
    enum class Kind { Letter, Plain, Extended, Move };
    constexpr CommandKey(Kind kind, std::uint8_t value) : kind_(kind), value_(value) {}
    static constexpr char lowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static constexpr char upperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

    Kind kind_;
    std::uint8_t value_;
};

template <typename Command>
struct CommandEntry {
    CommandKey key;
    Command command;
};

template <typename Command, std::size_t N>
using CommandTable = std::array<CommandEntry<Command>, N>;

// The command of a table in which every move makes one command, carrying
// the move.
template <typename Command>
struct Moving {
    Command command;
    Move move = Move::Up;
};

// The moves of a list: up and down by a row or a page, and to either end.
inline constexpr std::array kListMoves{Move::Up, Move::Down, Move::PageUp, Move::PageDown, Move::Home, Move::End};
// Those and left and right.
inline constexpr std::array kAllMoves{Move::Left,   Move::Right,    Move::Up,   Move::Down,
                                      Move::PageUp, Move::PageDown, Move::Home, Move::End};

template <typename Command, std::size_t M, std::size_t N, std::size_t... I, std::size_t... J>
constexpr CommandTable<Moving<Command>, M + N> joinedMoves(Command command, const std::array<Move, M>& moves,
                                                           const CommandTable<Moving<Command>, N>& others,
                                                           std::index_sequence<I...>, std::index_sequence<J...>) {
    return {{{CommandKey::move(moves[I]), {command, moves[I]}}..., others[J]...}};
}

// A table that gives each of the moves its keys, as the command with that
// move, and then has the other entries.
template <typename Command, std::size_t M, std::size_t N>
constexpr CommandTable<Moving<Command>, M + N> withMoves(Command command, const std::array<Move, M>& moves,
                                                         const CommandTable<Moving<Command>, N>& others) {
    return joinedMoves(command, moves, others, std::make_index_sequence<M>{}, std::make_index_sequence<N>{});
}

// The command the table gives the key, if any; the first entry that
// matches wins.
template <typename Command, std::size_t N>
constexpr std::optional<Command> commandFor(const CommandTable<Command, N>& table, platform::Key key) {
    for (const CommandEntry<Command>& entry : table)
        if (entry.key.matches(key)) return entry.command;
    return std::nullopt;
}

// Where the cursor waits for a key.
struct KeyPlace {
    int row;
    int column;
};

// Where most screens wait for a command: behind "Press appropriate key for
// required function:" on the prompt row.
inline constexpr KeyPlace kCommandPlace{kPromptRow, 45};

// Shows the cursor at the place and waits for a key.
platform::Key waitKeyAt(Module& module, KeyPlace place);

// Waits at the place until a key names a command that `available` allows
// now; every other key gives "Wrong key pressed, try again.".
template <typename Command, std::size_t N, typename Available>
Command waitForCommand(Module& module, KeyPlace place, const CommandTable<Command, N>& table,
                       Available available) {
    for (;;) {
        const std::optional<Command> command = commandFor(table, waitKeyAt(module, place));
        if (command && available(*command)) return *command;
        wrongKey(module);
    }
}

template <typename Command, std::size_t N>
Command waitForCommand(Module& module, KeyPlace place, const CommandTable<Command, N>& table) {
    return waitForCommand(module, place, table, [](const Command&) { return true; });
}

// Waits at the place until Esc is pressed; every other key is wrong.
void waitForEsc(Module& module, KeyPlace place);

template <typename Command, std::size_t N, typename Available>
Command waitForCommand(Module& module, const CommandTable<Command, N>& table, Available available) {
    return waitForCommand(module, kCommandPlace, table, available);
}

template <typename Command, std::size_t N>
Command waitForCommand(Module& module, const CommandTable<Command, N>& table) {
    return waitForCommand(module, kCommandPlace, table);
}

}  // namespace th::kit
