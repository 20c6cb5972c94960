/*
 * Checks how programs hand over to each other through QXSETUP3.CTL, a 128-byte record with a
 * command letter at offset 14. Reading takes the letter into module.control and puts the idle
 * letter '@' in its place on disk, so a hand-over serves once; without a usable letter the startup
 * program QX3 is started. Writing passes on a new letter, but only into a file that exists. Disk
 * errors are injected by code and answered by scripted keys, Enter to retry or Esc to leave; a
 * script that runs out at a prompt ends the run as ScriptEnded.
 */
#include "kit/control_file.h"

#include <gtest/gtest.h>

#include "kit/control_record.h"
#include "select/traits.h"
#include "tests/support/control_bytes.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::script::kEnter;
using platform::script::kEsc;
using testing::Harness;
using testing::Outcome;

std::vector<std::uint8_t> recordBytes(const ControlRecord& record) {
    return {record.bytes().begin(), record.bytes().end()};
}

ControlRecord withLetter(char letter) {
    ControlRecord record = defaultControlRecord();
    record.setCommandLetter(letter);
    return record;
}

TEST(ReadControlFile, ConsumesTheLetterOnDiskAndKeepsItInMemory) {
    Harness h;
    h.sandbox.write("QXSETUP3.CTL", recordBytes(withLetter('S')));
    Outcome outcome = h.run(readControlFile);
    EXPECT_EQ(outcome.end, Outcome::End::Returned);
    EXPECT_EQ(h.module.control.commandLetter(), 'S');
    // Reading this file a second time would meet '@' and start QX3, as the idle letter case below
    // shows.
    EXPECT_EQ(h.sandbox.read("QXSETUP3.CTL")[14], '@');
}

TEST(ReadControlFile, HandsOverToTheStartupProgramWithoutAUsableHandOver) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> file;
    };
    // The letter S would be accepted, so the signature alone makes this file unusable.
    ControlRecord badSignature = withLetter('S');
    testing::putControlText(badSignature, 1, 4, "QXS2");
    const Case cases[] = {
        {"idle letter", recordBytes(withLetter('@'))},
        {"letter below @", recordBytes(withLetter('?'))},
        {"lower-case letter", recordBytes(withLetter('s'))},
        {"wrong signature", recordBytes(badSignature)},
        {"short file", {'Q', 'X', 'S', '3'}},
    };
    for (const Case& c : cases) {
        Harness h;
        h.sandbox.write("QXSETUP3.CTL", c.file);
        Outcome outcome = h.run(readControlFile);
        EXPECT_EQ(outcome.end, Outcome::End::Started) << c.what;
        EXPECT_EQ(outcome.started, "QX3") << c.what;
        // Comparing the whole file shows that a refused letter is not reset to '@' either: the
        // case with the wrong signature keeps its S.
        EXPECT_EQ(h.sandbox.read("QXSETUP3.CTL"), c.file) << c.what << ": the file stays as it was";
        EXPECT_TRUE(h.platform.rowContains(22, "One moment please, loading program ...")) << c.what;
    }
}

TEST(ReadControlFile, DeletesAnEmptyOrMissingFile) {
    for (bool empty : {true, false}) {
        Harness h;
        if (empty) h.sandbox.write("QXSETUP3.CTL", {});
        Outcome outcome = h.run(readControlFile);
        EXPECT_EQ(outcome.started, "QX3");
        EXPECT_FALSE(h.sandbox.exists("QXSETUP3.CTL"));
    }
}

TEST(ReadControlFile, SelectModuleTouchesOnlyTheFirst64Bytes) {
    // With these traits only the first half of the record is read and written. The letter at
    // offset 14 lies inside it, while portfolio 0 starts at offset 64, so CHANGED stays in memory
    // and the disk keeps GROWTH, padded to eight characters.
    Harness h(select::kTraits);
    ControlRecord record = withLetter('S');
    record.setReportPortfolio(0, "GROWTH");
    h.sandbox.write("QXSETUP3.CTL", recordBytes(record));
    h.run(readControlFile);
    h.module.control.setReportPortfolio(0, "CHANGED");
    h.module.control.setCommandLetter('M');
    h.run(writeControlFile);
    auto onDisk = h.sandbox.read("QXSETUP3.CTL");
    // Writing 64 bytes must leave the second half in place, not cut the file short.
    ASSERT_EQ(onDisk.size(), 128u);
    EXPECT_EQ(onDisk[14], 'M');
    EXPECT_EQ(std::string(onDisk.begin() + 64, onDisk.begin() + 72), "GROWTH  ");
}

TEST(ReadControlFile, DriveNotReadyOffersRetryAndLeavesOnEsc) {
    Harness h;
    h.sandbox.write("QXSETUP3.CTL", recordBytes(withLetter('S')));
    // Code 71 stands for a drive that is not ready. The final 1 lets the fault strike once, so the
    // retry after Enter finds the file and reads it as usual.
    h.platform.faults().inject(platform::FaultyFiles::Operation::Open, "QXSETUP3.CTL", 71, 1);
    h.platform.press(kEnter);
    Outcome retried = h.run(readControlFile);
    EXPECT_EQ(retried.end, Outcome::End::Returned);
    EXPECT_EQ(h.module.control.commandLetter(), 'S');

    Harness again;
    again.platform.faults().inject(platform::FaultyFiles::Operation::Open, "QXSETUP3.CTL", 71, 1);
    again.platform.press(kEsc);
    Outcome left = again.run(readControlFile);
    EXPECT_EQ(left.end, Outcome::End::Exited);
}

