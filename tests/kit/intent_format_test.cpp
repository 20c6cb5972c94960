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
    const std::string text = intentText(layout);
    EXPECT_EQ(text,
              "TALLYHORN INTENT 1\nDECIDE CATALOG.POR 16384:00ff00ff00ff00ff\nUNDO CREATE DABC.QXP\n"
              "UNDO RENAME WABC.QXP WXYZ.QXP\nTHEN REMOVE MABC.QXP\nTHEN MOVE DABC.NEW DABC.QXP\n");
    const std::optional<IntentLayout> read = parseIntent(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->decidingFile, layout.decidingFile);
    EXPECT_EQ(read->decidingState, layout.decidingState);
    ASSERT_EQ(read->steps.size(), layout.steps.size());
    for (std::size_t i = 0; i < layout.steps.size(); ++i) {
        EXPECT_EQ(read->steps[i].kind, layout.steps[i].kind) << i;
        EXPECT_EQ(read->steps[i].first, layout.steps[i].first) << i;
        EXPECT_EQ(read->steps[i].second, layout.steps[i].second) << i;
    }
}

// A record whose steps could act on files outside the data directory, or
// that the program never writes, must not be acted on at all.
TEST(IntentFormat, RefusesWhatNoRecordHolds) {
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
         })
        EXPECT_FALSE(parseIntent(text)) << text;
    EXPECT_TRUE(parseIntent(head));
}

}  // namespace
}  // namespace th::kit
