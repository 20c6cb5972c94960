/*
 * Runs the master menu as a whole program on scripted keys and checks three results: the text and
 * colours left on the screen, the program started and the control record on disk. The letter in
 * that record carries control between programs: it is set before a run to say how the menu is
 * entered, and the menu writes it before a start to tell the next program which function was asked
 * for. A run starts afresh from the fixture's record, and DriveB adds a second drive for tests on
 * data paths.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/menu/menu_fixture.h"
#include "tests/support/control_bytes.h"

namespace th::menu {
namespace {

using platform::Key;
using platform::script::kEnter;
using platform::script::kEsc;
using testing::Outcome;

constexpr int kKeyFg = 15;  // scheme 0
const std::string kWrongKey = messageLine("Wrong key pressed, try again.");

using MasterMenu = MenuProgram;

TEST_F(MasterMenu, DrawsTheWholeScreenWithThePortfolioFunctions) {
    control.setActivePortfolio("GROWTH");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);

    expectAt(2, 1, "TALLYHORN");
    expectAt(2, 36, "MASTER MENU SCREEN              RELEASE 3.11");
    EXPECT_EQ(text(3, 1, 80), std::string(79, '-') + " ");
    EXPECT_EQ(screen().foreground(3, 40), kKeyFg);
    expectAt(4, 13, "S = SELECT a security to enter or graph historical data,");
    EXPECT_EQ(screen().foreground(4, 13), kKeyFg);
    EXPECT_EQ(screen().foreground(4, 14), 7);
    expectAt(5, 14, "   or ADD a new security or delete an existing security");
    expectAt(7, 13, "D = DAILY  input of current prices - for all securities");
    expectAt(9, 13, "W = WEEKLY input of current prices - for all securities");
    expectAt(11, 13, "T = TRANSFER volume & prices from daily to weekly files");
    expectAt(13, 1, "B = BUY or sell securities in active portfolio");
    expectAt(13, 57, "R = REPORTS - portfolio");
    expectAt(15, 1, "C = CHANGE the active portfolio, now GROWTH   ");
    // The highlighted field is 10 columns wide, 37 to 46: a blank, the name padded to eight
    // characters and another blank, so GROWTH is followed by three highlighted blanks.
    EXPECT_EQ(screen().background(15, 37), 7);
    EXPECT_EQ(screen().background(15, 46), 7);
    EXPECT_EQ(screen().background(15, 47), 0);
    expectAt(15, 57, "O = OPTIONS for display");
    EXPECT_EQ(screen().foreground(15, 57), kKeyFg);
    expectAt(17, 1, "P = PATH specification (the disk drive and/or");
    expectAt(17, 57, "H = HELP screen display");
    expectAt(18, 10, "sub-directory) for data files -- the");
    expectAt(19, 10, "path is now the default directory.      ");
    EXPECT_EQ(screen().background(19, 21), 7);
    EXPECT_EQ(screen().background(19, 44), 7);
    EXPECT_EQ(screen().background(19, 45), 0);
    expectAt(19, 50, "Esc or Q = QUIT, return to DOS");
    EXPECT_EQ(screen().foreground(19, 50), kKeyFg);
    EXPECT_EQ(screen().foreground(19, 53), 7);
    EXPECT_EQ(screen().foreground(19, 57), kKeyFg);
    EXPECT_EQ(text(20, 1, 80), std::string(79, '-') + " ");
    // The 44 characters of the prompt and 36 blanks fill the row, and the cursor waits right after
    // the prompt in column 45.
    EXPECT_EQ(text(24, 1, 80), "Press appropriate key for required function:" + std::string(36, ' '));
    EXPECT_TRUE(screen().screen().cursorVisible);
    EXPECT_EQ(screen().screen().cursorRow, 24);
    EXPECT_EQ(screen().screen().cursorColumn, 45);
}

TEST_F(MasterMenu, ShowsAStoredPathHighlighted) {
    control.setDataPath("\\STOCKS\\");
    run();
    expectAt(19, 10, "path is now \\STOCKS\\                    ");
    EXPECT_EQ(screen().background(19, 30), 7);
    EXPECT_EQ(screen().background(19, 31), 0);
}

TEST_F(MasterMenu, WithoutPortfolioFunctionsBReportsAndChangeAreWrongKeys) {
    control.setFeatureFlags(0);
    for (Key key : {Key::plain('b'), Key::plain('B'), Key::plain('r'), Key::plain('R'), Key::plain('c'),
                    Key::plain('C'), Key::plain('x'), Key::plain('1'), Key::plain(' '), Key::extended(72),
                    Key::extended(59)}) {
        SCOPED_TRACE(std::to_string(key.code) + "/" + std::to_string(key.scan));
        screen().press(key);
        EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
        EXPECT_EQ(message(), kWrongKey);
        // Row 13 holds nothing but portfolio functions and is blank throughout. Row 15 is blank up
        // to column 56, since the options entry at column 57 is offered with or without them.
        EXPECT_EQ(text(13, 1, 80), std::string(80, ' '));
        EXPECT_EQ(text(15, 1, 56), std::string(56, ' '));
        expectAt(15, 57, "O = OPTIONS for display");
        expectAt(24, 1, "Press appropriate key for required function:");
    }
    EXPECT_TRUE(screen().startedPrograms().empty());
}

// The letter is what the started program finds in the control record. It can differ from the key:
// A is passed on as S, and B as M.
struct Start {
    char key;
    const char* program;
    char letter;
};

TEST_F(MasterMenu, CommandLettersInEitherCaseStartTheirPrograms) {
    // B is refused without an active portfolio, so one is named for the whole loop. D, W and T
    // start the same program, which leaves the letter as the difference between them.
    control.setActivePortfolio("GROWTH");
    for (Start start : {Start{'s', "QXADDEL3", 'S'}, Start{'S', "QXADDEL3", 'S'}, Start{'a', "QXADDEL3", 'S'},
                        Start{'A', "QXADDEL3", 'S'}, Start{'d', "QXUPDAT3", 'D'}, Start{'D', "QXUPDAT3", 'D'},
                        Start{'w', "QXUPDAT3", 'W'}, Start{'W', "QXUPDAT3", 'W'}, Start{'t', "QXUPDAT3", 'T'},
                        Start{'T', "QXUPDAT3", 'T'}, Start{'b', "QXTRANS3", 'M'}, Start{'B', "QXTRANS3", 'M'},
                        Start{'r', "QXPORTA3", 'R'}, Start{'R', "QXPORTA3", 'R'}}) {
        SCOPED_TRACE(std::string(1, start.key));
        screen().type(std::string(1, start.key));
        const Outcome outcome = run();
        EXPECT_EQ(outcome.end, Outcome::End::Started);
        EXPECT_EQ(outcome.started, start.program);
        EXPECT_EQ(controlOnDisk().commandLetter(), start.letter);
        EXPECT_TRUE(screen().rowContains(22, "One moment please, loading program ..."));
    }
}

TEST_F(MasterMenu, BuyNeedsAnActivePortfolio) {
    screen().type("b");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine("No active portfolio has been specified."));
    EXPECT_TRUE(screen().startedPrograms().empty());
}

TEST_F(MasterMenu, QuitLeavesTheControlFileAsItWasRead) {
    for (Key quit : {Key::plain('q'), Key::plain('Q'), kEsc}) {
        // A portfolio changed with C is dropped on the way out.
        screen().type("cnewname");
        screen().press({kEnter, quit});
        // The copy still has the fixture's letter M, so the idle letter '@' is the one difference
        // allowed. Comparing all the bytes shows that NEWNAME has not reached the disk.
        kit::ControlRecord expected = control;
        expected.setCommandLetter('@');
        const Outcome outcome = run();
        EXPECT_EQ(outcome.end, Outcome::End::Exited);
        EXPECT_EQ(controlOnDisk().bytes(), expected.bytes());
    }
}

TEST_F(MasterMenu, CancelledStartPutsTheIdleLetterBackOnDisk) {
    control.setActivePortfolio("GROWTH");
    // The start asked for by B fails because its program is missing, and Esc gives it up. The idle
    // letter must then be on disk, not the M that B passes on. The record held GROWTH before the
    // run, so finding INCOME proves that it was written during the run.
    screen().setMissingPrograms({"QXTRANS3"});
    screen().type("cincome");
    screen().press(kEnter);
    screen().type("b");
    screen().press(kEsc);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    const kit::ControlRecord stored = controlOnDisk();
    EXPECT_EQ(stored.commandLetter(), '@');
    EXPECT_EQ(stored.activePortfolio(), "INCOME  ") << "the record was rewritten";
    EXPECT_TRUE(screen().startedPrograms().empty());
    expectAt(24, 1, "Press appropriate key for required function:");
}

// Drive B gets a directory of its own in the sandbox before it is mapped; the tests put a catalog
// there or leave it empty.
struct DriveB : MenuProgram {
    DriveB() {
        h.sandbox.makeDirectory("driveb");
        h.platform.settings().mapDrive('B', h.sandbox.root() + "/driveb");
    }
    void expectWarning() {
        expectAt(21, 1, "It is OK to switch data diskettes now.   Please DO NOT switch data diskettes at");
        expectAt(22, 1, "any other time, unless you are specifically instructed by the program to do so.");
        expectAt(23, 1, "*WARNING*  Failure to heed this rule will result in damage to the catalog file!");
        EXPECT_EQ(screen().foreground(23, 1), 15) << "the message colour without its blink";
        EXPECT_EQ(screen().foreground(23, 10), 7);
    }
};

TEST_F(DriveB, DisketteWarningForAPathOnADrive) {
    control.setDataPath("B:");
    control.setActivePortfolio("GROWTH");
    run();
    expectWarning();
    screen().type("c");
    screen().press(kEsc);
    run();
    expectWarning();
}

TEST_F(DriveB, NoDisketteWarningForTheDefaultDirectoryOrASubDirectory) {
    for (const char* path : {"", "\\STOCKS\\"}) {
        SCOPED_TRACE(path);
        control.setDataPath(path);
        run();
        for (int row = 21; row <= 23; ++row) EXPECT_EQ(text(row, 1, 80), std::string(80, ' '));
    }
}

// A catalog that does not exist counts as empty: the menu stores the new path and goes straight to
// stock select with the letter S. Looking for the catalog must not create it, hence the last
// check.
TEST_F(DriveB, PathWithAnEmptyCatalogGoesToStockSelect) {
    screen().type("pb:");
    screen().press(kEnter);
    const Outcome outcome = run();
    EXPECT_EQ(outcome.started, "QXADDEL3");
    EXPECT_EQ(controlOnDisk().dataPath(), "B:");
    EXPECT_EQ(controlOnDisk().commandLetter(), 'S');
    EXPECT_FALSE(h.sandbox.exists("driveb/CATALOG.POR"));
}

TEST_F(DriveB, PathWithSecuritiesRedrawsTheMenu) {
    std::vector<std::uint8_t> catalog(128, 0);
    catalog[8] = 3;  // three securities
    h.sandbox.write("driveb/CATALOG.POR", catalog);
    screen().type("pb:");
    screen().press(kEnter);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(screen().startedPrograms().empty());
    expectAt(19, 21, " B: ");
    expectWarning();
}

// Some of a path has been typed when Esc comes, so both the question and the unfinished entry have
// to be wiped from rows 21 to 23. The path is still the default directory, so no diskette warning
// takes their place.
TEST_F(MasterMenu, EscInThePathEntryShowsOnlyTheKeyPrompt) {
    screen().type("p\\x");
    screen().press(kEsc);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    for (int row = 21; row <= 23; ++row) EXPECT_EQ(text(row, 1, 80), std::string(80, ' '));
    EXPECT_EQ(text(24, 1, 80), "Press appropriate key for required function:" + std::string(36, ' '));
}

TEST_F(MasterMenu, TestLetterWithAMissingDirectoryAsksForAPathBeforeTheHelpLine) {
    control.setDataPath("\\NOSUCH\\");
    control.setCommandLetter('I');
    // With no keys queued, the run stops at the path question while the menu is half drawn: the 23
    // columns of the help entry are still blank.
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine("Invalid disk drive / can't find sub-dir."));
    expectAt(21, 1, "Which disk drive and/or sub-directory for data files?");
    EXPECT_EQ(text(17, 57, 23), std::string(23, ' '));

    // Enter alone takes the default directory, which the test then reaches.
    screen().press(kEnter);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(17, 57, "H = HELP screen display");
    expectAt(19, 21, " the default directory. ");
    EXPECT_TRUE(screen().startedPrograms().empty()) << "the path came from the test, not from P";
}

TEST_F(MasterMenu, InvalidStoredPathForcesAPathEntryThatEscCannotLeave) {
    // Byte 16 of the record holds the position at which the path begins. The path runs to byte 56,
    // so its length is 57 minus the code: code 50 leaves 7 characters, enough for ABC.DEF.
    struct Stored {
        int code;
        const char* path;  // stored from the code's position to byte 56
    };
    // Codes outside 33-57, a path that does not begin with a character of
    // code "A" or above, and damaged paths that no path entry would accept.
    for (Stored stored : {Stored{0, ""}, Stored{32, ""}, Stored{58, ""}, Stored{255, ""}, Stored{47, "  STOCKS\\"},
                          Stored{50, "ABC.DEF"}, Stored{49, "B:STOCKS"}}) {
        SCOPED_TRACE(stored.code);
        testing::putControlByte(control, 16, static_cast<std::uint8_t>(stored.code));
        // The record is kept from one case to the next, so the path area, bytes 33 to 56, is
        // cleared first; otherwise the remains of an earlier path could stay in it.
        testing::putControlText(control, 33, 24, "");
        // Cases without a path skip this step, as the length would be negative for codes 58 and
        // 255.
        if (*stored.path) testing::putControlText(control, stored.code, 57 - stored.code, stored.path);
        screen().press(kEsc);
        EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
        EXPECT_EQ(message(), messageLine("No drive or sub-directory specified."));
        expectAt(21, 1, "Which disk drive and/or sub-directory for data files?");

        screen().press(kEnter);
        EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
        expectAt(19, 21, " the default directory. ");
        expectAt(17, 57, "H = HELP screen display");
        EXPECT_TRUE(screen().startedPrograms().empty()) << "a forced entry does not go on to stock select";
    }
}

TEST_F(MasterMenu, MissingHelpFileRedrawsOnlyTheLowerRows) {
    control.setActivePortfolio("GROWTH");
    screen().type("h");
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    EXPECT_EQ(message(), messageLine("Help screen not available."));
    expectAt(2, 1, "TALLYHORN");
    expectAt(24, 1, "Press appropriate key for required function:");
}

TEST_F(MasterMenu, HelpPagesAreFollowedByTheWholeMenu) {
    h.sandbox.writeProgramFile("QXMMENU3.HLP", "First line of help\n");
    screen().type("h");
    screen().press(kEsc);
    EXPECT_EQ(run().end, Outcome::End::ScriptEnded);
    expectAt(2, 1, "TALLYHORN");
    // The help line is 18 characters long, and row 1 has no menu text that would cover it. Blanks
    // there show that the whole screen was cleared and not just the rows the menu writes.
    EXPECT_EQ(text(1, 1, 18), std::string(18, ' '));
}

}  // namespace
}  // namespace th::menu
