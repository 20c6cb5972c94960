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

}  // namespace th::entry
