/*
 * Checks the help viewer, which reads a text file from the program directory and shows it in pages
 * of 23 rows with a prompt on row 24. Each test writes a file, queues keys, runs the viewer and
 * compares rows of the screen. Enter moves on, or starts again after the last page, and Esc
 * leaves. The remaining tests inject file failures: a drive that isn't ready can be tried again,
 * while other errors end on the fatal error screen.
 */
#include "kit/help_viewer.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/module.h"
#include "kit/prompts.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::FaultyFiles;
using platform::Key;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::messageShown;
using testing::Outcome;

// The length of each prompt also sets how many columns the tests compare, and for this one where
// the cursor must stand.
constexpr std::string_view kNextPrompt =
    "Press Enter to see next Help screen, or Esc to cancel Help screen display.";
constexpr std::string_view kFinishedPrompt =
    "Finished - press Enter to see Help screens again, or Esc to return to menu.";

// "LINE 1" ... "LINE n", one to a line.
std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "LINE " + std::to_string(i) + "\n";
    return text;
}

std::string rowStart(const Harness& h, int row, std::size_t width) { return h.platform.row(row).substr(0, width); }

bool rowIsBlank(const Harness& h, int row) { return h.platform.row(row) == std::string(80, ' '); }

struct HelpRun {
    Outcome outcome;
    bool shown = false;
};

// The shown flag is set only when showHelp returns. In a run that ends with the script it stays
// false whatever was displayed, so such tests look at the screen instead.
HelpRun runHelp(Harness& h, std::string_view name = "QXMMENU3.HLP") {
    HelpRun run;
    run.outcome = h.run([&](Module& m) { run.shown = showHelp(m, name); });
    return run;
}

// The file has to be found before the screen is cleared. Otherwise the menu would be gone with
// nothing to put in its place.
TEST(ShowHelp, AMissingFileLeavesTheScreenAsItWas) {
    Harness h;
    h.module.console.printAt(5, 1, "MASTER MENU");
    const HelpRun run = runHelp(h);
    EXPECT_EQ(run.outcome.end, Outcome::End::Returned);
    EXPECT_FALSE(run.shown);
    EXPECT_EQ(messageShown(h), "Help screen not available.");
    EXPECT_EQ(h.platform.beeps(), 1);
    EXPECT_EQ(rowStart(h, 5, 11), "MASTER MENU");
}

TEST(ShowHelp, TwentyThreeLinesMakeOnePageWithTheFinishedPrompt) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(23));
    h.platform.press(kEsc);
    const HelpRun run = runHelp(h);
    EXPECT_TRUE(run.shown);
    for (int row = 1; row <= 23; ++row) EXPECT_EQ(rowStart(h, row, 8), ("LINE " + std::to_string(row) + "   ").substr(0, 8));
    EXPECT_EQ(rowStart(h, 24, kFinishedPrompt.size()), kFinishedPrompt);
    // "Finished - press " takes 17 columns, so Enter starts at column 18.
    EXPECT_EQ(h.platform.foreground(24, 18), h.module.colours.keyFg) << "Enter in the key colour";
    EXPECT_EQ(h.platform.foreground(24, 1), h.module.colours.normalFg);
}

// With 23 lines the finished prompt appears, with 24 the next-screen prompt. The viewer therefore
// has to know whether another line follows before it chooses the prompt for a full page.
TEST(ShowHelp, TheTwentyFourthLineStartsTheSecondPage) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(24));
    const HelpRun first = runHelp(h);
    EXPECT_EQ(first.outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(rowStart(h, 23, 8), "LINE 23 ");
    EXPECT_EQ(rowStart(h, 24, kNextPrompt.size()), kNextPrompt);
    EXPECT_EQ(h.platform.screen().cursorColumn, static_cast<int>(kNextPrompt.size()) + 1);
    EXPECT_TRUE(h.platform.screen().cursorVisible);

    Harness second;
    second.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(24));
    second.platform.press(kEnter);
    runHelp(second);
    EXPECT_EQ(rowStart(second, 1, 8), "LINE 24 ");
    // The second page holds a single line, so blank rows below it show that the first page was
    // cleared and not just overwritten.
    for (int row = 2; row <= 23; ++row) EXPECT_TRUE(rowIsBlank(second, row)) << row;
    EXPECT_EQ(rowStart(second, 24, kFinishedPrompt.size()), kFinishedPrompt);
}

