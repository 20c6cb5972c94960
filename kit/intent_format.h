// The layout of the intent record "QXINTENT.$$$" (intent_record.h): lines
// of text, the first "TALLYHORN INTENT 1", then each operation not yet
// finished, oldest first: a "DECIDE" line with the deciding file's name and
// how it looked, then one line per step, each "UNDO" or "THEN", its kind
// and the bare names it acts on. No file, no screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace th::kit {

inline constexpr std::string_view kIntentRecordName = "QXINTENT.$$$";

struct IntentStep {
    enum class Kind {
        Create,  // UNDO CREATE file: undone by removing it
        Rename,  // UNDO RENAME from to: undone by renaming it back
        Remove,  // THEN REMOVE file
        Move,    // THEN MOVE from to: to removed first
    };
    Kind kind = Kind::Create;
    std::string first;   // the file, or the one renamed or moved
    std::string second;  // the new name of a rename or move; empty else

    // A step before the deciding write, undone when that write never came.
    bool isUndone() const { return kind == Kind::Create || kind == Kind::Rename; }
};

// The state of a deciding file whose write was given up: the steps before
// it are undone, whatever the file holds by then.
inline constexpr std::string_view kGivenUpState = "UNDO";

// One operation of the record.
struct IntentLayout {
    std::string decidingFile;       // bare name
    std::string decidingState;      // how it looked before the first step, or kGivenUpState
    std::vector<IntentStep> steps;  // in the order they are taken
};

std::string intentText(const std::vector<IntentLayout>& operations);

// Nothing for a text that does not read as a record of at least one
// operation, or names a step or a file name no record holds: such a record
// names nothing to be done.
std::optional<std::vector<IntentLayout>> parseIntent(std::string_view text);

}  // namespace th::kit
