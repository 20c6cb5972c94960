/*
 * Replaces the running program with another, writing the control record to disk first so that the
 * next program can read the current state. One form looks for the program and lets the user cancel
 * while it cannot be found; the other writes at once and repeats the start until it succeeds or
 * the user leaves. Control comes back from startProgram with a code when the start failed.
 */
#include "kit/handover.h"

#include <string>

#include "kit/control_file.h"
#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "platform/error_codes.h"

namespace th::kit {

namespace err = platform::err;

namespace {

constexpr std::string_view kLoading = "One moment please, loading program ...";

// Location codes of this file.
enum Location { kFindProgram = 1601, kStartFound, kStartDirect };

std::string trimmed(std::string_view text) {
    // For a text of blanks alone the search gives npos, and the result is an empty string.
    std::size_t end = text.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1));
}

}  // namespace

void startModule(Module& module, std::string_view programFile, int diskette) {
    const std::string name = trimmed(programFile);
    Console& console = module.console;
    for (;;) {
        const int found = module.platform.findProgram(name);
        if (found == err::kOk) {
            // Written after the program has been found, so cancelling the diskette prompt leaves
            // the control file on disk as it was.
            writeControlFile(module);
            console.printAt(kProgressRow, 1, kLoading);
            fatalErrorScreen(module, module.platform.startProgram(name), kStartFound);
        }
        if (found == err::kDiskNotReady)
            showMessage(module, kDriveNotReady);
        else if (found == err::kFileNotFound || found == err::kDiskFull || found == err::kTooManyFiles ||
                 found == err::kPermissionDenied)
            showMessage(module, "File " + name + " not found on prog.disk");
        else
            fatalErrorScreen(module, found, kFindProgram);
        useRole(module, Role::Normal);
        console.printAt(kPromptAboveRow, 1, "Insert PROGRAM #");
        // The number gets a sign column and a blank behind it: 2 prints as " 2 " and -2 as "-2 ".
        console.print((diskette < 0 ? "-" : " ") + std::to_string(diskette < 0 ? -diskette : diskette) + " ");
        console.print(module.traits.disketteLine);
        if (pressEnterOrEsc(module, PressForm::Cancel)) return;
    }
}

void startModuleDirect(Module& module, std::string_view program) {
    // Stands before the loop because a failed start changes nothing in the record; a retry repeats
    // the start alone.
    writeControlFile(module);
    for (;;) {
        module.console.printAt(kProgressRow, 1, kLoading);
        const int code = module.platform.startProgram(program);
        if (code == err::kFileNotFound)
            showMessage(module, "File " + std::string(program) + ".EXE missing from prog.disk");
        else if (code == err::kDiskNotReady)
            showMessage(module, kDriveNotReady);
        else
            fatalErrorScreen(module, code, kStartDirect);
        pressEnterOrEscForDiskette(module, PressForm::ReturnToDos);
    }
}

}  // namespace th::kit