TEST(StartStartupProgram, RetriesOnEnterAndLeavesOnEsc) {
    Harness h;
    h.platform.setMissingPrograms({"QX3"});
    // The first start fails, 'x' is refused, Enter tries again and fails, and Esc leaves. Esc
    // itself makes no beep.
    h.platform.press({platform::Key::plain('x'), kEnter, kEsc});
    Outcome outcome = h.run(startStartupProgram);
    EXPECT_EQ(outcome.end, Outcome::End::Exited);
    EXPECT_EQ(h.platform.beeps(), 3) << "not found, wrong key, not found again";
}

TEST(StartStartupProgram, ShowsTheMessageAndThePrompt) {
    Harness h;
    h.platform.setMissingPrograms({"QX3"});
    // With no keys scripted the run stops at the prompt, which leaves its rows on the screen for
    // the checks below.
    Outcome outcome = h.run(startStartupProgram);
    EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(h.platform.row(25).substr(0, 23), "File QX3.EXE not found.");
    EXPECT_EQ(h.platform.row(23).substr(0, 56), "Insert the STARTUP diskette and close the door or latch.");
    EXPECT_EQ(h.platform.row(24).substr(0, 55), "Press Enter to continue, or Esc to return to DOS.      ");
    EXPECT_EQ(h.platform.foreground(25, 1), 31) << "blinking bright white, the fallback message colour";
}

TEST(WriteControlFile, NeverCreatesTheFile) {
    Harness h;
    h.module.control = withLetter('M');
    // The missing file brings up the prompt. Esc is the only answer scripted, and it ends the
    // program with still no file on disk.
    h.platform.press(kEsc);
    Outcome outcome = h.run(writeControlFile);
    EXPECT_EQ(outcome.end, Outcome::End::Exited);
    EXPECT_FALSE(h.sandbox.exists("QXSETUP3.CTL"));
}

TEST(WriteControlFile, WrongDiskPromptThenRetry) {
    Harness h;
    h.sandbox.write("QXSETUP3.CTL", recordBytes(withLetter('@')));
    h.module.control = withLetter('M');
    h.platform.faults().inject(platform::FaultyFiles::Operation::Open, "QXSETUP3.CTL", 70, 1);
    Outcome outcome = h.run(writeControlFile);
    EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(h.platform.rowContains(25, "Wrong disk in drive, or missing file."));
    EXPECT_TRUE(h.platform.rowContains(23, "Make sure you have inserted the correct diskette."));


    // The same single fault, now with Enter scripted: the second open succeeds and the letter
    // reaches the disk.
    Harness retry;
    retry.sandbox.write("QXSETUP3.CTL", recordBytes(withLetter('@')));
    retry.module.control = withLetter('M');
    retry.platform.faults().inject(platform::FaultyFiles::Operation::Open, "QXSETUP3.CTL", 70, 1);
    retry.platform.press(kEnter);
    EXPECT_EQ(retry.run(writeControlFile).end, Outcome::End::Returned);
    EXPECT_EQ(retry.sandbox.read("QXSETUP3.CTL")[14], 'M');
}

TEST(ControlFile, AReadOnlyFileIsTreatedAsARefusedOpen) {
    Harness reading;
    reading.sandbox.write("QXSETUP3.CTL", recordBytes(withLetter('S')));
    // The file holds a good letter, but '@' cannot be written over it. Accepting the letter would
    // leave the same hand-over on disk to be taken again, so the read goes to QX3 instead.
    reading.platform.faults().inject(platform::FaultyFiles::Operation::Write, "QXSETUP3.CTL", 70);
    EXPECT_EQ(reading.run(readControlFile).started, "QX3");

    Harness writing;
    writing.sandbox.write("QXSETUP3.CTL", recordBytes(withLetter('@')));
    writing.platform.faults().inject(platform::FaultyFiles::Operation::Write, "QXSETUP3.CTL", 70);
    EXPECT_EQ(writing.run(writeControlFile).end, Outcome::End::ScriptEnded);
    EXPECT_TRUE(writing.platform.rowContains(25, "Wrong disk in drive, or missing file."));
}

TEST(ApplyColourScheme, UnknownSchemesAreSchemeZero) {
    // ':' comes right after '9' in ASCII, so it tests the upper edge of the digits; '0' is the
    // scheme that the other three must equal.
    for (char scheme : {' ', 'A', ':', '0'}) {
        Harness h;
        h.module.control.setTextScheme(static_cast<char>(scheme));
        applyColourScheme(h.module);
        EXPECT_EQ(h.module.colours.normalFg, 7) << scheme;
        EXPECT_EQ(h.module.colours.messageFg, 31) << scheme;
        EXPECT_FALSE(h.platform.screen().colourSignal) << scheme;
    }
    Harness blue;
    blue.module.control.setTextScheme('2');
    applyColourScheme(blue.module);
    EXPECT_EQ(blue.module.colours.normalBg, 1);
    // The colour signal separates the schemes: off for scheme 0 and on here, where the border also
    // takes the background colour 1.
    EXPECT_TRUE(blue.platform.screen().colourSignal);
    EXPECT_EQ(blue.platform.screen().border, 1);
}

}  // namespace
}  // namespace th::kit
