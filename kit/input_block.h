// The line editor every typed entry goes through: a highlighted field at
// the cursor, filled from the left, upper-cased, Backspace as the only
// editing key.
#pragma once

namespace th::kit {

class Module;

struct InputBlockState {
    int row = 1;
    int column = 1;  // the margin cell before the first character
    int length = 0;  // maximum number of characters
    int position = 1;  // index of the next character, 1 to length + 1
};

// Opens a new block of n characters at the cursor and runs it until Enter
// or Esc. Returns -1 after Esc, else the number of characters typed (0 for
// Enter alone); the text is in the first n positions of module.work, blanks
// where nothing was typed. n is cut to the work buffer's size. Keys typed
// ahead are taken as input.
int inputBlock(Module& module, int n);
// Continues the last block with its text and position, after the caller
// has shown a message about the text.
int resumeInputBlock(Module& module);

}  // namespace th::kit
