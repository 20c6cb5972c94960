/*
 * Checks the bottom rows of the screen and the key waits built on them. Messages go to row 25 with
 * a beep and stay until a key wait blanks them; the prompts for Enter, Esc, Y or N use row 24 and
 * refuse other keys with a beep. Keys are scripted before the call, since a wait that finds the
 * script empty ends the run.
 */
#include "kit/prompts.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace th::kit {
namespace {

using platform::Key;
using platform::script::kEsc;
using testing::Harness;
using testing::Outcome;

TEST(WaitKey, FlushingDiscardsTypeAheadAndBlanksTheMessage) {
    Harness h;
    showMessage(h.module, "Data disk is full!");
    EXPECT_FALSE(h.module.messageLineClear);
    // The two z keys were typed before the wait began and are dropped; the key that arrives during
    // the wait is the one returned.
    h.platform.typeAhead("zz");
    h.platform.type("a");
    EXPECT_EQ(waitKey(h.module), Key::plain('a'));
    EXPECT_TRUE(h.module.messageLineClear);
    EXPECT_EQ(h.platform.row(25), std::string(80, ' '));

    h.platform.typeAhead("q");
    EXPECT_EQ(waitKey(h.module, false), Key::plain('q')) << "the non-flushing wait keeps typed-ahead keys";
}

TEST(ShowMessage, UsesTheMessageColourAndBeeps) {
    Harness h;
    showMessage(h.module, kWrongKey);
    EXPECT_EQ(h.platform.row(25).substr(0, 30), "Wrong key pressed, try again. ");
    // 31 is colour 15 plus 16 for blinking.
    EXPECT_EQ(h.platform.foreground(25, 1), 31);
    EXPECT_EQ(h.platform.beeps(), 1);

    showMessage(h.module, "Data disk is full!");
    EXPECT_EQ(h.platform.row(25).substr(0, 40), "Data disk is full!" + std::string(22, ' '))
        << "nothing of the longer message is left";
}

TEST(ShowProgress, IsShownBeforeTheWorkItAnnounces) {
    Harness h;
    showProgress(h.module, "One moment please, reading the catalog ...");
    // Read with shownRow, because the text has to be on the display when showProgress returns,
    // with no key wait in between.
    EXPECT_EQ(h.platform.shownRow(22).substr(0, 42), "One moment please, reading the catalog ...");
}

TEST(ClearRows, Row24IsBlankedWith79Blanks) {
    Harness h;
    h.module.console.setColours(0, 7);
    // Fills the row to column 80, so that the x left in the last column shows where the blanking
    // stops.
    h.module.console.printAt(24, 1, std::string(80, 'x'));
    h.module.console.printAt(21, 1, "text");
    clearRows(h.module, 21);
    EXPECT_EQ(h.platform.row(21), std::string(80, ' '));
    EXPECT_EQ(h.platform.row(24), std::string(79, ' ') + "x");
}

TEST(PressEnterOrEsc, OtherKeysAreWrongAndEscCancels) {
    Harness h;
    h.module.console.printAt(23, 1, "something");
    h.platform.press({Key::plain('y'), Key::extended(59), kEsc});
    bool esc = false;
    Outcome outcome = h.run([&](Module& m) { esc = pressEnterOrEsc(m, PressForm::Cancel); });
    EXPECT_EQ(outcome.end, Outcome::End::Returned);
    EXPECT_TRUE(esc);
    // One beep for y and one for the extended key; Esc is accepted silently.
    EXPECT_EQ(h.platform.beeps(), 2);
    EXPECT_EQ(h.platform.row(23), std::string(80, ' '));
    EXPECT_EQ(h.platform.row(24), std::string(80, ' '));
}

TEST(PressEnterOrEsc, ReturnToDosFormEndsTheProgramOnEsc) {
    Harness h;
    h.platform.press(kEsc);
    EXPECT_EQ(h.run([](Module& m) { pressEnterOrEsc(m, PressForm::ReturnToDos); }).end,
              Outcome::End::Exited);
    // A second harness without any scripted key leaves the prompt on the screen to be read; in the
    // first one Esc has ended the program.
    Harness shown;
    shown.module.console.printAt(24, 1, "Or press the Enter key by itself if you want to use the default directory.");
    shown.run([](Module& m) { pressEnterOrEsc(m, PressForm::ReturnToDos); });
    EXPECT_EQ(shown.platform.row(24), "Press Enter to continue, or Esc to return to DOS." + std::string(31, ' '))
        << "nothing is left of the longer line before";
    EXPECT_EQ(shown.platform.foreground(24, 7), 15) << "key names in the key colour";
    EXPECT_EQ(shown.platform.foreground(24, 1), 7);
    // The prompt is 49 characters long, so the cursor stands right behind it.
    EXPECT_EQ(shown.platform.screen().cursorColumn, 50);
}

TEST(AskYesNo, EchoesTheAnswer) {
    struct Case {
        Key key;
        bool yes;
        char echo;
    };
    for (Case c : {Case{Key::plain('y'), true, 'Y'}, Case{Key::plain('N'), false, 'N'}}) {
        Harness h;
        h.platform.press({Key::plain('x'), c.key});
        // Set to the wrong answer first, so the check fails if askYesNoAt does not return.
        bool answer = !c.yes;
        h.run([&](Module& m) { answer = askYesNoAt(m, 19, "Do you want to keep this record"); });
        EXPECT_EQ(answer, c.yes);
        // The question takes 46 columns, the echo one and a blank one. The echo is a capital even
        // when a small y was typed.
        EXPECT_EQ(h.platform.row(24).substr(0, 48),
                  std::string("Do you want to keep this record (Y=Yes, N=No)?") + c.echo + " ");
        EXPECT_EQ(h.platform.beeps(), 1) << "x was a wrong key";
    }
    // Esc is also accepted at the question and is reported through escPressed on the module, not
    // through the answer.
    Harness h;
    h.platform.press(kEsc);
    h.run([](Module& m) { askYesNo(m); });
    EXPECT_TRUE(h.module.escPressed);
}

}  // namespace
}  // namespace th::kit
