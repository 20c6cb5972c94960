// Writing the changed price history back: the whole file replaced at once,
// after the catalog has shown that the data diskette is still the one the
// program started with.
#pragma once

namespace th::entry {

struct HistorySession;

enum class HistorySave {
    Saved,     // written, or nothing had changed
    NotSaved,  // no room, a wrong diskette given up, or Esc at a prompt: the file is as it was
};

HistorySave saveHistory(HistorySession& session);

// What follows every save of the shown history, however it was written:
// the catalog's current price from the newest daily close, and the weekly
// records asked for at an import.
void afterHistorySaved(HistorySession& session);

}  // namespace th::entry
