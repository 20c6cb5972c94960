// Deleting the selected security in up to three confirmed steps: its daily
// price history file, its weekly one, and its catalog entry.
#pragma once

namespace th::select {

struct Session;

// Returns false when there is nothing to delete (only the message is
// shown); otherwise rows 19-25 of the stock select screen are to be
// redrawn.
bool deleteSecurity(Session& session);

}  // namespace th::select
