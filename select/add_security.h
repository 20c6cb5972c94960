// Adding a security: its type, one question per data item of that type on
// the view screen, its price history files, and its place in the catalog.
#pragma once

namespace th::select {

struct Session;

// Runs the add sequence. Returns false when the catalog is full (only the
// message is shown); otherwise the whole stock select screen is to be
// redrawn, whether a security was added or not.
bool addSecurity(Session& session);

}  // namespace th::select
