// The screen of daily and weekly price input: thirteen securities to a
// page with their newest stored record and the prices of the chosen day,
// the selector, and the typing of close, high, low and volume.
#pragma once

namespace th::update {

struct InputSession;

// Runs the screen until the user leaves for the master menu (after the
// question whether to save what was typed).
[[noreturn]] void runInputScreen(InputSession& session);

}  // namespace th::update
