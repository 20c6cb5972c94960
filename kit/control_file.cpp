#include "kit/control_file.h"
#include "kit/control_record.h"

#include <algorithm>
#include <array>

#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "kit/session_guard.h"
#include "platform/error_codes.h"
#include "platform/open_file.h"

namespace th::kit {

using platform::Place;
namespace err = platform::err;

namespace {

constexpr std::string_view kDisketteHint = "Make sure you have inserted the correct diskette.";

// Location codes of this file.
enum Location {
    kReadOpen = 1101,
    kReadLength,
    kReadRecord,
    kConsumeLetter,
    kReadClose,
    kWriteOpen = 1111,
    kWriteLength,
    kWriteRecord,
    kWriteClose,
    kStartStartup = 1121,
};

bool refusedOpen(int code) {
    return code == err::kDiskFull || code == err::kTooManyFiles || code == err::kPermissionDenied;
}

void driveNotReadyWhileStarting(Module& module) {
    applyFallbackColours(module);
    showMessage(module, kDriveNotReady);
    pressEnterOrEsc(module, PressForm::ReturnToDos);
}

void closeOrFail(Module& module, platform::OpenFile& file, int location) {
    if (int code = file.close()) fatalErrorScreen(module, code, location);
}

// Closes a file given up on after a failure that is answered already; a
// close that fails as well has nothing to add.
void giveUp(platform::OpenFile& file) { static_cast<void>(file.close()); }

// An empty control file was made by the open itself. A removal that fails
// leaves it empty, and an empty file is treated the same way every time.
void removeEmptyControlFile(Module& module, platform::OpenFile& file) {
    giveUp(file);
    static_cast<void>(module.platform.files().remove(Place::Work, kControlFileName));
}

// The part of a control record that the program reads and writes.
std::span<const std::uint8_t> heldBytes(const Module& module, const ControlRecord& record) {
    return std::span(record.bytes()).first(static_cast<std::size_t>(module.traits.controlLength));
}

}  // namespace

void readControlFile(Module& module) {
    platform::Files& files = module.platform.files();
    for (;;) {
        auto [openError, handle] = files.openRecords(Place::Work, kControlFileName, module.traits.controlLength);
        if (refusedOpen(openError)) startStartupProgram(module);
        if (openError == err::kDiskNotReady) {
            driveNotReadyWhileStarting(module);
            continue;
        }
        if (openError) fatalErrorScreen(module, openError, kReadOpen);
        platform::OpenFile file(files, handle);

        std::int64_t length = 0;
        if (int code = files.length(handle, length)) fatalErrorScreen(module, code, kReadLength);
        if (length == 0) {
            removeEmptyControlFile(module, file);
            startStartupProgram(module);
        }

        std::array<std::uint8_t, ControlRecord::kSize> record{};
        auto held = std::span(record).first(static_cast<std::size_t>(module.traits.controlLength));
        if (int code = files.readRecord(handle, 1, held)) {
            giveUp(file);
            if (code != err::kDiskNotReady) fatalErrorScreen(module, code, kReadRecord);
            driveNotReadyWhileStarting(module);
            continue;
        }
        std::copy(held.begin(), held.end(), module.control.bytes().begin());
        const char letter = module.control.commandLetter();
        if (!module.control.hasSignature() || letter <= ControlRecord::kIdle || letter > 'Z') {
            giveUp(file);
            startStartupProgram(module);
        }

        // A second session on the data directory ends here, with the file
        // as it was.
        holdDataDirectory(module);

        // The letter is consumed on disk at once, so that a second start
        // without a new hand-over goes to the start-up program.
        ControlRecord consumed = module.control;
        consumed.setCommandLetter(ControlRecord::kIdle);
        if (int code = files.writeRecord(handle, 1, heldBytes(module, consumed))) {
            giveUp(file);
            // A file that opens but refuses the write (a read-only file)
            // is treated as a refused open.
            if (refusedOpen(code)) startStartupProgram(module);
            if (code != err::kDiskNotReady) fatalErrorScreen(module, code, kConsumeLetter);
            driveNotReadyWhileStarting(module);
            continue;
        }
        closeOrFail(module, file, kReadClose);
        module.control.setCommandLetter(letter);
        return;
    }
}

void writeControlFile(Module& module) {
    platform::Files& files = module.platform.files();
    auto wrongDisk = [&] {
        showMessage(module, kWrongDisk);
        module.console.printAt(kPromptAboveRow, 1, kDisketteHint);
        pressEnterOrEsc(module, PressForm::ReturnToDos);
    };
    auto notReady = [&] {
        showMessage(module, kDriveNotReady);
        pressEnterOrEsc(module, PressForm::ReturnToDos);
    };
    for (;;) {
        auto [openError, handle] = files.openRecords(Place::Work, kControlFileName, module.traits.controlLength);
        if (refusedOpen(openError)) {
            wrongDisk();
            continue;
        }
        if (openError == err::kDiskNotReady) {
            notReady();
            continue;
        }
        if (openError) fatalErrorScreen(module, openError, kWriteOpen);
        platform::OpenFile file(files, handle);

        std::int64_t length = 0;
        if (int code = files.length(handle, length)) fatalErrorScreen(module, code, kWriteLength);
        if (length == 0) {
            // The control file is never created by a write.
            removeEmptyControlFile(module, file);
            wrongDisk();
            continue;
        }
        if (int code = files.writeRecord(handle, 1, heldBytes(module, module.control))) {
            giveUp(file);
            if (refusedOpen(code)) {
                wrongDisk();
                continue;
            }
            if (code != err::kDiskNotReady) fatalErrorScreen(module, code, kWriteRecord);
            notReady();
            continue;
        }
        closeOrFail(module, file, kWriteClose);
        return;
    }
}

void startStartupProgram(Module& module) {
    for (;;) {
        applyFallbackColours(module);
        module.console.printAt(kProgressRow, 1, "One moment please, loading program ...");
        const int code = module.platform.startProgram("QX3");
        if (code == err::kFileNotFound)
            showMessage(module, "File QX3.EXE not found.");
        else if (code == err::kDiskNotReady)
            showMessage(module, kDriveNotReady);
        else
            fatalErrorScreen(module, code, kStartStartup);
        clearRows(module, kProgressRow);
        module.console.printAt(kPromptAboveRow, 1, "Insert the STARTUP diskette and close the door or latch.");
        pressEnterOrEsc(module, PressForm::ReturnToDos);
    }
}

void applyColourScheme(Module& module) {
    module.colours = colourScheme(schemeNumber(module.control.textScheme()));
    Console& console = module.console;
    console.setColourSignal(module.colours.colourSignal);
    useRole(module, Role::Normal);
    console.setBorder(module.colours.normalBg);
}

void applyFallbackColours(Module& module) {
    module.colours = fallbackColours();
    clearToPlainScreen(module);
}

}  // namespace th::kit
