/*
 * Pins the text form of the record that lists the steps of an operation over several files.
 * intentText writes layouts out, and parseIntent either reads the text back or refuses it whole.
 * The first two tests compare the exact text as well as the values read, so a change made alike in
 * writer and reader still shows. The last feeds in malformed texts and expects no result for any
 * of them.
 */
#include "kit/intent_format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace th::kit {
namespace {

TEST(IntentFormat, AStepOfEveryKindReadsBackAsWritten) {
    const IntentLayout layout{"CATALOG.POR",
                              "16384:00ff00ff00ff00ff",
                              {{IntentStep::Kind::Create, "DABC.QXP", ""},
                               {IntentStep::Kind::Rename, "WABC.QXP", "WXYZ.QXP"},
                               {IntentStep::Kind::Remove, "MABC.QXP", ""},
                               {IntentStep::Kind::Move, "DABC.NEW", "DABC.QXP"}}};
    // The side of the deciding write is not part of a step; it follows from the kind. Create and
    // Rename come out as UNDO lines, Remove and Move as THEN lines.
    const std::string text = intentText({layout});
    EXPECT_EQ(text,
              "TALLYHORN INTENT 1\nDECIDE CATALOG.POR 16384:00ff00ff00ff00ff\nUNDO CREATE DABC.QXP\n"
              "UNDO RENAME WABC.QXP WXYZ.QXP\nTHEN REMOVE MABC.QXP\nTHEN MOVE DABC.NEW DABC.QXP\n");
    const std::optional<std::vector<IntentLayout>> read = parseIntent(text);
    // These two checks must stop the test, as the lines below dereference the optional and take
    // the front of the vector.
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1u);
    const IntentLayout& operation = read->front();
    EXPECT_EQ(operation.decidingFile, layout.decidingFile);
    EXPECT_EQ(operation.decidingState, layout.decidingState);
    ASSERT_EQ(operation.steps.size(), layout.steps.size());
    for (std::size_t i = 0; i < layout.steps.size(); ++i) {
        EXPECT_EQ(operation.steps[i].kind, layout.steps[i].kind) << i;
        EXPECT_EQ(operation.steps[i].first, layout.steps[i].first) << i;
        EXPECT_EQ(operation.steps[i].second, layout.steps[i].second) << i;
    }
}

// Operations not yet finished follow one another, each under its own
// deciding line, oldest first.
TEST(IntentFormat, SeveralOperationsReadBackInTheirOrder) {
    const std::vector<IntentLayout> operations{
        {"CATALOG.POR", std::string(kGivenUpState), {{IntentStep::Kind::Rename, "DABC.QXP", "DXYZ.QXP"}}},
        {"CATALOG.POR", "none", {{IntentStep::Kind::Create, "DNEW.QXP", ""}}},
    };
    const std::string text = intentText(operations);
    EXPECT_EQ(text,
              "TALLYHORN INTENT 1\nDECIDE CATALOG.POR UNDO\nUNDO RENAME DABC.QXP DXYZ.QXP\n"
              "DECIDE CATALOG.POR none\nUNDO CREATE DNEW.QXP\n");
    const std::optional<std::vector<IntentLayout>> read = parseIntent(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].decidingState, kGivenUpState);
    EXPECT_EQ((*read)[0].steps.front().second, "DXYZ.QXP");
    EXPECT_EQ((*read)[1].decidingState, "none");
    EXPECT_EQ((*read)[1].steps.front().first, "DNEW.QXP");
}

// A record whose steps could act on files outside the data directory, or
// that the program never writes, must not be acted on at all.
TEST(IntentFormat, RefusesWhatNoRecordHolds) {
    // This head is accepted when it stands alone, as the last check shows, so a text built on it
    // is refused for the line added.
    const std::string head = "TALLYHORN INTENT 1\nDECIDE CATALOG.POR none\n";
    for (const std::string& text : std::vector<std::string>{
             std::string("garbage"),
             std::string("TALLYHORN INTENT 2\nDECIDE CATALOG.POR none\n"),
             std::string("TALLYHORN INTENT 1\nDECIDE ..\\CATALOG.POR none\n"),
             head + "THEN REMOVE ..\\X\n",
             head + "THEN DESTROY DABC.QXP\n",
             head + "THEN CREATE DABC.QXP\n",  // a kind on the wrong side of the deciding write
             head + "UNDO RENAME DABC.QXP\n",
             head + "THEN REMOVE DABC.QXP WABC.QXP\n",
             std::string("TALLYHORN INTENT 1\n"),                         // no operation
             std::string("TALLYHORN INTENT 1\nUNDO CREATE DABC.QXP\n"),  // a step of none
             head + "DECIDE CATALOG.POR\n",
         })
        EXPECT_FALSE(parseIntent(text)) << text;
    // A deciding line without steps is still a record, of an operation with nothing to undo or
    // complete.
    EXPECT_TRUE(parseIntent(head));
}

}  // namespace
}  // namespace th::kit
