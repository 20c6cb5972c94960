#include "kit/intent_record.h"

#include <cstdio>
#include <sstream>

#include "kit/module.h"
#include "kit/values/data_file_name.h"
#include "platform/dos_names.h"
#include "platform/error_codes.h"
#include "platform/files.h"

namespace th::kit {
namespace {

namespace err = platform::err;
using platform::Place;

constexpr std::string_view kFirstLine = "TALLYHORN INTENT 1";

std::string recordName(const Module& module) { return dataFileName(module.control.dataPath(), kIntentRecordName); }

std::string inDataDirectory(const Module& module, std::string_view bare) {
    return dataFileName(module.control.dataPath(), bare);
}

// How a file looks, in a form that tells a rewrite apart: its length and a
// 64-bit FNV-1a hash, or "none" when it is missing. Nothing when the disk
// cannot tell.
std::optional<std::string> fileState(Module& module, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    switch (module.platform.files().readFile(Place::Data, name, bytes)) {
        case err::kOk: break;
        case err::kFileNotFound: return "none";
        default: return std::nullopt;
    }
    std::uint64_t hash = 14695981039346656037ull;
    for (std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    char text[48];
    std::snprintf(text, sizeof text, "%zu:%016llx", bytes.size(), static_cast<unsigned long long>(hash));
    return std::string(text);
}

// Removes a file; true when it is gone or was never there.
bool removeIfThere(platform::Files& files, const std::string& name) {
    const int error = files.remove(Place::Data, name);
    return error == err::kOk || error == err::kFileNotFound;
}

// Renames unless the source is gone or the target taken: the step was done
// already, or was skipped when the operation ran.
bool renameIfThere(platform::Files& files, const std::string& from, const std::string& to) {
    const int error = files.rename(Place::Data, from, to);
    return error == err::kOk || error == err::kFileNotFound || error == err::kFileExists;
}

bool exists(platform::Files& files, const std::string& name) {
    std::vector<std::uint8_t> ignored;
    return files.readFile(Place::Data, name, ignored) == err::kOk;
}

struct Step {
    std::string when;  // "UNDO" or "THEN"
    std::string kind;  // "CREATE", "RENAME", "REMOVE", "MOVE"
    std::string first;
    std::string second;
};

std::optional<Step> parseStep(const std::string& line) {
    std::istringstream in(line);
    Step step;
    in >> step.when >> step.kind >> step.first >> step.second;
    const bool twoNames = step.kind == "RENAME" || step.kind == "MOVE";
    const bool known = (step.when == "UNDO" && (step.kind == "CREATE" || step.kind == "RENAME")) ||
                       (step.when == "THEN" && (step.kind == "REMOVE" || step.kind == "MOVE"));
    if (!known || !platform::isValidComponent(step.first)) return std::nullopt;
    if (twoNames != !step.second.empty()) return std::nullopt;
    if (twoNames && !platform::isValidComponent(step.second)) return std::nullopt;
    return step;
}

// Performs one step of a recovery; false when the disk refused it.
bool perform(Module& module, const Step& step) {
    platform::Files& files = module.platform.files();
    const std::string first = inDataDirectory(module, step.first);
    const std::string second = step.second.empty() ? std::string() : inDataDirectory(module, step.second);
    if (step.kind == "CREATE" || step.kind == "REMOVE") return removeIfThere(files, first);
    if (step.kind == "RENAME") return renameIfThere(files, second, first);
    // MOVE: once the source is gone, the move is done.
    if (!exists(files, first)) return true;
    return removeIfThere(files, second) && renameIfThere(files, first, second);
}

// Reads the record left by an interrupted operation and acts on it; false
// when something must wait for a later start.
bool completeOrUndo(Module& module, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    const int read = module.platform.files().readOwnFile(Place::Data, name, bytes);
    if (read == err::kFileNotFound) return true;
    if (read != err::kOk) return false;
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    std::string line, word, decidingFile, recordedState;
    std::getline(in, line);
    std::getline(in, word, ' ');
    in >> decidingFile >> recordedState;
    std::vector<Step> undo, then;
    bool valid = line == kFirstLine && word == "DECIDE" && platform::isValidComponent(decidingFile);
    std::getline(in, line);
    while (valid && std::getline(in, line)) {
        const std::optional<Step> step = parseStep(line);
        valid = step.has_value();
        if (valid) (step->when == "UNDO" ? undo : then).push_back(*step);
    }
    // A record that does not read as one names nothing that could be done.
    if (valid) {
        const std::optional<std::string> state = fileState(module, inDataDirectory(module, decidingFile));
        if (!state) return false;
        if (*state == recordedState) {
            for (auto it = undo.rbegin(); it != undo.rend(); ++it)
                if (!perform(module, *it)) return false;
        } else {
            for (const Step& step : then)
                if (!perform(module, step)) return false;
        }
    }
    return removeIfThere(module.platform.files(), name);
}

}  // namespace

// The deciding file is looked at once, before the operation's first step.
IntentRecord::IntentRecord(Module& module, std::string_view decidingFile)
    : module_(module), decidingFile_(decidingFile), decidingState_(fileState(module, decidingFile_)) {
    module_.operationUnderWay = true;
}

IntentRecord::~IntentRecord() { module_.operationUnderWay = false; }

void IntentRecord::willCreate(std::string_view file) { add("UNDO CREATE " + platform::fileNamePart(file)); }

void IntentRecord::willRename(std::string_view from, std::string_view to) {
    add("UNDO RENAME " + platform::fileNamePart(from) + " " + platform::fileNamePart(to));
}

void IntentRecord::thenRemove(std::string_view file) { add("THEN REMOVE " + platform::fileNamePart(file)); }

void IntentRecord::thenMoveOver(std::string_view from, std::string_view to) {
    add("THEN MOVE " + platform::fileNamePart(from) + " " + platform::fileNamePart(to));
}

void IntentRecord::add(std::string line) {
    if (!decidingState_) return;
    if (lines_.empty()) {
        lines_.push_back(std::string(kFirstLine));
        lines_.push_back("DECIDE " + platform::fileNamePart(decidingFile_) + " " + *decidingState_);
    }
    lines_.push_back(std::move(line));
    write();
}

// A record that cannot be written leaves the one before it, which names
// fewer steps: the newest then goes unprotected, as without any record.
void IntentRecord::write() {
    std::string text;
    for (const std::string& line : lines_) text += line + "\n";
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    (void)module_.platform.files().replaceFile(Place::Data, recordName(module_), bytes);
}

void IntentRecord::finish() {
    if (lines_.empty()) return;
    (void)module_.platform.files().remove(Place::Data, recordName(module_));
    lines_.clear();
}

// Temporary files are left only by a program that ended during a write,
// which ends its session too; so the sweep falls to the first program of a
// session that holds the directory, and a hand-over need not read it.
void recoverInterruptedOperation(Module& module) {
    if (!completeOrUndo(module, recordName(module))) return;
    platform::Platform& platform = module.platform;
    platform::Files& files = platform.files();
    if (!platform.dataDirectoryInherited())
        (void)files.removeLeftovers(Place::Data, dataFileName(module.control.dataPath(), ""));
    if (!platform.workDirectoryInherited()) (void)files.removeLeftovers(Place::Work, "");
}

}  // namespace th::kit
