#include "kit/intent_record.h"

#include <algorithm>
#include <cstdio>

#include "kit/module.h"
#include "kit/values/data_file_name.h"
#include "platform/dos_names.h"
#include "platform/error_codes.h"
#include "platform/files.h"

namespace th::kit {
namespace {

namespace err = platform::err;
using platform::Place;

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

// Performs one step of a recovery; false when the disk refused it.
bool perform(Module& module, const IntentStep& step) {
    platform::Files& files = module.platform.files();
    const std::string first = inDataDirectory(module, step.first);
    const std::string second = step.second.empty() ? std::string() : inDataDirectory(module, step.second);
    switch (step.kind) {
        case IntentStep::Kind::Create:
        case IntentStep::Kind::Remove: return removeIfThere(files, first);
        case IntentStep::Kind::Rename: return renameIfThere(files, second, first);
        case IntentStep::Kind::Move: break;
    }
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
    // A record that does not read as one names nothing that could be done.
    if (const std::optional<IntentLayout> record = parseIntent(std::string(bytes.begin(), bytes.end()))) {
        const std::optional<std::string> state = fileState(module, inDataDirectory(module, record->decidingFile));
        if (!state) return false;
        const bool decided = *state != record->decidingState;
        const auto done = [&](const IntentStep& step) {
            return step.isUndone() == decided || perform(module, step);
        };
        // Undone newest first; completed in order.
        if (decided ? !std::all_of(record->steps.begin(), record->steps.end(), done)
                    : !std::all_of(record->steps.rbegin(), record->steps.rend(), done))
            return false;
    }
    return removeIfThere(module.platform.files(), name);
}

}  // namespace

// The deciding file is looked at once, before the operation's first step.
IntentRecord::IntentRecord(Module& module, std::string_view decidingFile)
    : module_(module), decidingState_(fileState(module, std::string(decidingFile))) {
    module_.operationUnderWay = true;
    record_.decidingFile = platform::fileNamePart(decidingFile);
    if (decidingState_) record_.decidingState = *decidingState_;
}

IntentRecord::~IntentRecord() { module_.operationUnderWay = false; }

void IntentRecord::willCreate(std::string_view file) { add(IntentStep::Kind::Create, file); }

void IntentRecord::willRename(std::string_view from, std::string_view to) {
    add(IntentStep::Kind::Rename, from, to);
}

void IntentRecord::thenRemove(std::string_view file) { add(IntentStep::Kind::Remove, file); }

void IntentRecord::thenMoveOver(std::string_view from, std::string_view to) {
    add(IntentStep::Kind::Move, from, to);
}

// A record that cannot be written leaves the one before it, which names
// fewer steps: the newest then goes unprotected, as without any record.
void IntentRecord::add(IntentStep::Kind kind, std::string_view first, std::string_view second) {
    if (!decidingState_) return;
    record_.steps.push_back(
        {kind, platform::fileNamePart(first), second.empty() ? std::string() : platform::fileNamePart(second)});
    const std::string text = intentText(record_);
    const std::vector<std::uint8_t> bytes(text.begin(), text.end());
    (void)module_.platform.files().replaceFile(Place::Data, recordName(module_), bytes);
}

void IntentRecord::finish() {
    if (record_.steps.empty()) return;
    (void)module_.platform.files().remove(Place::Data, recordName(module_));
    record_.steps.clear();
}

void recoverInterruptedOperation(Module& module) { (void)completeOrUndo(module, recordName(module)); }

}  // namespace th::kit
