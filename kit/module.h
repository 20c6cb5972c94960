// The state every program of the suite keeps for its lifetime, the common
// start-up sequence, the exit to the shell and the fatal error screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "kit/colours.h"
#include "kit/console.h"
#include "kit/control_record.h"
#include "kit/input_block.h"
#include "kit/values/compact_date.h"
#include "platform/platform.h"

namespace th::kit {

// How a program asks for a date typed as six digits.
enum class DatePrompt {
    // Row 24 alone: "Enter the date here, as six consecutive digits in
    // mmddyy format."; other characters than digits are refused "in proper
    // format".
    onPromptRow,
    // After the caller's question: " - enter 6 digits, in mmddyy format:",
    // with an example on row 24.
    afterQuestion,
    // After the caller's question: " (6 digits, mmddyy format):", with an
    // example on row 24.
    inBrackets,
};

// What differs between the programs that share the kit. Each program
// defines its own in its folder (menu/traits.h, select/traits.h,
// trans/traits.h) and hands it to runModule; the kit never names a
// program. A new program writes, in its folder's traits.h:
//
//     inline constexpr kit::ModuleTraits kTraits{
//         .name = "QXTRANS3", .workBufferSize = 64, .datePrompt = kit::DatePrompt::inBrackets};
//
// The reports program QXPORTA3 keeps every default but its name:
// {.name = "QXPORTA3"}.
struct ModuleTraits {
    std::string_view name;   // "QXMMENU3", shown on the fatal error screen
    std::string_view title = {};  // what the program does, for screens that name it
    int controlLength = 128;  // bytes of the control record it reads and writes
    int workBufferSize = 80;  // longest entry it accepts
    int yearPivot = 40;       // two-digit years below it are 20xx
    DatePrompt datePrompt = DatePrompt::afterQuestion;
    // A typed date after today asks "WARNING: Unexpected date value" first.
    bool warnsAboutFutureDates = true;
    // The dates formatDate shows; the others stay blank.
    ShownDates shownDates = ShownDates::displayRange;
    // "Insert PROGRAM # 2 " is followed by this.
    std::string_view disketteLine = " diskette and close the door or latch.";
};

class Module {
public:
    Module(platform::Platform& platform, const ModuleTraits& traits);

    platform::Platform& platform;
    const ModuleTraits traits;
    Console console;
    ControlRecord control;
    ColourRoles colours;

    bool messageLineClear = true;
    bool escPressed = false;
    std::string work;  // the work buffer: input block text and names being built
    InputBlockState block;
    double today = 0;  // today's date number
    bool ending = false;  // on the fatal error screen, where nothing is trapped
    // What the program's exit would write, run when the session ends
    // without it (kit/session_end.h); empty when there is nothing to save.
    std::function<void()> exitSave;
    bool sessionEnding = false;  // the session is ending: key waits get Esc
    // A multi-file operation is between its steps (intent_record.h).
    bool operationUnderWay = false;
};

// Steps 1-8 of every program's start: screen, buffers, today's date,
// reading the control file (which may hand over to the start-up program
// and never return) and the colour scheme.
void moduleStart(Module& module);

// Resets the screen to white on black, restores the terminal and ends the
// program with success. The control file is not written.
[[noreturn]] void exitProgram(Module& module);

// The screen for a failure that no local check takes: the program's name,
// the error code and the place (location) that failed. Esc leaves to DOS.
[[noreturn]] void fatalErrorScreen(Module& module, int code, int location);

// Runs a program's body on a fresh module: catches the failures nothing
// else handles (out of memory and the like) and shows them on the fatal
// error screen.
[[noreturn]] void runModule(platform::Platform& platform, const ModuleTraits& traits,
                            const std::function<void(Module&)>& body);

}  // namespace th::kit
