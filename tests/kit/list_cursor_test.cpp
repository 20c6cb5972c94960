/*
 * Checks the arithmetic that moves a selection through a list and keeps it in view. Two ways of
 * counting meet here: movedRow counts rows from 0, while stepWindow and the cycle functions count
 * from 1. stepWindow changes the window passed to it and returns what kind of change that was, so
 * the tests look at both.
 */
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
    // The page is 12 rows. From 15, PageUp gives 3; from 5 it would give -7 and is held at 0; from
    // 10, PageDown would give 22 and is held at 19. Left and Right leave the row alone.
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
    // Thirteen rows from 10 reach to 22. Row 23 needs the top at 23 - 13 + 1 = 11, and row 40
    // needs it at 28.
    EXPECT_EQ(windowTopShowing(10, 23, 13), 11) << "one below: the window steps by one";
    EXPECT_EQ(windowTopShowing(10, 40, 13), 28);
    EXPECT_EQ(windowTopShowing(10, 4, 13), 4) << "above: it becomes the first row";
}

TEST(InCycle, StepsAlongAndRoundFromEitherEnd) {
    struct Case {
        int current, count, previous, next;
    };
    // With one entry both directions give that entry, and with two they give the same one.
    const Case cases[] = {
        {3, 5, 2, 4}, {1, 5, 5, 2}, {5, 5, 4, 1}, {1, 1, 1, 1}, {1, 2, 2, 2}, {2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(previousInCycle(c.current, c.count), c.previous) << c.current << " of " << c.count;
        EXPECT_EQ(nextInCycle(c.current, c.count), c.next) << c.current << " of " << c.count;
    }
}

TEST(SelectorAtEndMessage, TellsWhichEnd) {
    for (const Move move : {Move::Up, Move::PageUp, Move::Home})
        EXPECT_EQ(selectorAtEndMessage(move), "Selector block is at beginning of data.");
    for (const Move move : {Move::Down, Move::PageDown, Move::End})
        EXPECT_EQ(selectorAtEndMessage(move), "Selector block is at end of data.");
}

TEST(StepWindow, ScrollsAtTheEdgesAndPagesByAWindowLessOneRow) {
    // Thirty rows, eleven shown.
    struct Case {
        PagedWindow from;
        Move move;
        WindowStep step;
        PagedWindow to;
    };
    using enum WindowStep;
    // A page is 11 - 1 = 10 rows and the last possible top is 30 - 11 + 1 = 20. PageDown from top
    // 15 would give 25, is held at 20, and selects the last row shown, 30; PageUp selects the
    // first row shown. Where the top cannot move but the selection can, the result is Selected,
    // not Paged. Left reports Selected too, with nothing changed.
    const Case cases[] = {
        {{5, 9}, Move::Up, Selected, {5, 8}},           {{5, 5}, Move::Up, ScrolledBack, {4, 4}},
        {{1, 1}, Move::Up, AtBeginning, {1, 1}},        {{5, 9}, Move::Down, Selected, {5, 10}},
        {{5, 15}, Move::Down, ScrolledOn, {6, 16}},     {{20, 30}, Move::Down, AtEnd, {20, 30}},
        {{15, 18}, Move::PageUp, Paged, {5, 5}},        {{5, 9}, Move::PageUp, Paged, {1, 1}},
        {{1, 6}, Move::PageUp, Selected, {1, 1}},       {{1, 1}, Move::PageUp, AtBeginning, {1, 1}},
        {{5, 9}, Move::PageDown, Paged, {15, 25}},      {{15, 18}, Move::PageDown, Paged, {20, 30}},
        {{20, 24}, Move::PageDown, Selected, {20, 30}}, {{20, 30}, Move::PageDown, AtEnd, {20, 30}},
        {{15, 18}, Move::Home, Paged, {1, 1}},          {{1, 1}, Move::Home, AtBeginning, {1, 1}},
        {{5, 9}, Move::End, Paged, {20, 30}},           {{20, 22}, Move::End, Selected, {20, 30}},
        {{5, 9}, Move::Left, Selected, {5, 9}},
    };
    for (const Case& c : cases) {
        // A copy, as stepWindow writes to its argument and the messages below still need the
        // starting point.
        PagedWindow window = c.from;
        EXPECT_EQ(stepWindow(window, 30, 11, c.move), c.step)
            << "from " << c.from.top << "/" << c.from.selected << " by move " << static_cast<int>(c.move);
        EXPECT_EQ(window.top, c.to.top) << c.from.top << "/" << c.from.selected << " " << static_cast<int>(c.move);
        EXPECT_EQ(window.selected, c.to.selected)
            << c.from.top << "/" << c.from.selected << " " << static_cast<int>(c.move);
    }
}

TEST(StepWindow, AListShorterThanTheWindowNeverScrolls) {
    // The same window passes through all the calls, so their order matters: End selects row 4,
    // which is what makes Down report the end.
    PagedWindow window{1, 1};
    EXPECT_EQ(stepWindow(window, 4, 11, Move::End), WindowStep::Selected);
    EXPECT_EQ(window.selected, 4);
    EXPECT_EQ(stepWindow(window, 4, 11, Move::Down), WindowStep::AtEnd);
    EXPECT_EQ(stepWindow(window, 4, 11, Move::PageUp), WindowStep::Selected);
    EXPECT_EQ(window.top, 1);
    EXPECT_EQ(window.selected, 1);
}

}  // namespace
}  // namespace th::kit
