/*
 * Follows the bytes that a Printout sends to the simulated printer and what the operator sees when
 * the printer fails. Lines, form feeds and the close report success by their return value; the
 * first failure shows a message with one beep, and the printout refuses what comes after it.
 */
#include "kit/printout.h"

#include <gtest/gtest.h>

#include "tests/support/harness.h"

namespace th::kit {
namespace {

using testing::Harness;
using testing::messageShown;

TEST(Printout, LinesEndInCarriageReturnLineFeed) {
    Harness h;
    bool closed = false;
    h.run([&](Module& m) {
        Printout printout(m);
        EXPECT_TRUE(printout.line("FIRST"));
        EXPECT_TRUE(printout.line(""));
        EXPECT_TRUE(printout.formFeed());
        EXPECT_TRUE(printout.line("SECOND"));
        closed = printout.close();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(h.platform.printed(), "FIRST\r\n\r\n\fSECOND\r\n");
    EXPECT_EQ(h.platform.beeps(), 0);
    EXPECT_EQ(messageShown(h), "");
}

TEST(Printout, AFaultIsShownOnceAndNothingIsSentAfterIt) {
    Harness h;
    // Starts as the opposite of the expected result, so a run cut short before the close cannot
    // pass.
    bool closed = true;
    h.run([&](Module& m) {
        Printout printout(m);
        EXPECT_TRUE(printout.line("SENT"));
        h.platform.failPrinter(25);
        EXPECT_FALSE(printout.line("LOST"));
        // The printer works again from here, so the refusals below come from the fault that the
        // Printout remembers.
        h.platform.failPrinter(0);
        EXPECT_FALSE(printout.line("AFTER THE FAULT"));
        EXPECT_FALSE(printout.formFeed());
        closed = printout.close();
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(h.platform.printed(), "SENT\r\n");
    EXPECT_EQ(h.platform.beeps(), 1);
    EXPECT_EQ(messageShown(h), "Printer fault");
}

TEST(Printout, AFailingCloseIsAFault) {
    Harness h;
    bool closed = true;
    h.run([&](Module& m) {
        Printout printout(m);
        printout.line("SENT");
        h.platform.failPrinter(25);
        closed = printout.close();
    });
    EXPECT_FALSE(closed);
    EXPECT_EQ(h.platform.beeps(), 1);
    EXPECT_EQ(messageShown(h), "Printer fault");
}

}  // namespace
}  // namespace th::kit
