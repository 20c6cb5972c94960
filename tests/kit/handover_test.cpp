/*
 * Checks how one program hands over to the next: the target must be found first, then the control
 * record goes to disk, then the start is made. When the program is missing, the screen asks for
 * its diskette and waits, with Enter to try again and Esc to give up. The fixture puts the same
 * default record on disk and in memory, so a changed letter in the file comes from the hand-over
 * itself.
 */
#include "kit/handover.h"

#include <gtest/gtest.h>

#include "kit/control_record.h"
#include "select/traits.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::Outcome;

struct HandOver : ::testing::Test {
    HandOver() {
        ControlRecord record = defaultControlRecord();
        h.sandbox.write("QXSETUP3.CTL", {record.bytes().begin(), record.bytes().end()});
        h.module.control = record;
    }
    Harness h;
};

TEST_F(HandOver, FoundProgramIsStartedAfterTheControlFileIsWritten) {
    h.module.control.setCommandLetter('M');
    Outcome outcome = h.run([](Module& m) { startModule(m, "QXTRANS3.EXE", 2); });
    EXPECT_EQ(outcome.started, "QXTRANS3");
    // The test reads the command letter back from offset 14 of the file, so the change made in
    // memory must have reached the disk before the start.
    EXPECT_EQ(h.sandbox.read("QXSETUP3.CTL")[14], 'M');
    EXPECT_TRUE(h.platform.rowContains(22, "One moment please, loading program ..."));
}

TEST_F(HandOver, MissingProgramAsksForItsDisketteAndEscCancels) {
    h.platform.setMissingPrograms({"QXTRANS3"});
    // No key is queued for the first run, which leaves the diskette prompt on the screen to be
    // read. The second run on the same harness then gets Esc and returns.
    Outcome waiting = h.run([](Module& m) { startModule(m, "QXTRANS3.EXE", 2); });
    EXPECT_EQ(waiting.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(h.platform.row(25).substr(0, 40), "File QXTRANS3.EXE not found on prog.disk");
    EXPECT_EQ(h.platform.row(23).substr(0, 58), "Insert PROGRAM # 2  diskette and close the door or latch. ");
    EXPECT_TRUE(h.platform.rowContains(24, "Esc to cancel."));

    h.platform.press(kEsc);
    Outcome cancelled = h.run([](Module& m) { startModule(m, "QXTRANS3.EXE", 2); });
    EXPECT_EQ(cancelled.end, Outcome::End::Returned);
    EXPECT_TRUE(h.module.escPressed);
    EXPECT_EQ(h.sandbox.read("QXSETUP3.CTL")[14], '@') << "nothing written before the program is found";
}

TEST_F(HandOver, TheStockSelectDisketteLineHasOneBlank) {
    // This test needs its own harness for the other traits. The variable may be called select
    // because a name before :: is looked up only among namespaces and types.
    Harness select(select::kTraits);
    select.platform.setMissingPrograms({"QXGRAPH3"});
    select.run([](Module& m) { startModule(m, "QXGRAPH3.EXE", 1); });
    EXPECT_EQ(select.platform.row(23).substr(0, 56), "Insert PROGRAM # 1 diskette and close the door or latch.");
}

// The name is passed without its extension here, yet the message shows it with .EXE. The program
// stays missing, so Enter leads to the same question and a second beep.
TEST_F(HandOver, DirectStartRetriesOnEnter) {
    h.module.control.setCommandLetter('S');
    h.platform.setMissingPrograms({"QXADDEL3"});
    h.platform.press(kEnter);
    Outcome outcome = h.run([](Module& m) { startModuleDirect(m, "QXADDEL3"); });
    EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(h.platform.row(25).substr(0, 40), "File QXADDEL3.EXE missing from prog.disk");
    EXPECT_TRUE(h.platform.rowContains(23, "Make sure you have inserted the correct diskette."));
    EXPECT_TRUE(h.platform.rowContains(24, "Esc to return to DOS."));
    EXPECT_EQ(h.platform.beeps(), 2) << "the retry failed again";
}

}  // namespace
}  // namespace th::kit
