/*
 * Checks which records of a price file are on the chart and where the cursor stands as the user
 * pages and walks. Each test moves one window step by step, so an expectation depends on the calls
 * before it. Positions count from 0, and a move that can go no further returns false.
 */
#include <gtest/gtest.h>

#include "graphics/chart_window.h"

namespace th::graphics {
namespace {

// 65 records fit on the chart.
TEST(ChartWindow, A319RecordFilePagesBackAndForth) {
    ChartWindow window(319);
    EXPECT_EQ(window.first(), 254);
    EXPECT_EQ(window.count(), 65);
    EXPECT_EQ(window.cursor(), 318);
    EXPECT_FALSE(window.page(1)) << "already the newest page";
    EXPECT_TRUE(window.page(-1));
    EXPECT_EQ(window.first(), 189);
    EXPECT_EQ(window.cursor(), 253);
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(window.page(-1));
    // Three pages back leave the first record at 254 - 3 * 65 = 59, so only 59 remain for this
    // step.
    EXPECT_TRUE(window.page(-1)) << "the last, shorter step back";
    EXPECT_EQ(window.first(), 0);
    EXPECT_FALSE(window.page(-1));
}

TEST(ChartWindow, TheCursorWalksAndTheWindowFollows) {
    ChartWindow window(100);
    EXPECT_EQ(window.first(), 35);
    EXPECT_FALSE(window.moveCursor(1));
    EXPECT_TRUE(window.moveCursor(-65));
    EXPECT_EQ(window.cursor(), 34);
    EXPECT_EQ(window.first(), 34);
    EXPECT_TRUE(window.toOldest());
    EXPECT_EQ(window.first(), 0);
    EXPECT_FALSE(window.moveCursor(-1));
    EXPECT_TRUE(window.toNewest());
    EXPECT_EQ(window.first(), 35);
}

TEST(ChartWindow, AShortFileNeverPages) {
    ChartWindow window(1);
    EXPECT_EQ(window.first(), 0);
    EXPECT_EQ(window.count(), 1);
    EXPECT_FALSE(window.page(-1));
    EXPECT_FALSE(window.moveCursor(-1));
}

}  // namespace
}  // namespace th::graphics
