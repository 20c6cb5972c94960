// Keys, the message line and the standard prompts.
#pragma once

#include <initializer_list>
#include <string_view>

#include "platform/key.h"

namespace th::kit {

class Module;

inline constexpr std::string_view kWrongKey = "Wrong key pressed, try again.";
inline constexpr std::string_view kOutOfBlock = "Can't move out of the input block";

// Waits for a key (after emptying the type-ahead when flushing) and returns
// it; sets escPressed, hides the cursor and blanks a pending message. The
// session-end key never returns from here: it ends the session
// (session_end.h), and any wait during that end gets Esc.
platform::Key waitKey(Module& module, bool flushing = true);

// Message on row 25 in messageFg, with a beep; it stays until the next key.
void showMessage(Module& module, std::string_view text);
inline void wrongKey(Module& module) { showMessage(module, kWrongKey); }

// Blanks rows row-23 with 80 blanks and row 24 with 79.
void clearRows(Module& module, int row);

// What a file access is doing, on the progress row in the normal colours,
// shown at once (at most once a frame interval in a run of them).
void showProgress(Module& module, std::string_view text);

// A piece of prompt text: key names are shown in keyFg.
struct PromptPart {
    std::string_view text;
    bool isKey = false;
};
inline PromptPart key(std::string_view text) { return {text, true}; }
// The PC arrow characters, for prompts that name the arrow keys.
inline constexpr char kUpArrow = 24, kDownArrow = 25, kRightArrow = 26, kLeftArrow = 27;
inline PromptPart plain(std::string_view text) { return {text, false}; }
// Prints the parts at the cursor, keys in keyFg, the rest in normalFg.
void printPrompt(Module& module, std::initializer_list<PromptPart> parts);

enum class PressForm { ReturnToDos, Cancel };
// "Press Enter to continue, or Esc to ..." on row 24. Esc in the
// return-to-DOS form ends the program. Returns escPressed.
bool pressEnterOrEsc(Module& module, PressForm form);
// The same after blanking row 22 and asking on row 23 for the correct diskette.
bool pressEnterOrEscForDiskette(Module& module, PressForm form);
// Waits for Enter or Esc with the cursor where the caller's prompt ended;
// other keys give the wrong-key message. Returns escPressed.
bool waitEnterOrEsc(Module& module);

// The wait after a message that ends an operation: rows 22-24 blanked,
// the line `above` (if any) on row 23, "Press the Esc or Enter key ..." on
// row 24, and either key goes on.
void waitAfterMessage(Module& module, std::string_view above = {});

// Prints " (Y=Yes, N=No)?" at the cursor and waits for Y or N; returns
// true for Yes. Esc returns false with escPressed set.
bool askYesNo(Module& module);
// As askYesNo, with one more letter (either case) taken as a third answer
// that the question does not show; it is echoed as Y and N are.
enum class YesNoAnswer { Yes, No, Other };
YesNoAnswer askYesNoOr(Module& module, char otherLetter);
// Blanks the rows from firstRow, prints the question at row 24 column 1 and asks.
bool askYesNoAt(Module& module, int firstRow, std::string_view question);

}  // namespace th::kit
