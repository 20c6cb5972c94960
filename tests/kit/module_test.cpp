/*
 * Drives the start and the fatal end of a program against a simulated screen, keyboard and sandbox
 * directory. The fatal error tests call fatalErrorScreen directly and read the rows back: a run
 * whose script holds no Esc ends as ScriptEnded, which shows that the screen was still waiting,
 * while Esc ends it as Exited. The start tests first write a control record to QXSETUP3.CTL,
 * because the command letter stored there decides whether the program goes on or hands over to
 * QX3.
 */
#include "kit/module.h"

#include <gtest/gtest.h>

#include "kit/control_record.h"
#include "menu/traits.h"
#include "reports/traits.h"
#include "select/traits.h"
#include "startup/traits.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::script::kEsc;
using testing::Harness;
using testing::Outcome;

TEST(FatalErrorScreen, LaysOutRows20To24) {
    Harness h;
    Outcome outcome = h.run([](Module& m) { fatalErrorScreen(m, 71, 1234); });
    EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(h.platform.row(19), std::string(80, ' '));
    EXPECT_EQ(h.platform.row(20),
              "PROGRAM QXMMENU3.11 ENDED ABNORMALLY DUE TO RUN TIME ERROR  71  AT LINE  1234.  ");
    EXPECT_EQ(h.platform.row(21),
              "IF YOU HAVE A PRINTER, TAKE A SCREEN DUMP BY PRESSING THE SHIFT AND PRTSC KEYS  ");
    EXPECT_EQ(h.platform.row(22),
              "SIMULTANEOUSLY.  THEN PRESS THE ESC KEY TO GO BACK TO DOS.  NOTIFY THE AUTHOR.  ");
    EXPECT_EQ(h.platform.row(23), std::string(80, ' '));
    // The text of row 22 ends in column 78, so the cursor waits in the blank just after it.
    EXPECT_EQ(h.platform.screen().cursorRow, 22);
    EXPECT_EQ(h.platform.screen().cursorColumn, 79);
    EXPECT_TRUE(h.platform.screen().cursorVisible);
    EXPECT_EQ(h.platform.beeps(), 1);
}

TEST(FatalErrorScreen, AShortProgramNameStillFillsRow20) {
    Harness h(startup::kTraits);
    h.run([](Module& m) { fatalErrorScreen(m, 101, 1601); });
    // QX is five characters shorter than QXMMENU, and the gap before the number takes them up: two
    // blanks and 71 fill four columns there, six blanks and 101 fill nine here, so AT LINE keeps
    // its column.
    EXPECT_EQ(h.platform.row(20),
              "PROGRAM QX3.11 ENDED ABNORMALLY DUE TO RUN TIME ERROR      101  AT LINE  1601.  ");
    EXPECT_EQ(h.platform.row(21).substr(0, 40), "IF YOU HAVE A PRINTER, TAKE A SCREEN DUM");
}

TEST(FatalErrorScreen, OnlyEscLeavesAndItClearsToWhiteOnBlack) {
    Harness h(select::kTraits);
    h.module.colours = colourScheme(2);
    h.module.console.setColours(7, 1);
    // Both keys are refused, and the script then runs out with the screen still up for the checks
    // below.
    h.platform.press({platform::Key::plain('x'), platform::script::kUp});
    Outcome waiting = h.run([](Module& m) { fatalErrorScreen(m, 61, 3101); });
    EXPECT_EQ(waiting.end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(h.platform.rowContains(25, "Wrong key pressed, try again."));
    EXPECT_TRUE(h.platform.rowContains(20, "PROGRAM QXADDEL3.11"));
    EXPECT_EQ(h.platform.background(20, 1), 1) << "the screen keeps the current colours";

    h.platform.press(kEsc);
    Outcome left = h.run([](Module& m) { fatalErrorScreen(m, 61, 3101); });
    EXPECT_EQ(left.end, Outcome::End::Exited);
    EXPECT_EQ(h.platform.row(20), std::string(80, ' '));
    EXPECT_EQ(h.platform.background(20, 1), 0);
    EXPECT_FALSE(h.platform.screen().colourSignal);
}

TEST(ModuleStart, StartedWithoutHandOverGoesToTheStartupProgram) {
    Harness h;
    ControlRecord record = defaultControlRecord();
    h.sandbox.write("QXSETUP3.CTL", {record.bytes().begin(), record.bytes().end()});
    bool bodyRan = false;
    Outcome outcome = testing::runUntilEnd(
        [&] { runModule(h.platform, menu::kTraits, [&](Module&) { bodyRan = true; }); });
    EXPECT_EQ(outcome.started, "QX3");
    EXPECT_FALSE(bodyRan);
}

TEST(ModuleStart, AppliesTheSchemeAndComputesToday) {
    Harness h(reports::kTraits);
    ControlRecord record = defaultControlRecord();
    record.setCommandLetter('R');
    record.setTextScheme('4');
    h.sandbox.write("QXSETUP3.CTL", {record.bytes().begin(), record.bytes().end()});
    h.platform.setToday({1991, 1, 4});
    moduleStart(h.module);
    EXPECT_EQ(h.module.control.commandLetter(), 'R');
    // The scheme digit is not itself a colour: scheme 4 has background 4, but scheme 2 has
    // background 1.
    EXPECT_EQ(h.module.colours.normalBg, 4);
    EXPECT_EQ(h.module.today, 71004);
}

TEST(RunModule, UnexpectedFailuresReachTheFatalErrorScreen) {
    Harness h;
    ControlRecord record = defaultControlRecord();
    // Without the letter the program would go to QX3 and the throwing body would not run.
    record.setCommandLetter('M');
    h.sandbox.write("QXSETUP3.CTL", {record.bytes().begin(), record.bytes().end()});
    Outcome outcome = testing::runUntilEnd(
        [&] { runModule(h.platform, menu::kTraits, [](Module&) { throw std::bad_alloc(); }); });
    EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(h.platform.rowContains(20, "ENDED ABNORMALLY DUE TO RUN TIME ERROR   7  AT LINE  1201."));
}

}  // namespace
}  // namespace th::kit
