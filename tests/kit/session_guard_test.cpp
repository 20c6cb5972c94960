#include "kit/session_guard.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "kit/control_record.h"
#include "select/traits.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::script::kEnter;
using testing::Harness;
using testing::Outcome;

enum class Held { Work, Data };
void PrintTo(Held held, std::ostream* out) { *out << (held == Held::Work ? "Work" : "Data"); }

class SecondSession : public ::testing::TestWithParam<Held> {};

// A start that finds its working or data directory held by another session
// says so, writes nothing and ends; the hand-over letter stays for the
// session it belongs to.
TEST_P(SecondSession, IsRefusedAtItsStartAndWritesNothing) {
    Harness h;
    ControlRecord record = defaultControlRecord();
    record.setCommandLetter('S');
    record.setDataPath("\\STOCKS\\");
    const std::vector<std::uint8_t> stored(record.bytes().begin(), record.bytes().end());
    h.sandbox.write("QXSETUP3.CTL", stored);
    if (GetParam() == Held::Work)
        h.platform.lockWorkDirectory(4321);
    else
        h.platform.lockDataDirectory(4321);
    h.platform.press(kEnter);
    bool bodyRan = false;
    Outcome outcome = testing::runUntilEnd(
        [&] { runModule(h.platform, select::kTraits, [&](Module&) { bodyRan = true; }); });
    EXPECT_EQ(outcome.end, Outcome::End::Exited);
    EXPECT_FALSE(bodyRan);
    EXPECT_EQ(h.sandbox.read("QXSETUP3.CTL"), stored);
    if (GetParam() == Held::Data) {
        EXPECT_EQ(h.platform.heldDataPath(), "\\STOCKS\\");
    }
}

TEST_P(SecondSession, NamesTheProcessThatHoldsTheDirectory) {
    Harness h;
    if (GetParam() == Held::Work)
        h.platform.lockWorkDirectory(4321);
    else
        h.platform.lockDataDirectory(4321);
    Outcome outcome = h.run([](Module& m) {
        holdWorkDirectory(m);
        holdDataDirectory(m);
    });
    EXPECT_EQ(outcome.end, Outcome::End::ScriptEnded);
    EXPECT_EQ(h.platform.row(22).substr(0, 62),
              "TALLYHORN is already running in this directory (process 4321).");
    EXPECT_TRUE(h.platform.rowContains(24, "Press Enter or Esc to return to DOS."));
    EXPECT_EQ(h.platform.beeps(), 1);
}

INSTANTIATE_TEST_SUITE_P(Directory, SecondSession, ::testing::Values(Held::Work, Held::Data),
                         [](const auto& info) { return info.param == Held::Work ? "Work" : "Data"; });

TEST(FirstSession, HoldsBothDirectoriesAndGoesOn) {
    Harness h;
    h.module.control.setDataPath("B:\\X\\  ");
    Outcome outcome = h.run([](Module& m) {
        holdWorkDirectory(m);
        holdDataDirectory(m);
    });
    EXPECT_EQ(outcome.end, Outcome::End::Returned);
    EXPECT_EQ(h.platform.heldDataPath(), "B:\\X\\");
}

// Temporary files of interrupted writes are left only when a session ends
// during a write: the first program of the next session clears them away,
// in the working directory and in a data directory of its own, and the
// programs handed over to after it leave the directories unread.
TEST(FirstSession, ClearsAwayTheTemporaryFilesOfInterruptedWrites) {
    for (const bool handedOver : {false, true}) {
        SCOPED_TRACE(handedOver ? "handed over" : "first program");
        Harness h;
        if (handedOver) h.platform.startAsHandOver();
        h.sandbox.makeDirectory("STOCKS");
        h.sandbox.writeText(".tallyhorn-Ab12Cd", "half a control file");
        h.sandbox.writeText("STOCKS/.tallyhorn-Ef34Gh", "half a catalog");
        h.module.control.setDataPath("\\STOCKS\\");
        h.run([](Module& m) {
            holdWorkDirectory(m);
            holdDataDirectory(m);
        });
        EXPECT_EQ(h.sandbox.exists(".tallyhorn-Ab12Cd"), handedOver);
        EXPECT_EQ(h.sandbox.exists("STOCKS/.tallyhorn-Ef34Gh"), handedOver);
    }
}

}  // namespace
}  // namespace th::kit
