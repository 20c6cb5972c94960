#include "kit/help_viewer.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "kit/data_disk.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "kit/roles.h"
#include "kit/screen_rows.h"
#include "platform/error_codes.h"
#include "platform/open_file.h"

namespace th::kit {
namespace {

namespace err = platform::err;

// Location codes of this file.
constexpr int kOpenLocation = 1701;
constexpr int kReadLocation = 1702;
constexpr int kCloseLocation = 1703;

constexpr int kPageRows = 23;

// How a pass through the file ended.
enum class Pass { finished, cancelled, driveNotReady };

void clearScreen(Module& module) {
    useRole(module, Role::Normal);
    module.console.clear();
}

void closeHelp(Module& module, platform::OpenFile& file) {
    if (int code = file.close(); code != err::kOk)
        fatalErrorScreen(module, code, kCloseLocation);
}

// A help line as the screen can take it: one row at most, and control
// codes (tabs, stray carriage returns) as blanks so they cannot move the
// cursor or garble the page.
std::string shownLine(std::string_view line) {
    std::string shown(line.substr(0, platform::kColumns));
    std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }, ' ');
    return shown;
}

// Prints a prompt at row 24, column 1 and waits there for Enter or Esc;
// true for Esc.
bool askAtBottom(Module& module, std::initializer_list<PromptPart> parts) {
    useRole(module, Role::Normal);
    module.console.locate(kPromptRow, 1);
    printPrompt(module, parts);
    return waitEnterOrEsc(module);
}

// Shows the open file page by page. The file is closed on every way out.
Pass showPages(Module& module, platform::OpenFile& file) {
    platform::Files& files = module.platform.files();
    clearScreen(module);
    int row = 1;
    std::string line;
    for (;;) {
        bool atEnd = false;
        const int code = files.readLine(file.handle(), line, atEnd);
        if (code == err::kDiskNotReady) {
            closeHelp(module, file);
            clearScreen(module);
            return Pass::driveNotReady;
        }
        if (code != err::kOk) fatalErrorScreen(module, code, kReadLocation);
        if (atEnd) break;

        if (row > kPageRows) {
            if (askAtBottom(module, {plain("Press "), key("Enter"), plain(" to see next Help screen, or "),
                                     key("Esc"), plain(" to cancel Help screen display.")})) {
                closeHelp(module, file);
                return Pass::cancelled;
            }
            clearScreen(module);
            row = 1;
        }
        module.console.printAt(row++, 1, shownLine(line));
    }
    closeHelp(module, file);
    return askAtBottom(module, {plain("Finished - press "), key("Enter"), plain(" to see Help screens again, or "),
                                key("Esc"), plain(" to return to menu.")})
               ? Pass::cancelled
               : Pass::finished;
}

}  // namespace

bool showHelp(Module& module, std::string_view fileName) {
    // Callers keep the name in a 12-character field; blanks pad it.
    fileName = fileName.substr(0, fileName.find_last_not_of(' ') + 1);
    bool shown = false;
    for (;;) {
        const platform::OpenResult open = module.platform.files().openText(platform::Place::Programs, fileName);
        Pass pass = Pass::driveNotReady;
        if (open.error == err::kFileNotFound) {
            showMessage(module, "Help screen not available.");
            return shown;
        }
        if (open.error == err::kOk) {
            shown = true;
            platform::OpenFile file(module.platform.files(), open.handle);
            pass = showPages(module, file);
        } else if (open.error != err::kDiskNotReady) {
            fatalErrorScreen(module, open.error, kOpenLocation);
        }

        if (pass == Pass::cancelled) return shown;
        if (pass == Pass::driveNotReady) {
            showMessage(module, kDriveNotReady);
            if (pressEnterOrEsc(module, PressForm::Cancel)) return shown;
        }
    }
}

}  // namespace th::kit
