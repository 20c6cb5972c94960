#include "kit/list_cursor.h"

#include <gtest/gtest.h>

namespace th::kit {
namespace {

TEST(MovedRow, HeldWithinTheList) {
    struct Case {
        int selected, count;
        Move move;
        int expected;
    };
    const Case cases[] = {
        {5, 20, Move::Up, 4},        {5, 20, Move::Down, 6},       {0, 20, Move::Up, 0},
        {19, 20, Move::Down, 19},    {15, 20, Move::PageUp, 3},    {5, 20, Move::PageUp, 0},
        {5, 20, Move::PageDown, 17}, {10, 20, Move::PageDown, 19}, {7, 20, Move::Home, 0},
        {7, 20, Move::End, 19},      {7, 20, Move::Left, 7},       {7, 20, Move::Right, 7},
        {0, 1, Move::End, 0},        {0, 1, Move::PageDown, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(movedRow(c.selected, c.count, c.move, 12), c.expected)
            << "from " << c.selected << " of " << c.count << " by move " << static_cast<int>(c.move);
}

TEST(WindowTopShowing, MovesOnlyAsFarAsTheSelectionNeeds) {
    EXPECT_EQ(windowTopShowing(10, 15, 13), 10) << "already shown";
    EXPECT_EQ(windowTopShowing(10, 22, 13), 10) << "on the last row";
    EXPECT_EQ(windowTopShowing(10, 23, 13), 11) << "one below: the window steps by one";
    EXPECT_EQ(windowTopShowing(10, 40, 13), 28);
    EXPECT_EQ(windowTopShowing(10, 4, 13), 4) << "above: it becomes the first row";
}

TEST(SelectorAtEndMessage, TellsWhichEnd) {
    for (const Move move : {Move::Up, Move::PageUp, Move::Home})
        EXPECT_EQ(selectorAtEndMessage(move), "Selector block is at beginning of data.");
    for (const Move move : {Move::Down, Move::PageDown, Move::End})
        EXPECT_EQ(selectorAtEndMessage(move), "Selector block is at end of data.");
}

}  // namespace
}  // namespace th::kit
