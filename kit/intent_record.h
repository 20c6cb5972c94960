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
// is written and flushed before each step it names and removed at the end.
// The next start of a program that writes the data directory finds a
// record left behind: if the deciding file is as it was, the steps taken
// are undone, newest first; if it has changed, the steps that complete the
// operation are done. Every step may be done again without harm.
//
// The record is a help, never a condition: where it cannot be written (a
// full disk) the operation goes on without it, as before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "kit/intent_format.h"

namespace th::kit {

class Module;

class IntentRecord {
public:
    // Names are data file names as the operation uses them (path + name);
    // all lie in the data directory.
    // While one exists the module's operationUnderWay is set: the files are
    // between two states, which a session's end leaves to the next start.
    IntentRecord(Module& module, std::string_view decidingFile);
    ~IntentRecord();
    IntentRecord(const IntentRecord&) = delete;
    IntentRecord& operator=(const IntentRecord&) = delete;

    // Before the deciding write: a file about to be created (undone by
    // removing it) or renamed (undone by renaming it back).
    void willCreate(std::string_view file);
    void willRename(std::string_view from, std::string_view to);
    // After the deciding write: a file to be removed, or moved over
    // another (which is removed first). Named before the deciding write.
    void thenRemove(std::string_view file);
    void thenMoveOver(std::string_view from, std::string_view to);

    // The operation is over, whatever its outcome: the record goes. (One
    // that cannot be removed is met again at the next start.)
    void finish();

private:
    void add(IntentStep::Kind kind, std::string_view first, std::string_view second = {});

    Module& module_;
    std::optional<std::string> decidingState_;  // none when the disk could not tell
    IntentLayout record_;                       // as written
};

// At the start of a program that writes the data directory: completes or
// undoes what an interrupted operation left. Nothing is shown; what cannot
// be done now (a drive that is not ready) is left for a later start.
void recoverInterruptedOperation(Module& module);

}  // namespace th::kit
