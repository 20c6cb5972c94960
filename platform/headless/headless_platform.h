// A platform for tests: keys come from a script, the screen is read back as
// text and attributes, the date is fixed, program starts are recorded
// instead of executed, and file operations can be made to fail.
#pragma once

#include <deque>
#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/faulty_files.h"
#include "platform/host_files.h"
#include "platform/platform.h"
#include "platform/settings.h"

namespace th::platform {

// Thrown when a program asks for a key after the script has run out, so a
// test ends cleanly wherever the program is waiting.
struct ScriptEnded {};
// Thrown instead of replacing the process: the program has been started.
struct ProgramStarted {
    std::string name;
};
// Thrown instead of ending the process.
struct ProgramExited {
    int status = 0;
};

class HeadlessPlatform : public Platform {
public:
    // Files are found where the settings say (Sandbox::settings()).
    explicit HeadlessPlatform(Settings settings);

    // Keys: text is typed character by character; keys() appends any keys.
    HeadlessPlatform& type(std::string_view text);
    HeadlessPlatform& press(Key key);
    HeadlessPlatform& press(std::initializer_list<Key> keys);
    // Keys typed ahead: they are in the buffer before the program looks,
    // and a flushing wait discards them. By default scripted keys arrive
    // only when the program waits, so flushing never loses them.
    HeadlessPlatform& typeAhead(std::string_view text);
    std::size_t keysLeft() const { return script_.size(); }
    // Runs the action when the program asks for the key scripted next, as
    // a user who does something (swaps a diskette) before pressing it.
    HeadlessPlatform& meanwhile(std::function<void()> action);
    // Drops the keys not used yet, as after a program that was killed.
    void forgetKeys() {
        script_.clear();
        typeAhead_.clear();
        actions_.clear();
    }
    // Once keys::kSessionEnd is read, every later wait reads it again, as
    // on a terminal.

    // The screen as seen by the user.
    std::string row(int row) const;         // 80 characters (CP437 codes as bytes)
    std::string text() const;               // all 25 rows joined with '\n'
    std::uint8_t attribute(int row, int column) const;
    int foreground(int row, int column) const;  // 0-15, plus 16 when blinking
    int background(int row, int column) const;
    // True when the text appears on the row (anywhere).
    bool rowContains(int row, std::string_view text) const;
    // The row as the last flush showed it.
    std::string shownRow(int row) const;

    int beeps() const { return beeps_; }
    const std::vector<std::string>& startedPrograms() const { return started_; }
    // Names of programs that exist for findProgram/startProgram; by default
    // every program exists. A name given here without ".EXE".
    void setMissingPrograms(std::vector<std::string> names) { missing_ = std::move(names); }
    // Make the next program starts fail with this code (0 = succeed).
    void failProgramStarts(int code) { startFailure_ = code; }
    void setToday(CalendarDate date) { today_ = date; }
    void setColourDisplay(bool has) { colourDisplay_ = has; }
    const std::string& printed() const { return printed_; }
    void failPrinter(int code) { printerFailure_ = code; }
    int flushes() const { return flushes_; }

    FaultyFiles& faults() { return files_; }
    // Changes count at the next file operation.
    Settings& settings() { return settings_; }
    // Another session, of process `pid`, holds the directory.
    void lockWorkDirectory(long pid) { workHolder_ = pid; }
    void lockDataDirectory(long pid) { dataHolder_ = pid; }
    // The program was started by another of the same session, whose holds
    // on the directories it takes over.
    void startAsHandOver() { handedOver_ = true; }
    // The data path of the last holdDataDirectory.
    const std::string& heldDataPath() const { return heldDataPath_; }

    void flush() override {
        ++flushes_;
        shown_ = screen_;
    }
    Key readKey() override;
    std::optional<Key> pollKey() override;
    void flushTypeAhead() override;
    void beep() override { ++beeps_; }
    CalendarDate today() override { return today_; }
    std::uint32_t clockSeed() override { return 12345; }
    bool hasColourDisplay() override { return colourDisplay_; }
    std::int64_t freeMemory() override { return 1 << 20; }
    Files& files() override { return files_; }
    int printerWrite(std::string_view text) override;
    int printerClose() override { return printerFailure_; }
    int findProgram(std::string_view name) override;
    int startProgram(std::string_view name) override;
    long holdWorkDirectory() override { return workHolder_; }
    long holdDataDirectory(std::string_view dataPath) override;
    bool workDirectoryInherited() override { return handedOver_; }
    bool dataDirectoryInherited() override { return handedOver_; }
    [[noreturn]] void exitProgram(int status) override;

private:
    bool isMissing(std::string_view name) const;

    std::deque<Key> script_;
    std::size_t keysRead_ = 0;
    std::vector<std::pair<std::size_t, std::function<void()>>> actions_;  // by key number
    std::deque<Key> typeAhead_;
    Settings settings_;
    bool sessionEnded_ = false;
    HostFiles host_;
    FaultyFiles files_;
    std::vector<std::string> started_;
    std::vector<std::string> missing_;
    int startFailure_ = 0;
    CalendarDate today_{1991, 1, 4};
    bool colourDisplay_ = true;
    std::string printed_;
    int printerFailure_ = 0;
    int beeps_ = 0;
    int flushes_ = 0;
    ScreenBuffer shown_;
    long workHolder_ = 0;
    long dataHolder_ = 0;
    bool handedOver_ = false;
    std::string heldDataPath_;
};

// Keys by name for scripts.
namespace script {
inline constexpr Key kEnter = Key::plain(13);
inline constexpr Key kEsc = Key::plain(27);
inline constexpr Key kBackspace = Key::plain(8);
inline constexpr Key kUp = Key::extended(72);
inline constexpr Key kDown = Key::extended(80);
inline constexpr Key kLeft = Key::extended(75);
inline constexpr Key kRight = Key::extended(77);
inline constexpr Key kPgUp = Key::extended(73);
inline constexpr Key kPgDn = Key::extended(81);
inline constexpr Key kHome = Key::extended(71);
inline constexpr Key kEnd = Key::extended(79);
}  // namespace script

}  // namespace th::platform
