// Reading and writing the control file, the hand-over to the start-up
// program and the colour scheme.
#pragma once

namespace th::kit {

class Module;

// Loads the control record and consumes its command letter on disk. Does not
// return when the file is missing or defective or holds no hand-over (the
// start-up program is started instead) or when the user leaves to DOS.
void readControlFile(Module& module);
// Rewrites the control file from the record in memory, asking for the right
// diskette until it succeeds or the user leaves to DOS.
void writeControlFile(Module& module);
// Starts QX3 in white on black; never returns.
[[noreturn]] void startStartupProgram(Module& module);
// Sets the colour roles and the screen mode from byte 19.
void applyColourScheme(Module& module);
// Sets the roles to the fallback colours and clears the screen.
void applyFallbackColours(Module& module);

}  // namespace th::kit
