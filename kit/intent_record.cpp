#include "kit/intent_record.h"

#include <algorithm>
#include <cstdio>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/values/data_file_name.h"
#include "platform/dos_names.h"
#include "platform/error_codes.h"
#include "platform/files.h"

namespace th::kit {
namespace {

namespace err = platform::err;
using platform::Place;

std::string recordName(const IntentPlace& place) { return dataFileName(place.dataPath, kIntentRecordName); }

std::string inDataDirectory(const IntentPlace& place, std::string_view bare) {
    return dataFileName(place.dataPath, bare);
}

// How a file looks, in a form that tells a rewrite apart: its length and a
// 64-bit FNV-1a hash, or "none" when it is missing. Nothing when the disk
// cannot tell.
std::optional<std::string> fileState(const IntentPlace& place, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    switch (place.files.readFile(Place::Data, name, bytes)) {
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
bool perform(const IntentPlace& place, const IntentStep& step) {
    platform::Files& files = place.files;
    const std::string first = inDataDirectory(place, step.first);
    const std::string second = step.second.empty() ? std::string() : inDataDirectory(place, step.second);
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

// Completes or undoes one operation; false when the disk refused a step.
bool completeOrUndo(const IntentPlace& place, const IntentLayout& operation) {
    bool decided = false;
    if (operation.decidingState != kGivenUpState) {
        const std::optional<std::string> state = fileState(place, inDataDirectory(place, operation.decidingFile));
        if (!state) return false;
        decided = *state != operation.decidingState;
    }
    const auto done = [&](const IntentStep& step) { return step.isUndone() == decided || perform(place, step); };
    // Undone newest first; completed in order.
    return decided ? std::all_of(operation.steps.begin(), operation.steps.end(), done)
                   : std::all_of(operation.steps.rbegin(), operation.steps.rend(), done);
}

// The operations of the stored record: none when there is none, nothing
// when the disk could not tell. A record that does not read as one names
// nothing that could be done.
std::optional<std::vector<IntentLayout>> storedOperations(const IntentPlace& place, const std::string& name) {
    std::vector<std::uint8_t> bytes;
    const int read = place.files.readOwnFile(Place::Data, name, bytes);
    if (read == err::kFileNotFound) return std::vector<IntentLayout>{};
    if (read != err::kOk) return std::nullopt;
    return parseIntent(std::string(bytes.begin(), bytes.end())).value_or(std::vector<IntentLayout>{});
}

// Acts on the operations of the record left behind, newest first, and
// removes it. When the disk refuses a step the record stays for a later
// start to try again.
void completeOrUndoAll(const IntentPlace& place, const std::string& name) {
    const std::optional<std::vector<IntentLayout>> operations = storedOperations(place, name);
    if (!operations) return;
    for (auto it = operations->rbegin(); it != operations->rend(); ++it)
        if (!completeOrUndo(place, *it)) return;
    (void)removeIfThere(place.files, name);
}

IntentPlace placeOf(Module& module) { return {module.platform.files(), module.control.dataPath()}; }

}  // namespace

// The deciding file is looked at once, before the operation's first step,
// and the record of operations still pending is kept to be written again.
IntentRecord::IntentRecord(platform::Files& files, std::string_view dataPath, std::string_view decidingFile)
    : place_{files, std::string(dataPath)},
      decidingState_(fileState(place_, std::string(decidingFile))),
      earlier_(storedOperations(place_, recordName(place_))) {
    record_.decidingFile = platform::fileNamePart(decidingFile);
    if (decidingState_) record_.decidingState = *decidingState_;
}

IntentRecord::IntentRecord(Module& module, std::string_view decidingFile)
    : IntentRecord(module.platform.files(), module.control.dataPath(), decidingFile) {
    module_ = &module;
    module.operationUnderWay = true;
}

IntentRecord::~IntentRecord() {
    if (module_ != nullptr) module_->operationUnderWay = false;
}

bool IntentRecord::willCreate(std::string_view file) { return add(IntentStep::Kind::Create, file); }

bool IntentRecord::willRename(std::string_view from, std::string_view to) {
    return add(IntentStep::Kind::Rename, from, to);
}

bool IntentRecord::thenRemove(std::string_view file) { return add(IntentStep::Kind::Remove, file); }

bool IntentRecord::thenMoveOver(std::string_view from, std::string_view to) {
    return add(IntentStep::Kind::Move, from, to);
}

bool IntentRecord::willReplaceBy(std::string_view interim, std::string_view file) {
    const std::string from = platform::fileNamePart(interim);
    return add(
        {{IntentStep::Kind::Create, from, {}}, {IntentStep::Kind::Move, from, platform::fileNamePart(file)}});
}

bool IntentRecord::add(IntentStep::Kind kind, std::string_view first, std::string_view second) {
    return add(
        {{kind, platform::fileNamePart(first), second.empty() ? std::string() : platform::fileNamePart(second)}});
}

// Without the deciding file's state, or the earlier operations, no record
// could tell the next start what to do: the step is refused.
bool IntentRecord::add(std::vector<IntentStep> steps) {
    if (!refused_) {
        record_.steps.insert(record_.steps.end(), steps.begin(), steps.end());
        refused_ = !decidingState_ || !earlier_ || !write();
        if (refused_ && module_ != nullptr) {
            showMessage(*module_, kIntentNotWritten);
            waitAfterMessage(*module_);
        }
    }
    return !refused_;
}

bool IntentRecord::write() {
    std::vector<IntentLayout> operations = earlier_.value_or(std::vector<IntentLayout>{});
    if (!record_.steps.empty()) operations.push_back(record_);
    platform::Files& files = place_.files;
    if (operations.empty()) return removeIfThere(files, recordName(place_));
    const std::string text = intentText(operations);
    return files.replaceFile(Place::Data, recordName(place_),
                             std::vector<std::uint8_t>(text.begin(), text.end())) == err::kOk;
}

void IntentRecord::finish() {
    if (record_.steps.empty() || (refused_ && !earlier_)) return;
    record_.steps.clear();
    (void)write();
}

void IntentRecord::undo() {
    // A refused step was never taken; the ones before it were.
    if (refused_) record_.steps.pop_back();
    record_.decidingState = std::string(kGivenUpState);
    if (completeOrUndo(place_, record_)) return finish();
    if (decidingState_ && earlier_) (void)write();
}

void recoverInterruptedOperation(Module& module) {
    const IntentPlace place = placeOf(module);
    completeOrUndoAll(place, recordName(place));
}

}  // namespace th::kit
