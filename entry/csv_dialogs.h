// The dialogues of the history screen's import (I) and export (O): the
// file name typed, the import's summary and confirmation, the question
// before an existing file is replaced.
//
// The name is a data name as the suite maps it: a bare or relative name
// lies in the working directory (drive C:), a drive letter is the host
// directory its setting maps. It is not taken relative to the data path.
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
