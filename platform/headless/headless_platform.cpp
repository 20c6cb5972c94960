/*
 * Runs a program without a screen or keyboard: keys come from a script, and the screen, printer
 * output and started programs are kept for a test to inspect. Each readKey flushes the screen,
 * then serves type-ahead, then due actions, then the next scripted key. Starting a program,
 * exiting and running out of script leave by exception, so the test has to catch them.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace th::platform {

namespace {

// "menu.exe" and "MENU" both become "MENU", so names compare equal with or without the extension.
// A bare ".EXE" is kept, as nothing would remain of it.
std::string withoutExe(std::string_view name) {
    std::string bare(name);
    for (char& c : bare) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (bare.size() > 4 && bare.ends_with(".EXE")) bare.resize(bare.size() - 4);
    return bare;
}

std::string rowOf(const ScreenBuffer& screen, int r) {
    std::string text;
    for (int column = 1; column <= kColumns; ++column) text += static_cast<char>(screen.at(r, column).ch);
    return text;
}

}  // namespace

// host_ is built from the member because the parameter has been moved from.
HeadlessPlatform::HeadlessPlatform(Settings settings)
    : settings_(std::move(settings)), host_(settings_), files_(host_) {}

HeadlessPlatform& HeadlessPlatform::type(std::string_view text) {
    for (char c : text) script_.push_back(Key::plain(static_cast<std::uint8_t>(c)));
    return *this;
}

HeadlessPlatform& HeadlessPlatform::press(Key key) {
    script_.push_back(key);
    return *this;
}

HeadlessPlatform& HeadlessPlatform::press(std::initializer_list<Key> keys) {
    script_.insert(script_.end(), keys.begin(), keys.end());
    return *this;
}

// Ties the action to the count of scripted keys read by then. With 2 read and 3 waiting it is
// stored under 5 and runs in the readKey that is about to take the sixth key.
HeadlessPlatform& HeadlessPlatform::meanwhile(std::function<void()> action) {
    actions_.emplace_back(keysRead_ + script_.size(), std::move(action));
    return *this;
}

HeadlessPlatform& HeadlessPlatform::typeAhead(std::string_view text) {
    for (char c : text) typeAhead_.push_back(Key::plain(static_cast<std::uint8_t>(c)));
    return *this;
}

Key HeadlessPlatform::readKey() {
    flush();
    // Once the session has ended, every further read repeats that key and the rest of the script
    // stays unread.
    if (sessionEnded_) return keys::kSessionEnd;
    // Type-ahead keys do not raise keysRead_, so they never shift the moment an action is due.
    if (!typeAhead_.empty()) {
        Key key = typeAhead_.front();
        typeAhead_.pop_front();
        return key;
    }
    for (auto it = actions_.begin(); it != actions_.end();) {
        if (it->first != keysRead_) {
            ++it;
            continue;
        }
        // Taken out of the list before it runs, so it cannot run a second time even if it throws.
        auto action = std::move(it->second);
        it = actions_.erase(it);
        action();
    }
    // Tested after the actions, so one of them can still supply the next key.
    if (script_.empty()) throw ScriptEnded{};
    Key key = script_.front();
    script_.pop_front();
    ++keysRead_;
    sessionEnded_ = key == keys::kSessionEnd;
    return key;
}

// Scripted keys are never handed out here; a poll sees only type-ahead or the end of the session.
std::optional<Key> HeadlessPlatform::pollKey() {
    if (sessionEnded_) return keys::kSessionEnd;
    if (typeAhead_.empty()) return std::nullopt;
    Key key = typeAhead_.front();
    typeAhead_.pop_front();
    return key;
}

void HeadlessPlatform::flushTypeAhead() { typeAhead_.clear(); }

std::string HeadlessPlatform::row(int r) const { return rowOf(screen_, r); }

std::string HeadlessPlatform::shownRow(int r) const { return rowOf(shown_, r); }

std::string HeadlessPlatform::text() const {
    std::string all;
    for (int r = 1; r <= kRows; ++r) {
        all += row(r);
        if (r < kRows) all += '\n';
    }
    return all;
}

std::uint8_t HeadlessPlatform::attribute(int r, int column) const { return screen_.at(r, column).attr; }

// Bit 7 of the attribute counts as 16 on top of the low four bits: 0x9E gives 14 + 16 = 30, while
// background() gives 1.
int HeadlessPlatform::foreground(int r, int column) const {
    std::uint8_t attr = attribute(r, column);
    return (attr & 0x0F) | ((attr & 0x80) ? 16 : 0);
}

int HeadlessPlatform::background(int r, int column) const { return (attribute(r, column) >> 4) & 0x07; }

bool HeadlessPlatform::rowContains(int r, std::string_view text) const {
    return row(r).find(text) != std::string::npos;
}

int HeadlessPlatform::printerWrite(std::string_view text) {
    // A set failure code is returned before anything is added to the printed text.
    if (printerFailure_) return printerFailure_;
    printed_ += text;
    return 0;
}

bool HeadlessPlatform::isMissing(std::string_view name) const {
    const std::string bare = withoutExe(name);
    return std::find(missing_.begin(), missing_.end(), bare) != missing_.end();
}

int HeadlessPlatform::findProgram(std::string_view name) { return isMissing(name) ? 53 : 0; }

int HeadlessPlatform::startProgram(std::string_view name) {
    // The start failure takes precedence over a missing program, and neither is recorded as
    // started.
    if (startFailure_) return startFailure_;
    if (isMissing(name)) return 53;
    // Recorded before the throw, so the list still shows the start after the program's stack has
    // unwound.
    started_.push_back(withoutExe(name));
    throw ProgramStarted{started_.back()};
}

// Takes no lock: it notes the path asked for and returns the preset holder.
long HeadlessPlatform::holdDataDirectory(std::string_view dataPath) {
    heldDataPath_ = dataPath;
    return dataHolder_;
}

void HeadlessPlatform::exitProgram(int status) { throw ProgramExited{status}; }

}  // namespace th::platform
