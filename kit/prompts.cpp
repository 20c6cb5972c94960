/*
 * Turns key presses into answers and runs the message line they share. The waits here go through
 * waitKey, which leaves its result in module.escPressed and blanks the message that showMessage
 * marked as pending in module.messageLineClear. A prompt prints its text, notes the cursor
 * position and loops there until a key answers it.
 */
#include "kit/prompts.h"

#include <string>

#include "kit/module.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/session_end.h"

namespace th::kit {
namespace {

constexpr int kMessageWidth = 40;

// Prints at a position in the normal colours and keeps the console's
// cursor and colours as they were.
void printNormalAt(Module& module, int row, int column, std::string_view text) {
    Console& console = module.console;
    const int oldRow = console.row(), oldColumn = console.column();
    const int oldFg = console.foreground(), oldBg = console.background();
    useRole(module, Role::Normal);
    console.printAt(row, column, text);
    console.setColours(oldFg, oldBg);
    console.locate(oldRow, oldColumn);
}

}  // namespace

platform::Key waitKey(Module& module, bool flushing) {
    if (flushing) module.platform.flushTypeAhead();
    platform::Key key = module.platform.readKey();
    // The first session-end key runs endSession, which does not return. A wait made while that
    // save runs finds sessionEnding set and goes on with Esc, so the save is not started twice.
    if (key == platform::keys::kSessionEnd) {
        if (!module.sessionEnding) endSession(module);
        key = platform::Key::plain(platform::keys::kEsc);
    }
    // Set anew by each wait, so a caller must test it before the next one.
    module.escPressed = key == platform::Key::plain(27);
    module.console.hideCursor();
    // This comes after the key is read, so the message stays in view until then.
    if (!module.messageLineClear) {
        printNormalAt(module, kMessageRow, 1, std::string(kMessageWidth, ' '));
        module.messageLineClear = true;
    }
    return key;
}

void showMessage(Module& module, std::string_view text) {
    Console& console = module.console;
    // Saved here too, because printing the message moves the cursor after printNormalAt has put it
    // back. The colours are not restored: they end as Normal.
    const int oldRow = console.row(), oldColumn = console.column();
    // The field is blanked first, so a message shown over a longer one
    // keeps none of its tail.
    printNormalAt(module, kMessageRow, 1, std::string(kMessageWidth, ' '));
    useRole(module, Role::Message);
    console.printAt(kMessageRow, 1, text.substr(0, kMessageWidth));
    useRole(module, Role::Normal);
    console.locate(oldRow, oldColumn);
    module.messageLineClear = false;
    module.platform.beep();
}

void clearRows(Module& module, int row) {
    Console& console = module.console;
    useRole(module, Role::Normal);
    // With row 24 the loop does nothing and only the prompt row is blanked.
    for (int r = row; r <= kPromptAboveRow; ++r) console.printAt(r, 1, std::string(80, ' '));
    console.printAt(kPromptRow, 1, std::string(79, ' '));
    console.locate(row, 1);
}

void printPrompt(Module& module, std::initializer_list<PromptPart> parts) {
    Console& console = module.console;
    for (const PromptPart& part : parts) {
        // Only the foreground changes, so the parts keep the background the caller set.
        console.setForeground(part.isKey ? module.colours.keyFg : module.colours.normalFg);
        console.print(part.text);
    }
    console.setForeground(module.colours.normalFg);
}

void showProgress(Module& module, std::string_view text) {
    useRole(module, Role::Normal);
    module.console.printAt(kProgressRow, 1, text);
    // The work it announces runs before the screen is shown again.
    module.platform.flushProgress();
}

void waitAfterMessage(Module& module, std::string_view above) {
    // Row 25 is not touched, so a message already shown there stays until the key that ends this
    // wait.
    clearRows(module, kProgressRow);
    module.console.printAt(kPromptAboveRow, 1, above);
    module.console.locate(kPromptRow, 1);
    printPrompt(module, {plain("Press the "), key("Esc"), plain(" or "), key("Enter"), plain(" key ...")});
    waitEnterOrEsc(module);
}

bool waitEnterOrEsc(Module& module) {
    Console& console = module.console;
    const int row = console.row(), column = console.column();
    for (;;) {
        console.locate(row, column);
        // waitKey hides the cursor, so each turn shows it again.
        console.showCursor();
        // The default flushing drops keys typed before the prompt, so they cannot answer it by
        // accident.
        platform::Key key = waitKey(module);
        if (module.escPressed) return true;
        if (key == platform::Key::plain(13)) return false;
        wrongKey(module);
    }
}

bool pressEnterOrEsc(Module& module, PressForm form) {
    Console& console = module.console;
    useRole(module, Role::Normal);
    // Row 24 is blanked first: the prompt is shorter than some of the
    // lines it replaces.
    console.printAt(kPromptRow, 1, std::string(79, ' '));
    console.locate(kPromptRow, 1);
    printPrompt(module, {plain("Press "), key("Enter"), plain(" to continue, or "), key("Esc"),
                         plain(form == PressForm::ReturnToDos ? " to return to DOS." : " to cancel.")});
    const bool esc = waitEnterOrEsc(module);
    // exitProgram does not return, so the lines below run only for Enter or for the cancel form.
    if (esc && form == PressForm::ReturnToDos) exitProgram(module);
    // Blanks rows 23 and 24, taking the diskette line away with the prompt.
    clearRows(module, kPromptAboveRow);
    module.escPressed = esc;
    return esc;
}

bool pressEnterOrEscForDiskette(Module& module, PressForm form) {
    Console& console = module.console;
    useRole(module, Role::Normal);
    console.printAt(kProgressRow, 1, std::string(80, ' '));
    console.printAt(kPromptAboveRow, 1, "Make sure you have inserted the correct diskette.");
    return pressEnterOrEsc(module, form);
}

// Yes is tested before the other letter, so passing 'y' means Other can never come back.
bool askYesNo(Module& module) { return askYesNoOr(module, 'y') == YesNoAnswer::Yes; }

YesNoAnswer askYesNoOr(Module& module, char otherLetter) {
    Console& console = module.console;
    printPrompt(module, {plain(" ("), key("Y"), plain("=Yes, "), key("N"), plain("=No)?")});
    const int row = console.row(), column = console.column();
    // Folds only a to z: 'n' is 110, and 110 - 97 + 65 gives 78, 'N'. Other codes pass unchanged.
    const auto upper = [](int c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; };
    const int other = upper(otherLetter);
    for (;;) {
        console.locate(row, column);
        console.showCursor();
        platform::Key key = waitKey(module);
        console.locate(row, column);
        // Esc counts as No but echoes nothing; escPressed tells it from a typed N.
        if (module.escPressed) return YesNoAnswer::No;
        const int letter = upper(key.code);
        if (letter == 'N') {
            console.print("N");
            return YesNoAnswer::No;
        }
        if (letter == 'Y') {
            console.print("Y");
            return YesNoAnswer::Yes;
        }
        if (letter == other) {
            console.print(std::string(1, static_cast<char>(other)));
            return YesNoAnswer::Other;
        }
        wrongKey(module);
    }
}

bool askYesNoAt(Module& module, int firstRow, std::string_view question) {
    // Also sets the normal colours in which the question is printed.
    clearRows(module, firstRow);
    module.console.printAt(kPromptRow, 1, question);
    return askYesNo(module);
}

}  // namespace th::kit
