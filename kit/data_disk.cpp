/*
 * Turns write failure codes into messages and asks for the data diskette before a retry. Nothing
 * is retried here: the results tell the caller whether to go on, cancel or pass the code to the
 * fatal error screen.
 */
#include "kit/data_disk.h"

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "platform/error_codes.h"

namespace th::kit {

bool showWriteFailure(Module& module, int code) {
    namespace err = platform::err;
    switch (code) {
        case err::kDiskFull: showMessage(module, kDataDiskFull); return true;
        case err::kTooManyFiles: showMessage(module, kDirectoryFull); return true;
        case err::kPermissionDenied: showMessage(module, kWriteProtected); return true;
        case err::kDiskNotReady: showMessage(module, kDriveNotReady); return true;
        default: return false;
    }
}

bool dataDiskPrompt(Module& module, DataDiskRows rows) {
    Console& console = module.console;
    if (rows == DataDiskRows::BlankRow22Only) {
        // Blanks are printed in the current colours, so the normal role is set first; 80 of them
        // fill row 22 exactly.
        useRole(module, Role::Normal);
        console.printAt(kProgressRow, 1, std::string(80, ' '));
    } else {
        clearRows(module, kProgressRow);
    }

    // A path such as "B:" or "B:\STOCKS\" names its drive; a path from the
    // root of the current drive, or none, means the system drive.
    const std::string path = module.control.dataPath();
    // "B:\STOCKS\" asks for drive B, while "\STOCKS\", a one-character path or an empty one asks
    // for the system drive.
    if (path.size() >= 2 && path[0] != '\\') {
        console.printAt(kPromptAboveRow, 1, "Insert the correct DATA diskette in drive ");
        console.print(path.substr(0, 1));
    } else {
        console.printAt(kPromptAboveRow, 1, "Insert the correct diskette in the system drive");
    }
    console.print(" and close the door or latch.");
    return pressEnterOrEsc(module, PressForm::Cancel);
}

bool wrongDiskPrompt(Module& module) {
    showMessage(module, kWrongDisk);
    return dataDiskPrompt(module);
}

}  // namespace th::kit
