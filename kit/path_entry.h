// A host file name or path typed at the cursor, as the host spells it:
// its case kept, any printable character, as long as a host path may be.
// The highlighted field scrolls to keep the end of a longer text in view;
// Backspace is the only editing key.
#pragma once

#include <optional>
#include <string>

namespace th::kit {

class Module;

inline constexpr int kLongestPath = 4095;

// The text typed into a field of `width` columns; nothing after Esc or
// Enter on an empty field. Leading and trailing blanks are cut.
std::optional<std::string> enterPath(Module& module, int width);

}  // namespace th::kit
