// The dialogues of the history screen's import (I) and export (O): the
// file name typed, the import's summary and confirmation, the question
// before an existing file is replaced.
//
// The name is a host file name or path as typed, of any length and case:
// relative to the working directory unless absolute, never mapped as the
// data files' DOS names are, and nothing expanded in it.
#pragma once

namespace th::entry {

struct HistorySession;

// Imports into the session's history once the user confirms the summary;
// true when the history took the rows (they are saved with the rest). The
// caller redraws the whole screen afterwards.
bool importCsv(HistorySession& session);

// Writes the history to a CSV file; an existing one is replaced only after
// a Yes. The caller redraws the command rows afterwards.
void exportCsv(HistorySession& session);

}  // namespace th::entry