// An empty file counts as shown, unlike a missing one: the screen is cleared and the prompt waits
// for a key.
TEST(ShowHelp, AnEmptyFileShowsTheFinishedPromptOnAClearScreen) {
    Harness h;
    h.module.console.printAt(5, 1, "MASTER MENU");
    h.sandbox.writeProgramFile("QXMMENU3.HLP", "");
    h.platform.press(kEsc);
    const HelpRun run = runHelp(h);
    EXPECT_TRUE(run.shown);
    EXPECT_TRUE(rowIsBlank(h, 5));
    EXPECT_EQ(rowStart(h, 24, kFinishedPrompt.size()), kFinishedPrompt);
}

TEST(ShowHelp, EscAtTheNextPromptReturnsWithPagesShown) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(30));
    h.platform.press(kEsc);
    const HelpRun run = runHelp(h);
    EXPECT_EQ(run.outcome.end, Outcome::End::Returned);
    EXPECT_TRUE(run.shown);
}

TEST(ShowHelp, OtherKeysAtAPromptAreWrongAndTheSamePromptWaits) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(24));
    h.platform.press({Key::plain('x'), Key::extended(platform::keys::kPgDn)});
    EXPECT_EQ(runHelp(h).outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(h), kWrongKey);
    EXPECT_EQ(h.platform.beeps(), 2);
    EXPECT_EQ(rowStart(h, 1, 7), "LINE 1 ");
}

TEST(ShowHelp, EnterAfterTheLastPageReadsTheFileAgain) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(25));
    h.platform.press({kEnter, kEnter});
    runHelp(h);
    EXPECT_EQ(rowStart(h, 1, 7), "LINE 1 ");
    EXPECT_EQ(rowStart(h, 23, 8), "LINE 23 ");
    EXPECT_EQ(rowStart(h, 24, kNextPrompt.size()), kNextPrompt);
}

TEST(ShowHelp, LongLinesAndControlCodesStayOnTheirRow) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", std::string(79, 'A') + "BCDEF\n" + "TAB\tBELL\aCR\rEND\n" +
                                                   "SECOND\r\n");
    h.platform.press(kEsc);
    runHelp(h);
    // The row has 80 columns: 79 times A and one B. The rest, "CDEF", is dropped instead of
    // wrapping, which would push the following lines down.
    EXPECT_EQ(h.platform.row(1), std::string(79, 'A') + "B");
    // Tab, bell and carriage return each take one blank cell. If they were obeyed, they would move
    // the cursor or sound instead of filling the row.
    EXPECT_EQ(rowStart(h, 2, 17), "TAB BELL CR END  ");
    EXPECT_EQ(rowStart(h, 3, 7), "SECOND ");
    EXPECT_TRUE(rowIsBlank(h, 4));
}

// Blanks after the name are not part of the file name. The two here must be dropped before the
// file is opened.
TEST(ShowHelp, ANamePaddedToTwelveCharactersIsFound) {
    Harness h;
    h.sandbox.writeProgramFile("QXSALES3.HLP", "SALES\n");
    h.platform.press(kEsc);
    EXPECT_TRUE(runHelp(h, "QXSALES3.HLP  ").shown);
    EXPECT_EQ(rowStart(h, 1, 6), "SALES ");
}

