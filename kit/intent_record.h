// Operations on several data files (a security added with its price
// history files, a symbol change with their renames, a resize, a delete)
// made whole again after an interruption at any point: a kill, a hang,
// a power cut.
//
// Such an operation has one write that decides it: the rewrite of the file
// that lists the others (the catalog). Before its first file operation the
// operation records, in a small file of the data directory, how that file
// looked and each step it takes: steps before the deciding write with how
// each is undone, steps after it that complete the operation. The record
// is written and flushed before each step it names, and the operation's
// part of it removed at the end. The next start of a program that writes
// the data directory finds the operations left behind: where the deciding
// file is as it was, the steps taken are undone, newest first; where it
// has changed, the steps that complete the operation are done. Every step
// may be done again without harm.
//
// A deciding write that is given up undoes the steps at once; what the
// disk refuses then stays in the record, marked to be undone whatever the
// deciding file holds later. The record keeps every operation not yet
// finished, so a later one never writes over an earlier one's steps.
//
// No step is taken unprotected: where the record cannot be written (a
// full or write-protected disk) the step is refused with kIntentNotWritten,
// and the operation undoes what it did and stops.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kit/intent_format.h"

namespace th::platform {
class Files;
}

namespace th::kit {

class Module;

// The files of the data directory an operation works in.
struct IntentPlace {
    platform::Files& files;
    std::string dataPath;
};

inline constexpr std::string_view kIntentNotWritten = "Can't write QXINTENT.$$$, nothing done.";

class IntentRecord {
public:
    // Names are data file names as the operation uses them (path + name);
    // all lie in the data directory.
    // While one exists the module's operationUnderWay is set: the files are
    // between two states, which a session's end leaves to the next start.
    IntentRecord(Module& module, std::string_view decidingFile);
    // For a program without a screen: a refused step shows nothing, the
    // caller says why it stops.
    IntentRecord(platform::Files& files, std::string_view dataPath, std::string_view decidingFile);
    ~IntentRecord();
    IntentRecord(const IntentRecord&) = delete;
    IntentRecord& operator=(const IntentRecord&) = delete;

    // Each names its step in the record, to be taken once it returns true.
    // False when the record could not be written (kIntentNotWritten has
    // been shown and Enter or Esc pressed; every later step is refused
    // too): the step must not be taken, and the operation undoes what it
    // did.
    // Before the deciding write: a file about to be created (undone by
    // removing it) or renamed (undone by renaming it back).
    [[nodiscard]] bool willCreate(std::string_view file);
    [[nodiscard]] bool willRename(std::string_view from, std::string_view to);
    // After the deciding write: a file to be removed, or moved over
    // another (which is removed first). Named before the deciding write.
    [[nodiscard]] bool thenRemove(std::string_view file);
    [[nodiscard]] bool thenMoveOver(std::string_view from, std::string_view to);
    // New contents of `file` written beside it under `interim` before the
    // deciding write and moved over it after: willCreate and thenMoveOver
    // in one write of the record.
    [[nodiscard]] bool willReplaceBy(std::string_view interim, std::string_view file);

    // Whether a step was refused.
    bool refused() const { return refused_; }

    // The operation is over: its part of the record goes. (One that cannot
    // be removed is met again at the next start.)
    void finish();
    // The deciding write was given up, or never came: the steps before it
    // are undone now, newest first, and the operation is over. A step the
    // disk refuses stays for the next start to undo.
    void undo();

private:
    bool add(IntentStep::Kind kind, std::string_view first, std::string_view second = {});
    bool add(std::vector<IntentStep> steps);
    // The record as it is to stand: the earlier operations, then this one
    // while it has steps; none at all removes the file.
    bool write();

    IntentPlace place_;
    Module* module_ = nullptr;                  // whose operationUnderWay is set, and who is told of a refusal
    std::optional<std::string> decidingState_;  // none when the disk could not tell
    std::optional<std::vector<IntentLayout>> earlier_;  // none when the stored record could not be read
    IntentLayout record_;                               // this operation, as written
    bool refused_ = false;
};

// At the start of a program that writes the data directory: completes or
// undoes what an interrupted operation left. Nothing is shown; what cannot
// be done now (a drive that is not ready) is left for a later start.
void recoverInterruptedOperation(Module& module);

}  // namespace th::kit
