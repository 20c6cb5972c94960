/*
 * Checks what the session-end key does during a key wait: the wait does not return, the registered
 * exit save runs, and the program ends. Setting a save registers it on the module and clearing
 * removes it; the fatal error screen and an open IntentRecord keep it from running.
 */
#include "kit/session_end.h"

#include <gtest/gtest.h>

#include "kit/intent_record.h"
#include "kit/module.h"
#include "kit/prompts.h"
#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::keys::kSessionEnd;
using testing::Harness;
using testing::Outcome;

TEST(SessionEnd, RunsTheExitSaveOnceWithItsPromptsAnsweredByEsc) {
    Harness h;
    int saves = 0;
    bool gaveUp = false;
    setExitSave(h.module, [&] {
        ++saves;
        // No key is scripted for this prompt: once the session is ending, it is answered as if by
        // Esc, so a save that asks something cannot hang.
        gaveUp = pressEnterOrEsc(h.module, PressForm::Cancel);
    });
    h.platform.press(kSessionEnd);
    const Outcome outcome = h.run([](Module& m) {
        waitKey(m);
        ADD_FAILURE() << "the session-end key came back from the wait";
    });
    EXPECT_EQ(outcome.end, Outcome::End::Exited);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(gaveUp);
}

TEST(SessionEnd, WithNothingToSaveTheProgramJustEnds) {
    Harness h;
    setExitSave(h.module, [] { ADD_FAILURE() << "a cleared save ran"; });
    clearExitSave(h.module);
    h.platform.press(kSessionEnd);
    EXPECT_EQ(h.run([](Module& m) { waitKey(m, false); }).end, Outcome::End::Exited);
}

TEST(SessionEnd, OnTheFatalErrorScreenNothingIsSaved) {
    Harness h;
    setExitSave(h.module, [] { ADD_FAILURE() << "saved after a failure"; });
    h.platform.press(kSessionEnd);
    EXPECT_EQ(h.run([](Module& m) { fatalErrorScreen(m, 61, 3101); }).end, Outcome::End::Exited);
}

TEST(SessionEnd, InTheMiddleOfAMultiFileOperationNothingIsSaved) {
    Harness h;
    bool saved = false;
    setExitSave(h.module, [&] { saved = true; });
    h.platform.press(kSessionEnd);
    h.run([](Module& m) {
        // The intent is alive until the lambda ends, so the key arrives while the operation is
        // still open.
        IntentRecord intent(m, "CATALOG.POR");
        waitKey(m);
    });
    EXPECT_FALSE(saved);
}

}  // namespace
}  // namespace th::kit
