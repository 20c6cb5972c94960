// The rows of the 80x25 screen that every program uses the same way.
#pragma once

namespace th::kit {

// Row 25: messages on its first 40 columns, blanked by the next key.
inline constexpr int kMessageRow = 25;
// Row 24: prompts, questions and the input block; row 23 holds the line
// that a prompt on row 24 needs above it.
inline constexpr int kPromptRow = 24;
inline constexpr int kPromptAboveRow = 23;
// Row 22: what a file access is doing ("Reading ...", "Writing ...").
inline constexpr int kProgressRow = 22;

}  // namespace th::kit
