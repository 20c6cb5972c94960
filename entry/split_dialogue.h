// The history screen's adjustment for a split or a distribution (A): the
// ex-date and the factor asked, the records of each file that change
// shown, and after a Yes both the daily and the weekly file of the
// security adjusted and written.
#pragma once

namespace th::entry {

struct HistorySession;

// True when the files were adjusted: the session's history is the one
// written, with whatever was changed before. The caller redraws the
// screen afterwards.
bool adjustForSplitDialogue(HistorySession& session);

}  // namespace th::entry
