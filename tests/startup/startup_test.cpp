/*
 * Runs the start-up program in a sandbox that holds no control file, a defective one, a valid one
 * or a leftover temporary file, then checks what is on disk and which program was started. Each
 * case builds its own Harness and must write its files before the run, because the program reads
 * them only then.
 */
#include <gtest/gtest.h>

#include "kit/control_record.h"
#include "startup/startup_program.h"
#include "startup/traits.h"
#include "tests/support/control_bytes.h"
#include "tests/support/harness.h"

namespace th::startup {
namespace {

using testing::Harness;
using testing::Outcome;

TEST(StartupProgram, CreatesAFreshControlFileAndStartsTheMenuWithI) {
    for (bool defective : {false, true}) {
        Harness h(startup::kTraits);
        if (defective) h.sandbox.writeText("QXSETUP3.CTL", "garbage that is not a control record");
        Outcome outcome = h.run(runStartup);
        EXPECT_EQ(outcome.started, "QXMMENU3");
        auto bytes = h.sandbox.read("QXSETUP3.CTL");
        // A fatal check, because the fixed indices below would read past the end of a shorter
        // file.
        ASSERT_EQ(bytes.size(), 128u);
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QXS3");
        EXPECT_EQ(bytes[14], 'I');
        EXPECT_EQ(bytes[15], 57) << "an empty data path";
        EXPECT_EQ(bytes[16] & 1, 1) << "portfolio functions on";
        EXPECT_EQ(std::string(bytes.begin() + 18, bytes.begin() + 22), "00M-");
    }
}

TEST(StartupProgram, KeepsAValidControlFile) {
    Harness h(startup::kTraits);
    kit::ControlRecord record = kit::defaultControlRecord();
    record.setTextScheme('7');
    record.setDataPath("\\STOCKS\\");
    record.setActivePortfolio("GROWTH");
    // Positions count from 1, so this sets bytes()[119]; the comparison of the whole record below
    // requires it to come back unchanged.
    testing::putControlByte(record, 120, 'r');
    h.sandbox.write("QXSETUP3.CTL", {record.bytes().begin(), record.bytes().end()});
    h.run(runStartup);
    // Set only after the run: the command letter is the one difference allowed between the file
    // written and the file found.
    record.setCommandLetter('I');
    EXPECT_EQ(h.sandbox.read("QXSETUP3.CTL"), std::vector<std::uint8_t>(record.bytes().begin(), record.bytes().end()));
}

// The launcher starts the start-up program, the first of every session:
// it clears away what a write interrupted at the end of an earlier session
// left in the working directory.
TEST(StartupProgram, ClearsAwayTheTemporaryFilesOfAnEarlierSession) {
    Harness h(startup::kTraits);
    h.sandbox.writeText(".tallyhorn-Ab12Cd", "half a control file");
    EXPECT_EQ(h.run(runStartup).started, "QXMMENU3");
    EXPECT_FALSE(h.sandbox.exists(".tallyhorn-Ab12Cd"));
}

}  // namespace
}  // namespace th::startup
