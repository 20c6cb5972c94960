// Drawing in the colour roles of the scheme in use.
#pragma once

#include <string_view>

namespace th::kit {

class Module;

// Every role but Highlight draws on the normal background; Message blinks
// where the scheme's message colour does, SteadyMessage never.
enum class Role { Normal, Key, Highlight, Message, SteadyMessage };

// Sets the console's colours to the role's.
void useRole(Module& module, Role role);

// Blanks the screen in the normal colours of the fallback scheme, white on
// black with a black border and the colour signal off: the screen as a
// program finds it and leaves it, whatever scheme is in use.
void clearToPlainScreen(Module& module);

// Prints the text in the role, at the cursor or at a position, and goes
// back to the normal colours.
void printInRole(Module& module, Role role, std::string_view text);
void printInRole(Module& module, Role role, int row, int column, std::string_view text);

}  // namespace th::kit
