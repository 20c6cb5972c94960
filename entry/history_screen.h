// The history screen: a security's price records as a table, newest at
// the bottom, with correction, "no price" marking, import, export, help
// and the exit that saves.
#pragma once

namespace th::entry {

struct HistorySession;

[[noreturn]] void runHistoryScreen(HistorySession& session);

}  // namespace th::entry