TEST(ShowHelp, DriveNotReadyWhenOpeningCanBeRetriedOrCancelled) {
    Harness retry;
    retry.sandbox.writeProgramFile("QXMMENU3.HLP", "HELLO\n");
    // The last argument limits the failure to one time, so an attempt after Enter can succeed.
    retry.platform.faults().inject(FaultyFiles::Operation::Open, "QXMMENU3.HLP", 71, 1);
    EXPECT_EQ(runHelp(retry).outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(retry), "Disk drive not ready.");
    EXPECT_EQ(rowStart(retry, 24, 42), "Press Enter to continue, or Esc to cancel.");

    Harness again;
    again.sandbox.writeProgramFile("QXMMENU3.HLP", "HELLO\n");
    again.platform.faults().inject(FaultyFiles::Operation::Open, "QXMMENU3.HLP", 71, 1);
    // Enter tries the open again, and Esc then answers the finished prompt. Without the Esc the
    // viewer would not return and the flag would stay false.
    again.platform.press({kEnter, kEsc});
    const HelpRun shown = runHelp(again);
    EXPECT_TRUE(shown.shown);
    EXPECT_EQ(rowStart(again, 1, 6), "HELLO ");

    Harness cancel;
    cancel.module.console.printAt(5, 1, "MASTER MENU");
    cancel.platform.faults().inject(FaultyFiles::Operation::Open, "QXMMENU3.HLP", 71);
    cancel.platform.press(kEsc);
    const HelpRun cancelled = runHelp(cancel);
    EXPECT_EQ(cancelled.outcome.end, Outcome::End::Returned);
    EXPECT_FALSE(cancelled.shown);
    EXPECT_EQ(rowStart(cancel, 5, 11), "MASTER MENU");
}

TEST(ShowHelp, DriveNotReadyWhileReadingClearsThePageAndRetriesFromTheStart) {
    Harness h;
    h.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(3));
    h.platform.faults().inject(FaultyFiles::Operation::ReadLine, "QXMMENU3.HLP", 71, 1);
    EXPECT_EQ(runHelp(h).outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(messageShown(h), "Disk drive not ready.");
    for (int row = 1; row <= 23; ++row) EXPECT_TRUE(rowIsBlank(h, row)) << row;

    Harness retry;
    retry.sandbox.writeProgramFile("QXMMENU3.HLP", numberedLines(3));
    retry.platform.faults().inject(FaultyFiles::Operation::ReadLine, "QXMMENU3.HLP", 71, 1);
    retry.platform.press({kEnter, kEsc});
    const HelpRun run = runHelp(retry);
    EXPECT_TRUE(run.shown);
    EXPECT_EQ(rowStart(retry, 1, 7), "LINE 1 ");
    EXPECT_EQ(rowStart(retry, 3, 7), "LINE 3 ");
}

TEST(ShowHelp, OtherFailuresReachTheFatalErrorScreen) {
    struct Case {
        FaultyFiles::Operation op;
        int code;
        std::string line;
    };
    // The screen gives the error code, padded to four columns, and a line number that depends on
    // the operation: 1701 for opening, 1702 for reading, 1703 for closing. No key is queued, so
    // the close failure can appear only if the file is closed before the viewer waits at its
    // prompt.
    const std::vector<Case> cases = {
        {FaultyFiles::Operation::Open, 70, "  70  AT LINE  1701."},
        {FaultyFiles::Operation::ReadLine, 61, "  61  AT LINE  1702."},
        {FaultyFiles::Operation::Close, 102, " 102  AT LINE  1703."},
    };
    for (const Case& c : cases) {
        Harness h;
        h.sandbox.writeProgramFile("QXMMENU3.HLP", "HELLO\n");
        h.platform.faults().inject(c.op, "QXMMENU3.HLP", c.code);
        EXPECT_EQ(runHelp(h).outcome.end, Outcome::End::ScriptEnded) << c.line;
        EXPECT_TRUE(h.platform.rowContains(20, c.line)) << h.platform.row(20);
    }
}

}  // namespace
}  // namespace th::kit
