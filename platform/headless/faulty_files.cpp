/*
 * Passes file operations on to the wrapped Files unless a test has arranged a failure. Operations
 * that change files first count down to a simulated kill, then look for an injected fault, and
 * only then reach the wrapped object. Operations on a handle carry no name, so successful opens
 * record one for the handle and close forgets it.
 */
#include "platform/headless/faulty_files.h"

#include "platform/dos_names.h"
#include "platform/error_codes.h"

namespace th::platform {
namespace {

// Both names must already be in upper case, as the comparison is exact; fileNamePart sees to that
// for the callers.
bool matches(std::string_view faultName, std::string_view fileName) {
    return faultName.empty() || faultName == fileName;
}

}  // namespace

// Zero times is dropped here because a stored count of 0 would never be used up: injected() erases
// a fault only when its count falls from 1 to 0.
void FaultyFiles::inject(Operation op, std::string name, int code, int times) {
    if (times == 0) return;
    faults_.push_back({op, fileNamePart(name), code, times});
}

int FaultyFiles::injected(Operation op, std::string_view name, std::string_view otherName) {
    std::string file = fileNamePart(name);
    std::string other = fileNamePart(otherName);
    // Faults are kept in the order of injection, so the first match is the oldest one.
    for (auto it = faults_.begin(); it != faults_.end(); ++it) {
        if (it->op != op && it->op != Operation::Any) continue;
        // Without a second name `other` is empty and matches only a fault for any file, which
        // `file` has matched already.
        if (!matches(it->name, file) && !matches(it->name, other)) continue;
        // Copied out first, since the erase below destroys the fault.
        int code = it->code;
        // With times 2 the first match leaves 1 and the second erases the fault. A negative count
        // is left alone, so that fault stays until clear().
        if (it->times > 0 && --it->times == 0) faults_.erase(it);
        return code;
    }
    return err::kOk;
}

// killBefore(3) stores 2: two changes pass, taking it to 1 and 0, and the third throws. The throw
// leaves -1, so changes made after Killed is caught go through again.
void FaultyFiles::countChange() {
    if (changesBeforeKill_ < 0) return;
    if (changesBeforeKill_-- == 0) throw Killed{};
}

std::string FaultyFiles::nameOf(FileHandle handle) const {
    auto it = names_.find(handle);
    // An unknown handle gets an empty name, which only a fault for any file matches.
    return it == names_.end() ? std::string() : it->second;
}

// A failed open has no handle to record, and its result passes through unchanged.
OpenResult FaultyFiles::remember(OpenResult opened, std::string_view name) {
    if (opened.error == err::kOk) names_[opened.handle] = fileNamePart(name);
    return opened;
}

OpenResult FaultyFiles::openRecords(Place place, std::string_view name, int recordLength) {
    if (int code = injected(Operation::Open, name)) return {code};
    return remember(inner_.openRecords(place, name, recordLength), name);
}

int FaultyFiles::length(FileHandle handle, std::int64_t& bytes) {
    if (int code = injected(Operation::Length, nameOf(handle))) return code;
    return inner_.length(handle, bytes);
}

int FaultyFiles::readRecord(FileHandle handle, std::int64_t n, std::span<std::uint8_t> out) {
    if (int code = injected(Operation::Read, nameOf(handle))) return code;
    return inner_.readRecord(handle, n, out);
}

int FaultyFiles::writeRecord(FileHandle handle, std::int64_t n, std::span<const std::uint8_t> data) {
    // Counted ahead of the fault check, so a write that fails by injection still uses up one
    // change of the countdown.
    countChange();
    if (int code = injected(Operation::Write, nameOf(handle))) return code;
    return inner_.writeRecord(handle, n, data);
}

OpenResult FaultyFiles::openText(Place place, std::string_view name) {
    if (int code = injected(Operation::Open, name)) return {code};
    return remember(inner_.openText(place, name), name);
}

int FaultyFiles::readLine(FileHandle handle, std::string& line, bool& atEnd) {
    if (int code = injected(Operation::ReadLine, nameOf(handle))) return code;
    return inner_.readLine(handle, line, atEnd);
}

int FaultyFiles::close(FileHandle handle) {
    // The name is needed for the match, so the lookup comes before the erase. The wrapped close
    // runs whatever the fault says, and the injected code wins over its result.
    int code = injected(Operation::Close, nameOf(handle));
    names_.erase(handle);
    int closed = inner_.close(handle);
    return code != err::kOk ? code : closed;
}

int FaultyFiles::readFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) {
    if (int code = injected(Operation::ReadFile, name)) return code;
    return inner_.readFile(place, name, out);
}

int FaultyFiles::readOwnFile(Place place, std::string_view name, std::vector<std::uint8_t>& out) {
    // Shares the ReadFile kind with readFile, so one limited fault is used up by whichever of the
    // two comes first.
    if (int code = injected(Operation::ReadFile, name)) return code;
    return inner_.readOwnFile(place, name, out);
}

int FaultyFiles::replaceFile(Place place, std::string_view name, std::span<const std::uint8_t> data) {
    countChange();
    if (int code = injected(Operation::Replace, name)) return code;
    return inner_.replaceFile(place, name, data);
}

int FaultyFiles::overwrite(Place place, std::string_view name, std::int64_t offset,
                           std::span<const std::uint8_t> data) {
    countChange();
    if (int code = injected(Operation::Overwrite, name)) return code;
    return inner_.overwrite(place, name, offset, data);
}

int FaultyFiles::overwriteUnsynced(Place place, std::string_view name, std::int64_t offset,
                                   std::span<const std::uint8_t> data) {
    countChange();
    // Faults for Overwrite cover this call too and share their count with overwrite().
    if (int code = injected(Operation::Overwrite, name)) return code;
    return inner_.overwriteUnsynced(place, name, offset, data);
}

int FaultyFiles::removeLeftovers(Place place, std::string_view directory) {
    return inner_.removeLeftovers(place, directory);
}

int FaultyFiles::remove(Place place, std::string_view name) {
    countChange();
    if (int code = injected(Operation::Remove, name)) return code;
    return inner_.remove(place, name);
}

int FaultyFiles::rename(Place place, std::string_view from, std::string_view to) {
    countChange();
    // One call uses up one time of a fault, even when both names match it.
    if (int code = injected(Operation::Rename, from, to)) return code;
    return inner_.rename(place, from, to);
}

}  // namespace th::platform
