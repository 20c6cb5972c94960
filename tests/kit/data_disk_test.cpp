/*
 * Checks the prompt for the data diskette and the messages for failed writes. The prompt takes the
 * drive letter from the data path in the control record, draws its text on rows 23 and 24 and
 * waits: Enter returns false for another try, while Esc returns true and sets module.escPressed.
 * showWriteFailure reports by its result whether it had a message for the error code.
 */
#include "kit/data_disk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/module.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::messageShown;
using testing::Outcome;

// Stops at column 79, so a row that nobody touched afterwards reads back as 79 x and one blank.
void fillRows(Module& module, int first, int last) {
    for (int row = first; row <= last; ++row) module.console.printAt(row, 1, std::string(79, 'x'));
}

TEST(DataDiskPrompt, NamesTheDriveOfTheDataPath) {
    struct Case {
        std::string path;
        std::string line;
    };
    const std::string drive = "Insert the correct DATA diskette in drive ";
    const std::string system = "Insert the correct diskette in the system drive";
    const std::string latch = " and close the door or latch.";
    // The letter before the colon names the drive. A path without a drive, such as \STOCKS\, asks
    // for the diskette in the system drive.
    const std::vector<Case> cases = {
        {"B:\\STOCKS\\", drive + "B" + latch},
        {"B:", drive + "B" + latch},
        {"C:\\QX\\STOCKS\\", drive + "C" + latch},
        {"\\STOCKS\\", system + latch},
        {"", system + latch},
    };
    for (const Case& c : cases) {
        Harness h;
        h.module.control.setDataPath(c.path);
        fillRows(h.module, 21, 24);
        // No key is scripted, so the run ends with the prompt still on the screen.
        EXPECT_EQ(h.run([](Module& m) { dataDiskPrompt(m); }).end, Outcome::End::ScriptEnded) << c.path;
        EXPECT_EQ(h.platform.row(21), std::string(79, 'x') + " ") << "rows above 22 are the caller's";
        EXPECT_EQ(h.platform.row(22), std::string(80, ' '));
        // All 80 columns are compared, so an x left over behind the text would fail the check.
        EXPECT_EQ(h.platform.row(23), c.line + std::string(80 - c.line.size(), ' ')) << c.path;
        const std::string prompt = "Press Enter to continue, or Esc to cancel.";
        EXPECT_EQ(h.platform.row(24), prompt + std::string(80 - prompt.size(), ' ')) << c.path;
    }
}

TEST(DataDiskPrompt, EnterRetriesAndEscCancelsBothBlankingTheRows) {
    struct Case {
        platform::Key key;
        bool esc;
    };
    for (const Case& c : {Case{kEnter, false}, Case{kEsc, true}}) {
        Harness h;
        h.module.control.setDataPath("B:");
        h.platform.press(c.key);
        // Starts as the opposite of the expected answer, so the check fails unless the call
        // assigns its result.
        bool esc = !c.esc;
        EXPECT_EQ(h.run([&](Module& m) { esc = dataDiskPrompt(m); }).end, Outcome::End::Returned);
        EXPECT_EQ(esc, c.esc);
        EXPECT_EQ(h.module.escPressed, c.esc);
        for (int row = 22; row <= 24; ++row) EXPECT_EQ(h.platform.row(row), std::string(80, ' ')) << row;
    }
}

TEST(DataDiskPrompt, TheMenusFormBlanksRow22Only) {
    Harness h;
    h.module.control.setDataPath("A:");
    fillRows(h.module, 21, 24);
    h.run([](Module& m) { dataDiskPrompt(m, DataDiskRows::BlankRow22Only); });
    EXPECT_EQ(h.platform.row(21), std::string(79, 'x') + " ");
    EXPECT_EQ(h.platform.row(22), std::string(80, ' '));
    // The 43 characters compared end at the drive letter; this check leaves open what follows on
    // the row.
    EXPECT_EQ(h.platform.row(23).substr(0, 43), "Insert the correct DATA diskette in drive A");
}

TEST(ShowWriteFailure, MapsTheWriteCodesToTheirMessages) {
    struct Case {
        int code;
        std::string_view message;  // empty: not a write failure of the data disk
    };
    const std::vector<Case> cases = {
        {61, kDataDiskFull}, {67, kDirectoryFull}, {70, kWriteProtected}, {71, kDriveNotReady},
        {53, ""},            {76, ""},             {0, ""},
    };
    // Codes 53, 76 and 0 return false without a message or a beep, and messageLineClear stays
    // true. A caller must therefore look at the result to notice that such an error has not been
    // reported.
    for (const Case& c : cases) {
        Harness h;
        EXPECT_EQ(showWriteFailure(h.module, c.code), !c.message.empty()) << c.code;
        EXPECT_EQ(messageShown(h), c.message) << c.code;
        EXPECT_EQ(h.platform.beeps(), c.message.empty() ? 0 : 1) << c.code;
        EXPECT_EQ(h.module.messageLineClear, c.message.empty()) << c.code;
    }
}

}  // namespace
}  // namespace th::kit
